#include "app/AufBildschirmPlatzieren.h"

#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

namespace {

// The window's child widgets in the order of the focus chain: moving them in
// this order into the scroll area keeps the tab order as it is.
std::vector<QWidget*> KinderInTabFolge(QWidget& Fenster) {
    std::vector<QWidget*> Kinder;
    const auto Aufnehmen = [&Kinder](QWidget* W) {
        for (const QWidget* Da : Kinder)
            if (Da == W)
                return;
        Kinder.push_back(W);
    };
    for (QWidget* W = Fenster.nextInFocusChain(); W && W != &Fenster; W = W->nextInFocusChain()) {
        QWidget* Kind = W;
        while (Kind && Kind->parentWidget() != &Fenster)
            Kind = Kind->parentWidget();
        if (Kind)
            Aufnehmen(Kind);
    }
    for (QWidget* W : Fenster.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        Aufnehmen(W);
    return Kinder;
}

// A window with a menu bar holds its controls in one inner widget below
// the bar: that widget scrolls, and the bar stays.
bool InhaltMitMenueRollbar(QWidget& Fenster, QScrollArea& Rollbereich) {
    auto* Layout = qobject_cast<QBoxLayout*>(Fenster.layout());
    if (!Layout || !Layout->menuBar() || Layout->count() != 1 || !Layout->itemAt(0)->widget())
        return false;
    QWidget* Inhalt = Layout->itemAt(0)->widget();
    Layout->removeWidget(Inhalt);
    Rollbereich.setWidget(Inhalt);
    Layout->addWidget(&Rollbereich);
    return true;
}

void InhaltRollbar(QWidget& Fenster, const QSize& Entwurf) {
    const std::vector<QWidget*> Kinder = KinderInTabFolge(Fenster);
    auto* Rollbereich = new QScrollArea(&Fenster);
    Rollbereich->setObjectName(QStringLiteral("Rollbereich"));
    Rollbereich->setFrameShape(QFrame::NoFrame);
    Rollbereich->setFocusPolicy(Qt::NoFocus);
    if (InhaltMitMenueRollbar(Fenster, *Rollbereich))
        return;
    auto* Inhalt = new QWidget;
    Inhalt->setFixedSize(Entwurf);
    Rollbereich->setWidget(Inhalt);
    auto* Layout = new QVBoxLayout(&Fenster);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Rollbereich);
    // The content is in the window already, so re-parenting leaves the
    // focus chain alone.
    for (QWidget* Kind : Kinder) {
        const bool Sichtbar = !Kind->isHidden();
        Kind->setParent(Inhalt);
        Kind->setVisible(Sichtbar);
    }
}

} // namespace

void AufBildschirmPlatzieren(QWidget& Fenster) {
    const QSize Entwurf = Fenster.size();
    const QScreen* Bildschirm = Fenster.screen();
    const QRect Verfuegbar =
        Bildschirm ? Bildschirm->availableGeometry() : QRect(QPoint(0, 0), Entwurf);
    if (Entwurf.width() <= Verfuegbar.width() && Entwurf.height() <= Verfuegbar.height()) {
        Fenster.setFixedSize(Entwurf);
        Fenster.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Entwurf, Verfuegbar));
        return;
    }

    InhaltRollbar(Fenster, Entwurf);
    // A scroll bar along one side takes room from the other.
    const int Leiste = Fenster.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize Groesse = Entwurf;
    if (Entwurf.width() > Verfuegbar.width())
        Groesse.rheight() += Leiste;
    if (Entwurf.height() > Verfuegbar.height())
        Groesse.rwidth() += Leiste;
    Groesse = Groesse.boundedTo(Verfuegbar.size());
    Fenster.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    Fenster.setMinimumSize(Groesse.boundedTo(Entwurf / 4));
    Fenster.setMaximumSize(Entwurf + QSize(Leiste, Leiste));
    Fenster.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Groesse, Verfuegbar));
}

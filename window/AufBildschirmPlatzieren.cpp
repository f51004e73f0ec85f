#include "window/AufBildschirmPlatzieren.h"

#include "platform/Application.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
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

// Fits the window's frame, not only its client area, into the available
// area. The frame's size is known once the window system has given it: on
// Windows when the window is created, under X11 only after the window
// manager has framed the mapped window. So the fit is done when the window
// is shown and again whenever the frame's margins have changed since,
// until it has been done with a frame.
class TRahmenEinpassen : public QObject {
public:
    explicit TRahmenEinpassen(QWidget& Fenster) : QObject(&Fenster), FFenster(Fenster) {
        Fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
        Geschuetzt([&] { Beobachten(Objekt, Ereignis->type()); });
        return false;
    }

private:
    void Beobachten(QObject* Objekt, QEvent::Type Art) {
        if (FFertig)
            return;
        if (Objekt == &FFenster && Art == QEvent::Show && !FGriff) {
            // Before the window is on screen: where the frame is known
            // already, the window appears where it belongs.
            FGriff = FFenster.windowHandle();
            if (FGriff)
                FGriff->installEventFilter(this);
            Einpassen();
            return;
        }
        if (Art == QEvent::Expose && !FSichtbarGewesen) {
            // Some window managers give the frame's extents only after the
            // window is on screen, with no event that reaches the window.
            FSichtbarGewesen = true;
            for (const int Ms : {250, 1000})
                SpaeterNachsehen(Ms);
        }
        const bool Geaendert = Art == QEvent::Expose || Art == QEvent::Move ||
                               Art == QEvent::Resize || Art == QEvent::WindowStateChange ||
                               Art == QEvent::WindowActivate;
        if (!Geaendert || FGeplant || !FFenster.isVisible() || Raender() == FRaender)
            return;
        // Out of the window system's event, once.
        FGeplant = true;
        SpaeterNachsehen(0);
    }

    void SpaeterNachsehen(int Ms) {
        QTimer::singleShot(Ms, this, [this] {
            Geschuetzt([this] {
                FGeplant = false;
                if (!FFertig && FFenster.isVisible() && Raender() != FRaender)
                    Einpassen();
            });
        });
    }

    QMargins Raender() const {
        const QWindow* Griff = FFenster.windowHandle();
        return Griff ? Griff->frameMargins() : QMargins();
    }

    void Einpassen() {
        FRaender = Raender();
        FFertig = !FRaender.isNull();
        if (FFertig)
            deleteLater();
        const QScreen* Bildschirm = FFenster.screen();
        if (!Bildschirm || FFenster.isMaximized() || FFenster.isFullScreen())
            return;
        const QRect Verfuegbar = Bildschirm->availableGeometry();
        const QSize Rand(FRaender.left() + FRaender.right(), FRaender.top() + FRaender.bottom());
        QSize Groesse = FFenster.size();
        if (FFenster.minimumSize() != FFenster.maximumSize())
            Groesse =
                Groesse.boundedTo(Verfuegbar.size() - Rand).expandedTo(FFenster.minimumSize());
        QRect Rahmen =
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Groesse + Rand, Verfuegbar);
        // A frame larger than the area keeps its title bar on screen.
        Rahmen.moveTopLeft(QPoint(std::max(Rahmen.left(), Verfuegbar.left()),
                                  std::max(Rahmen.top(), Verfuegbar.top())));
        const QRect Ziel(Rahmen.topLeft() + QPoint(FRaender.left(), FRaender.top()), Groesse);
        if (Ziel != FFenster.geometry())
            FFenster.setGeometry(Ziel);
    }

    QWidget& FFenster;
    QPointer<QWindow> FGriff;
    QMargins FRaender;
    bool FGeplant = false;
    bool FSichtbarGewesen = false;
    bool FFertig = false;
};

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
        new TRahmenEinpassen(Fenster);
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
    new TRahmenEinpassen(Fenster);
}

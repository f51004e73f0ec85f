/*
 * Keeps one tool-tip label per window as that window's direct child. It is created on first use
 * and reused after that. Zeigen retargets the label, sizes it, places it, shows it and restarts
 * the single-shot timer, which hides it after Anzeigedauer. Each call also raises an accessibility
 * alert.
 */
#include "platform/EingabeHinweis.h"

#include <QAccessible>
#include <QScreen>

TEingabeHinweis::TEingabeHinweis(QWidget& Fenster)
    : QLabel(&Fenster, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("EingabeHinweis"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    Ablauf.setSingleShot(true);
    Ablauf.setInterval(Anzeigedauer);
    connect(&Ablauf, &QTimer::timeout, this, &QWidget::hide);
}

void TEingabeHinweis::Zeigen(QWidget& Feld, const QString& Text) {
    QWidget& Fenster = *Feld.window();
    // Direct children only, so a balloon belonging to a nested window is not picked up here.
    auto* Hinweis = Fenster.findChild<TEingabeHinweis*>(QString(), Qt::FindDirectChildrenOnly);
    if (!Hinweis)
        Hinweis = new TEingabeHinweis(Fenster);
    Hinweis->FFeld = &Feld;
    Hinweis->setText(Text);
    Hinweis->setAccessibleName(Text);
    // Sized before placing, since Platzieren uses height() and width().
    Hinweis->adjustSize();
    Hinweis->Platzieren();
    Hinweis->show();
    Hinweis->Ablauf.start();
    QAccessibleEvent Meldung(Hinweis, QAccessible::Alert);
    QAccessible::updateAccessibility(&Meldung);
}

TEingabeHinweis* TEingabeHinweis::Sichtbarer(const QWidget& Fenster) {
    auto* Hinweis = Fenster.findChild<TEingabeHinweis*>(QString(), Qt::FindDirectChildrenOnly);
    return Hinweis && Hinweis->isVisible() ? Hinweis : nullptr;
}

// Below the field, pulled onto the screen where the field lies near an edge.
void TEingabeHinweis::Platzieren() {
    if (!FFeld)
        return;
    QPoint Punkt = FFeld->mapToGlobal(QPoint(0, FFeld->height() + 2));
    if (const QScreen* Bildschirm = FFeld->screen()) {
        const QRect Flaeche = Bildschirm->availableGeometry();
        if (Punkt.y() + height() > Flaeche.bottom())
            Punkt.setY(FFeld->mapToGlobal(QPoint(0, 0)).y() - height() - 2);
        Punkt.setX(
            qBound(Flaeche.left(), Punkt.x(), qMax(Flaeche.left(), Flaeche.right() - width())));
    }
    move(Punkt);
}

/*
 * Paints a label's plain text from a ring of four prepared QStaticText objects, reusing the one
 * whose text matches and otherwise overwriting the next slot in turn.
 */
#include "platform/StatischerText.h"

#include <QPainter>
#include <QStyle>

TStatischerText::TStatischerText(QWidget* Eltern) : QLabel(Eltern) {
    setTextFormat(Qt::PlainText);
}

const QStaticText& TStatischerText::Vorbereitet() {
    // A prepared layout holds to one font, so a font change empties every slot.
    if (font() != FSchrift) {
        FTexte.fill(QStaticText());
        FSchrift = font();
    }
    const QString Text = text();
    for (const QStaticText& Bekannt : FTexte)
        if (!Bekannt.text().isEmpty() && Bekannt.text() == Text)
            return Bekannt;
    // Round robin: the fifth distinct text overwrites the slot of the first.
    QStaticText& Neu = FTexte[FNaechster];
    FNaechster = (FNaechster + 1) % FTexte.size();
    Neu = QStaticText(Text);
    Neu.setTextFormat(Qt::PlainText);
    Neu.prepare(QTransform(), FSchrift);
    return Neu;
}

void TStatischerText::paintEvent(QPaintEvent*) {
    if (text().isEmpty())
        return;
    const QStaticText& Text = Vorbereitet();
    QPainter Maler(this);
    Maler.setFont(FSchrift);
    Maler.setPen(palette().color(foregroundRole()));
    const QRect Ziel =
        QStyle::alignedRect(layoutDirection(), alignment(), Text.size().toSize(), contentsRect());
    Maler.drawStaticText(Ziel.topLeft(), Text);
}

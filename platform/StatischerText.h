#pragma once

#include <QFont>
#include <QLabel>
#include <QStaticText>

#include <array>
#include <cstddef>

// A plain-text label that keeps the laid-out glyphs of its last few texts,
// for labels repainted with every evaluation: laying a text out anew costs
// more than drawing it. Draws the text in its alignment within the
// contents rectangle, in the foreground colour of its palette.
class TStatischerText : public QLabel {
public:
    explicit TStatischerText(QWidget* Eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    const QStaticText& Vorbereitet();

    std::array<QStaticText, 4> FTexte;
    std::size_t FNaechster = 0;
    QFont FSchrift;
};

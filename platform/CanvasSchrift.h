#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <array>
#include <cstddef>
#include <utility>

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// The canvas's font: a base font, a cell height and a style, the font made
// from them with its metrics, and the text widths measured in it. Paints
// switch fonts and measure the same captions over and over; the caches
// below keep that from making fonts and shaping texts afresh each time.
class TCanvasSchrift {
public:
    TCanvasSchrift();

    // The base font; height 0 and the base font's own style.
    void SetFont(const QFont& Basis);
    // Height of the character cell in pixels (ascent plus descent), at most
    // 4096; 0 or below: the size of the base font.
    int FontHeight() const { return FFontHeight; }
    void SetFontHeight(int Pixel);
    TFontStyles FontStyle() const { return FFontStyle; }
    void SetFontStyle(TFontStyles Stil);

    const QFont& Font() const { return FFont; }
    const QFontMetrics& Metrik() const { return FMetrik; }

    int TextWidth(const QString& Text) const;

private:
    void SchriftAnwenden();
    int PixelGroesse(const QFont& Schrift, int Zellhoehe);

    QFont FBasis;
    int FFontHeight = 0;
    TFontStyles FFontStyle = 0;
    QFont FFont;
    QFontMetrics FMetrik;

    // Pixel sizes found for cell heights: font with the cell height as its
    // pixel size, and the pixel size that gives that cell.
    std::array<std::pair<QFont, int>, 4> FGroessen;
    std::size_t FNaechsteGroesse = 0;

    // The fonts made for the last combinations of base font, height and
    // style: a ring switches font four times per paint, and a font made
    // afresh looks up its font engine and pixel size again.
    struct TGemachteSchrift {
        QFont Basis;
        int Hoehe = -1;
        TFontStyles Stil = 0;
        QFont Schrift;
        QFontMetrics Metrik{QFont()};
    };
    std::array<TGemachteSchrift, 8> FSchriften;
    std::size_t FNaechsteSchrift = 0;

    // Widths of the last texts measured: a chart paint measures the same
    // captions in the same fonts every time, and shaping them is costly.
    struct TGemesseneBreite {
        QFont Schrift;
        QString Text;
        int Breite = 0;
    };
    mutable std::array<TGemesseneBreite, 32> FBreiten;
    mutable std::size_t FNaechsteBreite = 0;
};

/*
 * Builds the canvas's font from a base font, a cell height and a style, and measures text in it.
 * The setters store a value and call SchriftAnwenden only when it changed. SchriftAnwenden reuses
 * a made font from an eight-entry ring, or builds one with a pixel size and overwrites the oldest
 * entry. PixelGroesse turns a cell height into a pixel size, and TextWidth caches widths per font
 * and text.
 */
#include "platform/CanvasSchrift.h"

#include "platform/Property.h"

#include <QFontInfo>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int MaxSchrifthoehe = 4096;

} // namespace

// FMetrik needs a font to be built; SchriftAnwenden then makes the font for an empty base with
// height 0 and no style.
TCanvasSchrift::TCanvasSchrift() : FMetrik(QFont()) {
    SchriftAnwenden();
}

void TCanvasSchrift::SetFont(const QFont& Basis) {
    TFontStyles Stil = 0;
    if (Basis.bold())
        Stil |= fsBold;
    if (Basis.italic())
        Stil |= fsItalic;
    if (Basis.underline())
        Stil |= fsUnderline;
    if (Basis.strikeOut())
        Stil |= fsStrikeOut;
    // The style comes from the base font's own flags, so repeating the same call returns before
    // any font is remade.
    if (Basis == FBasis && FFontHeight == 0 && Stil == FFontStyle)
        return;
    FBasis = Basis;
    FFontHeight = 0;
    FFontStyle = Stil;
    SchriftAnwenden();
}

void TCanvasSchrift::SetFontHeight(int Pixel) {
    // Anything below 0 becomes 0, which keeps the base font's size.
    Pixel = std::clamp(Pixel, 0, MaxSchrifthoehe);
    if (Aendern(FFontHeight, Pixel))
        SchriftAnwenden();
}

void TCanvasSchrift::SetFontStyle(TFontStyles Stil) {
    if (Aendern(FFontStyle, Stil))
        SchriftAnwenden();
}

void TCanvasSchrift::SchriftAnwenden() {
    // Unused ring entries hold Hoehe -1, which never matches because FFontHeight stays within
    // 0..4096.
    for (const TGemachteSchrift& Eintrag : FSchriften)
        if (Eintrag.Hoehe == FFontHeight && Eintrag.Stil == FFontStyle && Eintrag.Basis == FBasis) {
            FFont = Eintrag.Schrift;
            FMetrik = Eintrag.Metrik;
            return;
        }
    QFont Schrift = FBasis;
    Schrift.setBold((FFontStyle & fsBold) != 0);
    Schrift.setItalic((FFontStyle & fsItalic) != 0);
    Schrift.setUnderline((FFontStyle & fsUnderline) != 0);
    Schrift.setStrikeOut((FFontStyle & fsStrikeOut) != 0);
    // Pixel sizes throughout: a point size would depend on the device.
    if (Schrift.pixelSize() <= 0)
        Schrift.setPixelSize(std::clamp(QFontInfo(Schrift).pixelSize(), 1, MaxSchrifthoehe));
    if (FFontHeight > 0)
        Schrift.setPixelSize(PixelGroesse(Schrift, FFontHeight));
    FFont = Schrift;
    FMetrik = QFontMetrics(FFont);
    FSchriften[FNaechsteSchrift] = {FBasis, FFontHeight, FFontStyle, FFont, FMetrik};
    FNaechsteSchrift = (FNaechsteSchrift + 1) % FSchriften.size();
}

// The largest pixel size whose cell (ascent + descent) is at most
// Zellhoehe: a height counts the whole cell, as in GDI, while Qt's pixel
// size is the em. Remembered for the last few fonts.
int TCanvasSchrift::PixelGroesse(const QFont& Schrift, int Zellhoehe) {
    QFont Schluessel = Schrift;
    Schluessel.setPixelSize(Zellhoehe);
    // Empty slots hold size 0, and the Groesse > 0 test skips them.
    for (const auto& [Font, Groesse] : FGroessen)
        if (Groesse > 0 && Font == Schluessel)
            return Groesse;

    const int Voll = QFontMetrics(Schluessel).height();
    int Groesse = Zellhoehe;
    // A first guess scaled by the overshoot, e.g. cell 20 with a reported height of 24 gives
    // 20*20/24 = 16. The loops below then step down while too tall and up while the next size
    // still fits.
    if (Voll > Zellhoehe)
        Groesse = std::max(1, static_cast<int>(static_cast<std::int64_t>(Zellhoehe) * Zellhoehe /
                                               std::max(Voll, 1)));
    QFont Probe = Schrift;
    auto Hoehe = [&Probe](int Px) {
        Probe.setPixelSize(Px);
        return QFontMetrics(Probe).height();
    };
    while (Groesse > 1 && Hoehe(Groesse) > Zellhoehe)
        --Groesse;
    while (Groesse < Zellhoehe && Hoehe(Groesse + 1) <= Zellhoehe)
        ++Groesse;

    FGroessen[FNaechsteGroesse] = {Schluessel, Groesse};
    FNaechsteGroesse = (FNaechsteGroesse + 1) % FGroessen.size();
    return Groesse;
}

int TCanvasSchrift::TextWidth(const QString& Text) const {
    if (Text.isEmpty())
        return 0;
    for (const TGemesseneBreite& Eintrag : FBreiten)
        if (Eintrag.Text == Text && Eintrag.Schrift == FFont)
            return Eintrag.Breite;
    const int Breite = FMetrik.horizontalAdvance(Text);
    FBreiten[FNaechsteBreite] = {FFont, Text, Breite};
    FNaechsteBreite = (FNaechsteBreite + 1) % FBreiten.size();
    return Breite;
}

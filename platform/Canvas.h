#pragma once

#include "platform/CanvasSchrift.h"
#include "platform/Colors.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

// A rectangle of four integers; like GDI's it contains Left <= x < Right and
// Top <= y < Bottom.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool Contains(const QPoint& P) const {
        return Left <= P.x() && P.x() < Right && Top <= P.y() && P.y() < Bottom;
    }
    bool operator==(const TRect& B) const {
        return Left == B.Left && Top == B.Top && Right == B.Right && Bottom == B.Bottom;
    }
    bool operator!=(const TRect& B) const { return !(*this == B); }
};

enum class TPenStyle { psSolid, psDot };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    // 0 and 1 both draw one pixel wide.
    int Width = 1;
    // Dotted lines set every other pixel along the line, from its start.
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// Drawing with GDI semantics on a QImage (Format_RGB32). Coordinates are
// logical pixels; the image may have a device pixel ratio, and each logical
// pixel then covers its block of image pixels. Shapes are aliased and
// written straight into the image:
// - FillRect, Rectangle and Ellipse exclude their right and bottom
//   coordinate; LineTo excludes its end point.
// - Rectangle and Ellipse draw their outline solid with the pen inside the
//   rectangle, Pen.Width pixels wide, and fill the rest with the brush.
// - Lines wider than one pixel set a Width x Width square at every point.
// - Everything outside the image is clipped; coordinates are limited to
//   +-2^26 and the pen width to 4096.
// - FloodFill and Pixels work on the image's own pixels.
// Text is drawn with QPainter in the current font.
class TCanvas {
public:
    explicit TCanvas(QImage& Bild);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    // Colour of the glyphs; clDefault is the text colour.
    TColor FontColor = clDefault;

    // The colours that clDefault stands for.
    void SetDefaultColors(TColor Text, TColor Hintergrund);

    // Pen, brush and font colour back to their defaults, the font to Basis.
    void Reset(const QFont& Basis);

    // The font as the control gives it; height 0 and its own style.
    void SetFont(const QFont& Basis) { FSchrift.SetFont(Basis); }
    // Height of the character cell in pixels (ascent plus descent), at most
    // 4096; 0 or below: the size of the font given to SetFont.
    int FontHeight() const { return FSchrift.FontHeight(); }
    void SetFontHeight(int Pixel) { FSchrift.SetFontHeight(Pixel); }
    TFontStyles FontStyle() const { return FSchrift.FontStyle(); }
    void SetFontStyle(TFontStyles Stil) { FSchrift.SetFontStyle(Stil); }
    // The font that text is drawn and measured with.
    const QFont& Font() const { return FSchrift.Font(); }

    // Fills the whole image with Farbe, as FillRect over it would. The
    // pixels are written at the next drawing or reading through the canvas,
    // or at Festschreiben(); a FillRect over the whole image in between only
    // changes the colour, so an erase followed by a paint that starts by
    // filling everything writes the image once. Whoever reads the image
    // directly calls Festschreiben() first.
    void Grundieren(TColor Farbe);
    void Festschreiben();

    // Size in logical pixels.
    int Width() const;
    int Height() const;

    void FillRect(int Left, int Top, int Right, int Bottom);
    void Rectangle(int Left, int Top, int Right, int Bottom);
    void Ellipse(int Left, int Top, int Right, int Bottom);

    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    QPoint PenPos() const { return FPenPos; }

    // Line from the pen position to P1, the point at StartWinkel on the
    // circle of Radius around (X, Y); then the arc counterclockwise over
    // Schwenk degrees (clockwise when negative) to P2, the point at
    // StartWinkel + Schwenk; the pen ends at P2. The point at angle t is
    // (trunc(X + Radius cos t), trunc(Y - Radius sin t)), 0 degrees pointing
    // right. When P1 and P2 coincide, or the sweep is 360 degrees or more,
    // the arc is the full circle.
    void AngleArc(int X, int Y, int Radius, double StartWinkel, double Schwenk);

    // Fills the 4-connected area around (X, Y) that holds no pixel of
    // Grenzfarbe with the brush colour. Nothing when the seed has that colour
    // or the brush is clear.
    void FloodFill(int X, int Y, TColor Grenzfarbe);

    // The colour at a logical pixel (its top-left image pixel); clNone
    // outside the image.
    TColor Pixels(int X, int Y) const;

    // Text with its top-left corner at (X, Y). A solid brush first fills the
    // cell TextWidth x TextHeight; a clear brush leaves the background.
    void TextOut(int X, int Y, const QString& Text);
    int TextWidth(const QString& Text) const { return FSchrift.TextWidth(Text); }
    // The line height of the font; 0 for an empty text.
    int TextHeight(const QString& Text) const;
    int LineHeight() const;

private:
    struct TRaster;
    // The image's pixels, with a pending fill written first.
    TRaster Raster();
    TRaster Abbild();
    void Strich(const TRaster& R, std::int64_t X0, std::int64_t Y0, std::int64_t X1,
                std::int64_t Y1, bool MitEnde, QRgb Farbe);
    void Stempel(const TRaster& R, std::int64_t X, std::int64_t Y, QRgb Farbe) const;
    QRgb Aufgeloest(TColor Farbe, bool Hintergrund) const;
    int WirksameStiftbreite() const;

    QImage& FBild;
    // The colour of Grundieren() not yet written.
    bool FGrundAusstehend = false;
    QRgb FGrundfarbe = 0;
    QPoint FPenPos;
    TColor FTextfarbe = clBlack;
    TColor FHintergrund = clWhite;

    // The font with its metrics and the caches for switching and measuring.
    TCanvasSchrift FSchrift;

    std::vector<std::uint8_t> FBesucht;
    // A pixel to fill from, and the run [ElternL, ElternR] of row ElternY
    // that it was found from.
    struct TSaat {
        int X;
        int Y;
        int ElternY;
        int ElternL;
        int ElternR;
    };
    std::vector<TSaat> FStapel;
};

// The point at angle Grad (degrees, counterclockwise from 3 o'clock) on the
// circle of Radius around (X, Y), truncated as AngleArc places its ends.
QPoint PunktAufKreis(int X, int Y, int Radius, double Grad);

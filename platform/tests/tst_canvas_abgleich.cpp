/*
 * Compares TCanvas's faster paths with slow references on the same images. A figure is drawn once
 * and copied; the reference result comes from a breadth-first fill or from direct FillRect calls,
 * and the two images must match pixel for pixel. The figures are std::function values declared as
 * Qt metatypes so test data rows can carry them, and TZufall makes the noise figures repeat
 * exactly. The erase test runs one sequence twice and compares both the images and every colour
 * read back during the paint.
 */
#include "platform/Canvas.h"

#include <QtTest>

#include <cstdint>
#include <functional>
#include <queue>

// The canvas's faster paths against plain reference behaviour: the
// scan-line flood fill against a pixel-by-pixel fill, the deferred erase
// against an immediate FillRect, remembered fonts and text widths against
// fresh ones.

namespace {

// The background colour of every image; the fills treat it like any other colour that is not the
// border.
constexpr TColor Grund = 0x808080;

QImage Bild(int W, int H, qreal Dpr) {
    QImage B(qRound(W * Dpr), qRound(H * Dpr), QImage::Format_RGB32);
    B.setDevicePixelRatio(Dpr);
    B.fill(ColorToRgb(Grund));
    return B;
}

// Pixel by pixel: every image pixel 4-connected to the seed's top-left image
// pixel without crossing one of the border colour takes the fill colour.
void ReferenzFuellung(QImage& B, int X, int Y, TColor Grenzfarbe, TColor Fuellfarbe) {
    const qreal Dpr = B.devicePixelRatio();
    // Scales the seed's logical coordinates to its top-left image pixel. The epsilon keeps a
    // product that should be whole from flooring one pixel short.
    const int Sx = static_cast<int>(std::floor(X * Dpr + 1e-9));
    const int Sy = static_cast<int>(std::floor(Y * Dpr + 1e-9));
    // Negative logical coordinates, or a seed beyond the image, fill nothing. The same holds for a
    // seed on the border colour.
    if (X < 0 || Y < 0 || Sx >= B.width() || Sy >= B.height())
        return;
    auto Grenze = [&](int Px, int Py) { return RgbToColor(B.pixel(Px, Py)) == Grenzfarbe; };
    if (Grenze(Sx, Sy))
        return;
    // Marks each pixel once it is queued, so no pixel enters the queue twice. The index is y *
    // width + x.
    std::vector<bool> Erreicht(static_cast<std::size_t>(B.width()) * B.height(), false);
    std::queue<QPoint> Offen;
    Offen.push({Sx, Sy});
    Erreicht[static_cast<std::size_t>(Sy) * B.width() + Sx] = true;
    std::vector<QPoint> Flaeche;
    while (!Offen.empty()) {
        const QPoint P = Offen.front();
        Offen.pop();
        // Only border-coloured pixels stop the search, so pixels already in the fill colour are
        // passed through and end up in the region.
        Flaeche.push_back(P);
        // Four neighbours and no diagonals: two regions that touch only at a corner stay apart.
        for (const QPoint D : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint N = P + D;
            if (N.x() < 0 || N.y() < 0 || N.x() >= B.width() || N.y() >= B.height())
                continue;
            const std::size_t I = static_cast<std::size_t>(N.y()) * B.width() + N.x();
            if (Erreicht[I] || Grenze(N.x(), N.y()))
                continue;
            Erreicht[I] = true;
            Offen.push(N);
        }
    }
    for (const QPoint& P : Flaeche)
        B.setPixel(P, ColorToRgb(Fuellfarbe));
}

// Small deterministic pseudo-random numbers for the noise shapes.
struct TZufall {
    std::uint32_t Zustand;
    std::uint32_t Naechste() {
        // A linear congruential step that wraps modulo 2^32 through unsigned overflow. The shift
        // drops the low 8 bits, whose periods are short.
        Zustand = Zustand * 1664525u + 1013904223u;
        return Zustand >> 8;
    }
};

using TFigur = std::function<void(TCanvas&)>;

// Black pixels of the given density, red ones between.
TFigur Rauschen(std::uint32_t Start, int Promille) {
    // For each logical pixel, W is in 0 to 999. Below Promille it turns black, in the next 100 it
    // turns red, and otherwise it stays background. For example, 300 gives about 30 percent black
    // and 10 percent red.
    return [Start, Promille](TCanvas& C) {
        TZufall Z{Start};
        for (int Y = 0; Y < C.Height(); ++Y)
            for (int X = 0; X < C.Width(); ++X) {
                const std::uint32_t W = Z.Naechste() % 1000;
                if (W < static_cast<std::uint32_t>(Promille)) {
                    C.Brush.Color = clBlack;
                    C.FillRect(X, Y, X + 1, Y + 1);
                } else if (W < static_cast<std::uint32_t>(Promille) + 100) {
                    C.Brush.Color = clRed;
                    C.FillRect(X, Y, X + 1, Y + 1);
                }
            }
    };
}

// A square spiral whose corridor winds in to the centre.
void Spirale(TCanvas& C) {
    // Each round draws three sides and the left side up to T + 3, leaving an opening, then moves 3
    // pixels inwards. The rounds stop once fewer than 5 pixels would remain across.
    int L = 1, T = 1, R = C.Width() - 2, B = C.Height() - 2;
    C.Pen.Color = clBlack;
    C.MoveTo(L, T);
    while (R - L > 4 && B - T > 4) {
        C.LineTo(R, T);
        C.LineTo(R, B);
        C.LineTo(L, B);
        C.LineTo(L, T + 3);
        L += 3;
        T += 3;
        R -= 3;
        B -= 3;
        C.LineTo(L, T);
    }
}

// Teeth from the top and from the bottom, alternating: one long meander.
void Kamm(TCanvas& C) {
    C.Pen.Color = clBlack;
    for (int X = 3; X < C.Width(); X += 3) {
        // Teeth stand every 3 columns. Even-numbered ones run from the top down to just above the
        // last 3 rows, odd ones from row 3 to the bottom, so the free space forms one corridor
        // winding left to right.
        const bool Oben = (X / 3) % 2 == 0;
        C.MoveTo(X, Oben ? 0 : 3);
        C.LineTo(X, Oben ? C.Height() - 3 : C.Height());
    }
}

// The ring gauge's sector: arcs and radii in a wide pen, as the chart draws it.
void Sektor(TCanvas& C) {
    // For a 64-wide image, M = 32, Ra = 29 and Ri = 15.
    const int M = C.Width() / 2, Ra = M - 3, Ri = Ra / 2 + 1;
    C.Pen.Width = 2;
    C.Pen.Color = clBlack;
    C.MoveTo(M, M);
    // Both arcs start at -228.5 degrees and sweep 277. Each LineTo back to the centre closes the
    // shape with a radius.
    C.AngleArc(M, M, Ra, -228.5, 277);
    C.LineTo(M, M);
    C.AngleArc(M, M, Ri, -228.5, 277);
    C.LineTo(M, M);
    // Resets the width so that later drawing on the same canvas uses the default pen.
    C.Pen.Width = 1;
}

// Ellipse outlines that touch and overlap, with diagonal lines through them.
void Blasen(TCanvas& C) {
    C.Pen.Color = clBlack;
    // A clear brush leaves only the outlines, so the fill can run into the narrow pockets between
    // touching ellipses and the diagonal.
    C.Brush.Style = TBrushStyle::bsClear;
    C.Ellipse(2, 2, 30, 40);
    C.Ellipse(20, 10, 60, 30);
    C.Ellipse(29, 25, 50, 47);
    C.MoveTo(0, 47);
    C.LineTo(63, 0);
    C.Brush.Style = TBrushStyle::bsSolid;
}

// The canvas's operations in a paint and what they read back.
using TAblauf = std::function<void(TCanvas&, QList<TColor>&)>;

} // namespace

// Lets QTest::addColumn and QFETCH store these std::function types in data rows.
Q_DECLARE_METATYPE(TFigur)
Q_DECLARE_METATYPE(TAblauf)

class TstCanvasAbgleich : public QObject {
    Q_OBJECT
private slots:
    void floodFillMatchesThePixelByPixelFill_data() {
        QTest::addColumn<TFigur>("Figur");
        QTest::addColumn<qreal>("Dpr");
        QTest::addColumn<QPoint>("Saat");
        QTest::addColumn<TColor>("Fuellfarbe");
        QTest::newRow("sparse noise") << Rauschen(7, 300) << 1.0 << QPoint(10, 10) << clLime;
        QTest::newRow("dense noise") << Rauschen(11, 420) << 1.0 << QPoint(31, 23) << clLime;
        QTest::newRow("noise, fill colour among the pixels")
            << Rauschen(5, 350) << 1.0 << QPoint(0, 0) << clRed;
        QTest::newRow("noise at ratio 2") << Rauschen(3, 380) << 2.0 << QPoint(40, 5) << clAqua;
        QTest::newRow("noise, seed at the last pixel")
            << Rauschen(9, 250) << 1.0 << QPoint(63, 47) << clAqua;
        QTest::newRow("spiral") << TFigur(Spirale) << 1.0 << QPoint(2, 2) << clYellow;
        QTest::newRow("spiral's centre") << TFigur(Spirale) << 1.0 << QPoint(31, 23) << clYellow;
        QTest::newRow("comb") << TFigur(Kamm) << 1.0 << QPoint(1, 1) << clBlue;
        QTest::newRow("comb at ratio 1.5") << TFigur(Kamm) << 1.5 << QPoint(1, 1) << clBlue;
        QTest::newRow("ring sector") << TFigur(Sektor) << 1.0 << QPoint(32, 55) << clLime;
        QTest::newRow("ring sector at ratio 2")
            << TFigur(Sektor) << 2.0 << QPoint(32, 55) << clLime;
        QTest::newRow("ring sector at ratio 1.5")
            << TFigur(Sektor) << 1.5 << QPoint(32, 55) << clLime;
        QTest::newRow("outside the sector") << TFigur(Sektor) << 1.0 << QPoint(1, 1) << clRed;
        QTest::newRow("bubbles") << TFigur(Blasen) << 1.0 << QPoint(10, 20) << TColor(0xFF00FF);
        QTest::newRow("between the bubbles") << TFigur(Blasen) << 1.0 << QPoint(40, 40) << clRed;
        // The fill colour equals the border colour, so the filled area itself becomes border.
        QTest::newRow("fill in the border colour")
            << TFigur(Blasen) << 1.0 << QPoint(24, 20) << clBlack;
        // (3, 5) lies on the tooth at x = 3, which runs down from row 3, so the seed is black.
        QTest::newRow("seed on the border") << TFigur(Kamm) << 1.0 << QPoint(3, 5) << clRed;
    }

    void floodFillMatchesThePixelByPixelFill() {
        QFETCH(TFigur, Figur);
        QFETCH(qreal, Dpr);
        QFETCH(QPoint, Saat);
        QFETCH(TColor, Fuellfarbe);
        QImage Gezeichnet = Bild(64, 64, Dpr);
        {
            TCanvas C(Gezeichnet);
            Figur(C);
        }
        // copy() gives the reference and the canvas fill separate pixel data.
        QImage Erwartet = Gezeichnet.copy();
        ReferenzFuellung(Erwartet, Saat.x(), Saat.y(), clBlack, Fuellfarbe);
        QImage Ist = Gezeichnet.copy();
        TCanvas C(Ist);
        C.Brush.Color = Fuellfarbe;
        C.FloodFill(Saat.x(), Saat.y(), clBlack);
        QCOMPARE(Ist, Erwartet);
        // The fill did something, except on a border pixel.
        QCOMPARE(Ist != Gezeichnet, RgbToColor(Gezeichnet.pixel(Saat * Dpr)) != clBlack);
    }

    void deferredEraseMatchesFillRect_data() {
        QTest::addColumn<TAblauf>("Ablauf");
        QTest::addColumn<qreal>("Dpr");
        // Erase only; the image then holds nothing but the erase colour.
        const TAblauf Nichts = [](TCanvas&, QList<TColor>&) {};
        // The chart controls' start: read the erased colour, fill all again.
        const TAblauf WieDieRinge = [](TCanvas& C, QList<TColor>& Gelesen) {
            Gelesen << C.Pixels(0, 0) << C.Pixels(C.Width() - 1, C.Height() - 1);
            C.Brush.Color = TColor(0xC0C0C0);
            C.FillRect(0, 0, C.Width(), C.Height());
            Gelesen << C.Pixels(3, 3);
            C.Brush.Color = clRed;
            C.Ellipse(2, 2, 20, 18);
            Gelesen << C.Pixels(10, 10) << C.Pixels(0, 0);
        };
        const TAblauf TeilUndGanz = [](TCanvas& C, QList<TColor>& Gelesen) {
            C.Brush.Color = clBlue;
            // Starts outside the image and ends one row short, because the bottom is excluded. The
            // last row must still read the erase colour.
            C.FillRect(-5, -5, C.Width(), C.Height() - 1);
            Gelesen << C.Pixels(0, C.Height() - 1) << C.Pixels(0, 0);
            C.FillRect(-5, -5, C.Width() + 5, C.Height() + 5);
            Gelesen << C.Pixels(0, C.Height() - 1);
        };
        const TAblauf Klar = [](TCanvas& C, QList<TColor>& Gelesen) {
            C.Brush.Style = TBrushStyle::bsClear;
            // With a clear brush FillRect changes nothing, so the erase colour must survive the
            // text drawn afterwards.
            C.FillRect(0, 0, C.Width(), C.Height());
            C.TextOut(1, 1, QStringLiteral("Wg"));
            Gelesen << C.Pixels(0, 0);
        };
        const TAblauf LinieUndFuellung = [](TCanvas& C, QList<TColor>& Gelesen) {
            C.Pen.Color = clBlack;
            C.MoveTo(0, 10);
            C.LineTo(C.Width(), 10);
            C.Brush.Color = clLime;
            // The line at row 10 divides the image, so the fill reaches only the rows above it and
            // (4, 12) keeps the erase colour.
            C.FloodFill(4, 4, clBlack);
            Gelesen << C.Pixels(4, 12) << C.Pixels(4, 4);
        };
        const TAblauf Text = [](TCanvas& C, QList<TColor>& Gelesen) {
            C.Brush.Color = clYellow;
            C.TextOut(2, 2, QStringLiteral("Verfügbarkeit"));
            C.Brush.Color = clAqua;
            C.FillRect(0, 0, C.Width(), C.Height());
            Gelesen << C.Pixels(2, 2);
        };
        // Each sequence runs at ratios 1, 2 and 1.5, giving 18 rows.
        for (const qreal Dpr : {1.0, 2.0, 1.5}) {
            const QByteArray Bei = " at ratio " + QByteArray::number(Dpr);
            QTest::newRow("nothing" + Bei) << Nichts << Dpr;
            QTest::newRow("as the rings" + Bei) << WieDieRinge << Dpr;
            QTest::newRow("part, then all" + Bei) << TeilUndGanz << Dpr;
            QTest::newRow("clear brush" + Bei) << Klar << Dpr;
            QTest::newRow("line and flood fill" + Bei) << LinieUndFuellung << Dpr;
            QTest::newRow("text, then all" + Bei) << Text << Dpr;
        }
    }

    void deferredEraseMatchesFillRect() {
        QFETCH(TAblauf, Ablauf);
        QFETCH(qreal, Dpr);
        QImage Erwartet = Bild(41, 23, Dpr);
        QList<TColor> ErwartetGelesen;
        {
            TCanvas C(Erwartet);
            // The reference erases at once with a real FillRect over the whole image.
            C.Brush.Color = TColor(0x808000);
            C.FillRect(0, 0, C.Width(), C.Height());
            C.Brush.Color = clWhite;
            Ablauf(C, ErwartetGelesen);
        }
        QImage Ist = Bild(41, 23, Dpr);
        QList<TColor> IstGelesen;
        TCanvas C(Ist);
        // Grundieren takes the same erase colour, and reads inside the sequence must return what
        // the immediate fill would have given.
        C.Grundieren(TColor(0x808000));
        Ablauf(C, IstGelesen);
        // Festschreiben ends the paint after the sequence. The images are compared only after this
        // point, the reads separately.
        C.Festschreiben();
        QCOMPARE(IstGelesen, ErwartetGelesen);
        QCOMPARE(Ist, Erwartet);
    }

    void rememberedFontsAndWidthsAreFresh_data() {
        QTest::addColumn<int>("Hoehe");
        QTest::addColumn<TFontStyles>("Stil");
        // Rows with height 0 are named default.
        QTest::newRow("default") << 0 << TFontStyles(0);
        QTest::newRow("bold") << 0 << TFontStyles(fsBold);
        QTest::newRow("20 pixels") << 20 << TFontStyles(0);
        QTest::newRow("20 pixels bold") << 20 << TFontStyles(fsBold);
        QTest::newRow("9 pixels italic") << 9 << TFontStyles(fsItalic);
    }

    void rememberedFontsAndWidthsAreFresh() {
        QFETCH(int, Hoehe);
        QFETCH(TFontStyles, Stil);
        QImage B = Bild(10, 10, 1.0);
        TCanvas C(B);
        const QStringList Texte = {QStringLiteral("Verfügbarkeit"), QStringLiteral("83,5 %"),
                                   QStringLiteral("W"), QStringLiteral("i")};
        // Measured in another font first, so that a width kept for the
        // wrong font would show.
        C.SetFontHeight(13);
        C.SetFontStyle(fsBold | fsItalic);
        for (const QString& T : Texte)
            (void)C.TextWidth(T);
        C.SetFontHeight(Hoehe);
        C.SetFontStyle(Stil);
        // The font is the one a fresh canvas makes, also when it comes
        // back after another.
        QImage Frisch = Bild(10, 10, 1.0);
        // A second, fresh canvas with the same settings gives the reference font and line height.
        TCanvas D(Frisch);
        D.SetFontHeight(Hoehe);
        D.SetFontStyle(Stil);
        QCOMPARE(C.Font(), D.Font());
        // Switching the style and height away and back must return exactly the font a fresh canvas
        // makes.
        C.SetFontStyle(fsUnderline);
        C.SetFontHeight(31);
        C.SetFontHeight(Hoehe);
        C.SetFontStyle(Stil);
        QCOMPARE(C.Font(), D.Font());
        QCOMPARE(C.LineHeight(), D.LineHeight());
        // Two rounds: the second may answer from remembered widths, so both rounds are checked
        // against freshly measured advances.
        for (int Runde = 0; Runde < 2; ++Runde)
            for (const QString& T : Texte)
                QCOMPARE(C.TextWidth(T), QFontMetrics(C.Font()).horizontalAdvance(T));
        // More texts than are remembered, then the first ones again.
        for (int I = 0; I < 100; ++I)
            (void)C.TextWidth(QString(I % 37 + 1, QLatin1Char('x')) + QString::number(I));
        for (const QString& T : Texte)
            QCOMPARE(C.TextWidth(T), QFontMetrics(C.Font()).horizontalAdvance(T));
    }
};

QTEST_MAIN(TstCanvasAbgleich)
#include "tst_canvas_abgleich.moc"

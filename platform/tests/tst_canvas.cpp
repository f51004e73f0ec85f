/*
 * Checks TCanvas, which draws into a QImage, pixel by pixel. Each test fills an image with one
 * background colour, draws through a canvas bound to that image, and then reads the image's own
 * pixels. Two helpers collect the pixels of one colour or their bounding box. Pen, brush and font
 * settings are fields or setters that the next drawing call uses. The tests cover exclusive right
 * and bottom edges, pen widths, line end points, arcs, flood fill, text cells, device pixel ratios
 * and extreme input.
 */
#include "platform/Canvas.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Every image starts in this colour, so a pixel still of it counts as untouched.
constexpr TColor Grund = 0x808080;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// W and H are logical pixels; the image itself has them times Dpr, rounded. For example, Bild(20,
// 20, 2.0) is 40 x 40 pixels with ratio 2.
QImage Bild(int W, int H, qreal Dpr = 1.0) {
    QImage B(qRound(W * Dpr), qRound(H * Dpr), QImage::Format_RGB32);
    B.setDevicePixelRatio(Dpr);
    B.fill(ColorToRgb(Grund));
    return B;
}

TColor Farbe(const QImage& B, int X, int Y) {
    // Reads an image pixel, not a logical one; at ratio 2, logical (3, 3) is image (6, 6) to (7,
    // 7).
    return RgbToColor(B.pixel(X, Y));
}

// The image pixels of colour F, as the set of their positions.
QSet<QPair<int, int>> PixelMit(const QImage& B, TColor F) {
    QSet<QPair<int, int>> Menge;
    for (int Y = 0; Y < B.height(); ++Y)
        for (int X = 0; X < B.width(); ++X)
            if (Farbe(B, X, Y) == F)
                Menge.insert({X, Y});
    return Menge;
}

// Bounding box [L, R) x [T, B) of the pixels of colour F.
QRect Huelle(const QImage& B, TColor F) {
    QRect Box;
    // Unites 1 x 1 rectangles. With no pixel of colour F, the result stays a null QRect.
    for (const auto& P : PixelMit(B, F))
        Box |= QRect(P.first, P.second, 1, 1);
    return Box;
}

} // namespace

// GDI semantics of the canvas, pixel by pixel.
class TstCanvas : public QObject {
    Q_OBJECT
private slots:
    void fillRectExcludesRightAndBottom() {
        QImage B = Bild(20, 20);
        TCanvas C(B);
        C.Brush.Color = clRed;
        C.FillRect(2, 3, 7, 9);
        // A QRect built from two points includes its bottom-right point. FillRect(2, 3, 7, 9)
        // colours columns 2 to 6 and rows 3 to 8, giving QPoint(6, 8) and 5 * 6 pixels.
        QCOMPARE(Huelle(B, clRed), QRect(QPoint(2, 3), QPoint(6, 8)));
        QCOMPARE(PixelMit(B, clRed).size(), 5 * 6);
    }

    // A clear brush stops FillRect completely and leaves Rectangle with only its pen outline.
    void clearBrushFillsNothing() {
        QImage B = Bild(20, 20);
        TCanvas C(B);
        C.Brush.Color = clRed;
        C.Brush.Style = TBrushStyle::bsClear;
        C.FillRect(0, 0, 20, 20);
        C.Rectangle(2, 2, 10, 10);
        QVERIFY(PixelMit(B, clRed).isEmpty());
        // The outline of Rectangle(2, 2, 10, 10) runs round an 8 x 8 box, 2 to 9, so it has 4 * 8
        // - 4 = 28 pixels.
        QCOMPARE(PixelMit(B, clBlack).size(), 4 * 8 - 4); // the outline only
    }

    void rectangle_data() {
        QTest::addColumn<int>("Stift");
        QTest::addColumn<int>("Breite"); // of the outline
        // A pen width of 0 draws like width 1. A wider pen grows inwards, so the fill shrinks by
        // the outline width on each side.
        QTest::newRow("pen 0 draws one pixel") << 0 << 1;
        QTest::newRow("pen 1") << 1 << 1;
        QTest::newRow("pen 2 inside") << 2 << 2;
    }
    void rectangle() {
        QFETCH(int, Stift);
        QFETCH(int, Breite);
        QImage B = Bild(30, 30);
        TCanvas C(B);
        C.Pen.Width = Stift;
        C.Pen.Color = clBlue;
        C.Brush.Color = clYellow;
        C.Rectangle(5, 4, 15, 20);
        // The outline's hull stays at the box for every width: columns 5 to 14 and rows 4 to 19.
        QCOMPARE(Huelle(B, clBlue), QRect(QPoint(5, 4), QPoint(14, 19)));
        QCOMPARE(Huelle(B, clYellow),
                 QRect(QPoint(5 + Breite, 4 + Breite), QPoint(14 - Breite, 19 - Breite)));
        // The box is 10 x 16 pixels. Outline and fill together cover exactly that area, with no
        // pixel outside it or left in the background colour.
        QCOMPARE(PixelMit(B, clBlue).size() + PixelMit(B, clYellow).size(), 10 * 16);
    }

    void rectangleNormalisesAndSkipsEmptyOnes() {
        QImage B = Bild(30, 30);
        TCanvas C(B);
        C.Pen.Color = clBlue;
        C.Brush.Color = clBlue;
        // Reversed corners are sorted first, so this draws the same box as Rectangle(5, 4, 15,
        // 20).
        C.Rectangle(15, 20, 5, 4);
        QCOMPARE(Huelle(B, clBlue), QRect(QPoint(5, 4), QPoint(14, 19)));
        QImage Leer = Bild(30, 30);
        TCanvas D(Leer);
        // A rectangle with zero width or zero height draws nothing, not even the outline, so all
        // 30 * 30 = 900 pixels stay background.
        D.Rectangle(5, 0, 5, 30);
        D.Rectangle(0, 7, 30, 7);
        QCOMPARE(PixelMit(Leer, Grund).size(), 900);
    }

    void lineToExcludesItsEndPoint_data() {
        QTest::addColumn<QPoint>("Von");
        QTest::addColumn<QPoint>("Nach");
        QTest::addColumn<int>("Pixel");
        // The count is the larger of |dx| and |dy| without the end point. The diagonal (0, 0) to
        // (8, 8) sets 8 pixels; the steep line with dy 17 sets 17.
        QTest::newRow("right") << QPoint(2, 5) << QPoint(12, 5) << 10;
        QTest::newRow("left") << QPoint(12, 5) << QPoint(2, 5) << 10;
        QTest::newRow("down") << QPoint(4, 0) << QPoint(4, 20) << 20;
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(8, 8) << 8;
        QTest::newRow("steep") << QPoint(3, 1) << QPoint(6, 18) << 17;
        QTest::newRow("zero length") << QPoint(3, 3) << QPoint(3, 3) << 0;
    }
    void lineToExcludesItsEndPoint() {
        QFETCH(QPoint, Von);
        QFETCH(QPoint, Nach);
        QFETCH(int, Pixel);
        QImage B = Bild(25, 25);
        TCanvas C(B);
        C.Pen.Width = 0;
        C.MoveTo(Von.x(), Von.y());
        C.LineTo(Nach.x(), Nach.y());
        // The pen position moves to the end point even though that point is not drawn.
        QCOMPARE(C.PenPos(), Nach);
        const auto Gesetzt = PixelMit(B, clBlack);
        QCOMPARE(Gesetzt.size(), Pixel);
        QVERIFY(!Gesetzt.contains({Nach.x(), Nach.y()}));
        if (Pixel > 0)
            QVERIFY(Gesetzt.contains({Von.x(), Von.y()}));
    }

    // A dotted pen starts with a set pixel. Going from row 0 to row 12, rows 0, 2, ..., 10 turn
    // black and row 12 is excluded.
    void dottedPenSetsEveryOtherPixel() {
        QImage B = Bild(10, 12);
        TCanvas C(B);
        C.Pen.Style = TPenStyle::psDot;
        C.MoveTo(3, 0);
        C.LineTo(3, 12);
        for (int Y = 0; Y < 12; ++Y)
            QCOMPARE(Farbe(B, 3, Y), Y % 2 == 0 ? clBlack : Grund);
    }

    void widePenLineIsASquareTrail() {
        QImage B = Bild(20, 20);
        TCanvas C(B);
        C.Pen.Width = 2;
        C.MoveTo(5, 10);
        C.LineTo(15, 10);
        // Each point of a width-2 pen covers x - 1 to x and y - 1 to y. From x = 5 to the excluded
        // x = 15, that gives columns 4 to 14 and rows 9 to 10.
        QCOMPARE(Huelle(B, clBlack), QRect(QPoint(4, 9), QPoint(14, 10)));
    }

    void ellipseFillsItsBoxExcludingRightAndBottom() {
        QImage B = Bild(30, 30);
        TCanvas C(B);
        C.Pen.Color = clBlue;
        C.Brush.Color = clYellow;
        C.Ellipse(4, 6, 24, 20);
        QRect Ganz = Huelle(B, clBlue) | Huelle(B, clYellow);
        QCOMPARE(Ganz, QRect(QPoint(4, 6), QPoint(23, 19)));
        // Symmetric about the box centre, outline around the fill.
        for (const auto& P : PixelMit(B, clBlue))
            QCOMPARE(Farbe(B, 27 - P.first, 25 - P.second), clBlue);
        QCOMPARE(Farbe(B, 14, 13), clYellow);
        // (4, 13) sits on the left edge near the middle row, so it belongs to the outline.
        QCOMPARE(Farbe(B, 4, 13), clBlue);
        QCOMPARE(Farbe(B, 4, 6), Grund); // corners stay
        QCOMPARE(Farbe(B, 23, 19), Grund);
    }

    void ellipseOutlineIsClosedForAFloodFill() {
        QImage B = Bild(60, 60);
        TCanvas C(B);
        C.Pen.Color = clBlack;
        // The clear brush leaves only the outline. A single gap in it would let the fill below
        // reach the image corners.
        C.Brush.Style = TBrushStyle::bsClear;
        C.Ellipse(5, 5, 55, 45);
        C.Brush.Style = TBrushStyle::bsSolid;
        C.Brush.Color = clRed;
        C.FloodFill(30, 25, clBlack);
        QCOMPARE(Farbe(B, 0, 0), Grund);
        QCOMPARE(Farbe(B, 59, 59), Grund);
        QCOMPARE(Farbe(B, 30, 25), clRed);
        // (7, 25) lies just inside the left edge at x = 5, so the fill reaches right up to the
        // outline.
        QCOMPARE(Farbe(B, 7, 25), clRed);
    }

    void angleArc_data() {
        QTest::addColumn<double>("Start");
        QTest::addColumn<double>("Schwenk");
        // Anfang and Ende are the arc's first and last points, Drauf lies on the arc, and Nicht
        // must have no arc pixel near it.
        QTest::addColumn<QPoint>("Anfang");
        QTest::addColumn<QPoint>("Ende");
        QTest::addColumn<QPoint>("Drauf");
        QTest::addColumn<QPoint>("Nicht");
        // Around (30, 30) with radius 20; y grows downwards, angles upwards.
        QTest::newRow("quarter counterclockwise")
            << 0.0 << 90.0 << QPoint(50, 30) << QPoint(30, 10) << QPoint(44, 15) << QPoint(30, 50);
        QTest::newRow("negative sweep goes clockwise")
            << 0.0 << -90.0 << QPoint(50, 30) << QPoint(30, 50) << QPoint(44, 44) << QPoint(30, 10);
        QTest::newRow("half from 9 o'clock") << -180.0 << 180.0 << QPoint(10, 30) << QPoint(50, 30)
                                             << QPoint(30, 50) << QPoint(30, 10);
        // A zero sweep draws the whole circle and ends where it started.
        QTest::newRow("zero sweep is the full circle")
            << -90.0 << 0.0 << QPoint(30, 50) << QPoint(30, 50) << QPoint(30, 10) << QPoint(30, 20);
        // With sweep 1000 the whole circle is drawn, but the pen stops at 1000 - 720 = 280
        // degrees, the point (33, 49).
        QTest::newRow("more than 360 is the full circle")
            << 0.0 << 1000.0 << QPoint(50, 30) << QPoint(33, 49) << QPoint(10, 30)
            << QPoint(30, 20);
    }
    void angleArc() {
        QFETCH(double, Start);
        QFETCH(double, Schwenk);
        QFETCH(QPoint, Anfang);
        QFETCH(QPoint, Ende);
        QFETCH(QPoint, Drauf);
        QFETCH(QPoint, Nicht);
        QImage B = Bild(61, 61);
        TCanvas C(B);
        C.MoveTo(30, 30);
        // AngleArc first draws a line from the pen position, here the centre, to the arc's start,
        // then the arc itself; the pen ends at the arc's end point.
        C.AngleArc(30, 30, 20, Start, Schwenk);
        QCOMPARE(C.PenPos(), Ende);
        QCOMPARE(Farbe(B, Anfang.x(), Anfang.y()), clBlack);
        QCOMPARE(Farbe(B, Ende.x(), Ende.y()), clBlack);
        // The line from the centre to the start point.
        QCOMPARE(Farbe(B, (30 + Anfang.x()) / 2, (30 + Anfang.y()) / 2), clBlack);
        // The arc passes next to its points; none comes near the other side.
        auto Schwarz = [&B](const QPoint& P) {
            // Counts black pixels in the 3 x 3 block around P. This allows for the arc being
            // rounded one pixel either way.
            int Anzahl = 0;
            for (int Dy = -1; Dy <= 1; ++Dy)
                for (int Dx = -1; Dx <= 1; ++Dx)
                    Anzahl += Farbe(B, P.x() + Dx, P.y() + Dy) == clBlack;
            return Anzahl;
        };
        QVERIFY(Schwarz(Drauf) > 0);
        QCOMPARE(Schwarz(Nicht), 0);
    }

    void arcAndRadiiEncloseTheSector() {
        QImage B = Bild(101, 101);
        TCanvas C(B);
        C.Pen.Width = 2;
        C.MoveTo(50, 50);
        // From -135 to -45 degrees is the quarter below the centre, because angles grow upwards
        // and y grows downwards. The arc plus the two radii closes that sector.
        C.AngleArc(50, 50, 45, -135, 90);
        C.LineTo(50, 50);
        C.Brush.Color = clLime;
        // (50, 80) is 30 pixels below the centre, inside the 45-pixel radius, so it lies in the
        // sector.
        C.FloodFill(50, 80, clBlack);
        QCOMPARE(Farbe(B, 50, 80), clLime);
        QCOMPARE(Farbe(B, 50, 20), Grund); // outside the sector
        QCOMPARE(Farbe(B, 2, 2), Grund);
        QCOMPARE(Farbe(B, 80, 50), Grund);
    }

    void floodFillStopsOnlyAtTheBorderColour() {
        QImage B = Bild(40, 40);
        TCanvas C(B);
        C.Pen.Color = clBlack;
        C.Brush.Color = Grund;
        C.Rectangle(5, 5, 35, 35);
        // A red bar inside that is also the fill colour must not block.
        C.Pen.Color = clRed;
        C.Brush.Color = clRed;
        C.Rectangle(6, 20, 34, 22);
        C.Brush.Color = clRed;
        C.FloodFill(10, 10, clBlack);
        QCOMPARE(Farbe(B, 10, 30), clRed);
        QCOMPARE(Farbe(B, 33, 33), clRed);
        QCOMPARE(Farbe(B, 5, 5), clBlack);
        QCOMPARE(Farbe(B, 2, 2), Grund);
        // The black outline lies on rows and columns 5 and 34, so the inside is 6 to 33: 28 * 28
        // pixels, all of them red, the bar included.
        QCOMPARE(PixelMit(B, clRed).size(), 28 * 28);
    }

    void floodFillWithoutBorderFillsTheImage() {
        QImage B = Bild(50, 7);
        TCanvas C(B);
        C.Brush.Color = clAqua;
        // With no border pixel anywhere, a seed at the last pixel fills the whole 50 * 7 = 350
        // pixels.
        C.FloodFill(49, 6, clBlack);
        QCOMPARE(PixelMit(B, clAqua).size(), 350);
    }

    void floodFillOnBorderOrOutsideDoesNothing() {
        QImage B = Bild(20, 20);
        TCanvas C(B);
        C.MoveTo(0, 10);
        C.LineTo(20, 10);
        C.Brush.Color = clRed;
        // The seed is on the black line. The next two seeds are outside the image, since a 20-high
        // image has no row 20. The last is blocked by the clear brush.
        C.FloodFill(5, 10, clBlack);
        C.FloodFill(-1, 5, clBlack);
        C.FloodFill(5, 20, clBlack);
        C.Brush.Style = TBrushStyle::bsClear;
        C.FloodFill(5, 5, clBlack);
        QVERIFY(PixelMit(B, clRed).isEmpty());
    }

    void pixelsReadBack() {
        QImage B = Bild(10, 10);
        TCanvas C(B);
        C.Brush.Color = 0x123456;
        // FillRect(3, 4, 4, 5) sets the single pixel (3, 4).
        C.FillRect(3, 4, 4, 5);
        QCOMPARE(C.Pixels(3, 4), TColor(0x123456));
        QCOMPARE(C.Pixels(0, 0), Grund);
        // Reads outside the image return clNone. Column 10 is one past the last column.
        QCOMPARE(C.Pixels(10, 0), clNone);
        QCOMPARE(C.Pixels(0, -1), clNone);
    }

    void solidTextFillsItsCellExactly() {
        QImage B = Bild(200, 60);
        TCanvas C(B);
        C.Brush.Color = clYellow;
        C.FontColor = clBlue;
        const QString Text = "Nutzung";
        const int Tw = C.TextWidth(Text), Th = C.TextHeight(Text);
        QVERIFY(Tw > 0 && Th > 0);
        // An opaque brush paints the text cell, TextWidth by TextHeight at the TextOut point, in
        // the brush colour under the glyphs.
        C.TextOut(10, 7, Text);
        const QRect Zelle(10, 7, Tw, Th);
        int Glyphen = 0;
        for (int Y = 0; Y < B.height(); ++Y)
            for (int X = 0; X < B.width(); ++X) {
                const TColor F = Farbe(B, X, Y);
                // Outside the cell nothing may change. Inside, no pixel may keep the background,
                // and the pixels other than yellow are the glyphs.
                if (!Zelle.contains(X, Y))
                    QCOMPARE(F, Grund);
                else if (F != clYellow)
                    ++Glyphen;
                if (Zelle.contains(X, Y))
                    QVERIFY(F != Grund);
            }
        QVERIFY(Glyphen > 20);
    }

    void clearTextDrawsGlyphsOnly() {
        QImage B = Bild(200, 60);
        TCanvas C(B);
        C.Brush.Style = TBrushStyle::bsClear;
        C.FontColor = clBlack;
        const QString Text = "OEE";
        C.TextOut(10, 7, Text);
        const QRect Zelle(10, 7, C.TextWidth(Text), C.TextHeight(Text));
        const int Grundpixel = PixelMit(B, Grund).size();
        // Some pixels change, but at most as many as the cell holds, because the clear brush
        // leaves the cell's background alone.
        QVERIFY(Grundpixel < 200 * 60);
        QVERIFY(Grundpixel > 200 * 60 - Zelle.width() * Zelle.height());
        QVERIFY(Huelle(B, clBlack).intersects(Zelle));
    }

    void emptyTextMeasuresZero() {
        QImage B = Bild(10, 10);
        TCanvas C(B);
        // An empty text measures 0 by 0, while LineHeight still gives the font's own line height.
        QCOMPARE(C.TextWidth(""), 0);
        QCOMPARE(C.TextHeight(""), 0);
        QVERIFY(C.LineHeight() > 0);
        C.TextOut(0, 0, "");
        QCOMPARE(PixelMit(B, Grund).size(), 100);
    }

    void fontHeightCountsTheCell_data() {
        QTest::addColumn<int>("Hoehe");
        QTest::newRow("12") << 12;
        QTest::newRow("40") << 40;
        QTest::newRow("47") << 47;
        QTest::newRow("62") << 62;
    }
    void fontHeightCountsTheCell() {
        QFETCH(int, Hoehe);
        QImage B = Bild(10, 10);
        TCanvas C(B);
        // SetFontHeight sets the height of the whole cell, so the chosen font's line height is at
        // most Hoehe and at least 80 percent of it. For 47 that is 47 * 8 / 10 = 37 in integer
        // division.
        C.SetFontHeight(Hoehe);
        QCOMPARE(C.FontHeight(), Hoehe);
        QVERIFY(C.LineHeight() <= Hoehe);
        QVERIFY(C.LineHeight() >= Hoehe * 8 / 10);
        // The next larger pixel size would no longer fit.
        QFont Groesser = C.Font();
        Groesser.setPixelSize(C.Font().pixelSize() + 1);
        // The pixel size chosen is the largest whose line height still fits.
        QVERIFY(QFontMetrics(Groesser).height() > Hoehe);
    }

    void boldIsWider() {
        QImage B = Bild(10, 10);
        TCanvas C(B);
        // A family with a real bold face on every test machine (one without
        // is only emboldened and keeps its advances), and letters too: it
        // gives bold digits the same advances, as Arial does.
        C.SetFont(QFont(QStringLiteral("Liberation Sans")));
        C.SetFontHeight(30);
        const int Normal = C.TextWidth("Qualität 60,3 %");
        C.SetFontStyle(fsBold);
        QVERIFY(C.Font().bold());
        QVERIFY(C.TextWidth("Qualität 60,3 %") > Normal);
        // Style 0 clears bold. The width then matches the first measurement again, so no width
        // from the bold font is kept.
        C.SetFontStyle(0);
        QVERIFY(!C.Font().bold());
        QCOMPARE(C.TextWidth("Qualität 60,3 %"), Normal);
    }

    // At ratio 2 every logical pixel is a 2 x 2 block of the image.
    void devicePixelRatioTwo() {
        QImage B = Bild(20, 20, 2.0);
        TCanvas C(B);
        // Width and Height are logical: the 40 x 40 image at ratio 2 counts as 20 x 20.
        QCOMPARE(C.Width(), 20);
        QCOMPARE(C.Height(), 20);
        C.Pen.Width = 0;
        C.Brush.Color = clYellow;
        C.Rectangle(2, 2, 10, 10);
        // Logical 2 to 9 becomes image 4 to 19. A width-0 pen is one logical pixel, two image
        // pixels, so the fill covers logical 3 to 8, which is image 6 to 17.
        QCOMPARE(Huelle(B, clBlack), QRect(QPoint(4, 4), QPoint(19, 19)));
        QCOMPARE(Huelle(B, clYellow), QRect(QPoint(6, 6), QPoint(17, 17)));
        QCOMPARE(C.Pixels(2, 2), clBlack);
        QCOMPARE(C.Pixels(3, 3), clYellow);
        C.Brush.Color = clRed;
        C.FloodFill(5, 5, clBlack);
        // The inside of the rectangle is logical 6 x 6, so 12 * 12 image pixels turn red.
        QCOMPARE(PixelMit(B, clRed).size(), 12 * 12);
        C.Brush.Color = clLime;
        C.FloodFill(0, 0, clBlack);
        // Filling from outside covers the whole 40 * 40 image except the rectangle's 16 * 16 image
        // pixels.
        QCOMPARE(PixelMit(B, clLime).size(), 40 * 40 - 16 * 16);
    }

    void textAtRatioTwoIsCrisp() {
        QImage B = Bild(100, 40, 2.0);
        TCanvas C(B);
        C.Brush.Color = clYellow;
        C.TextOut(5, 3, "Rüsten");
        // At ratio 2 the cell at logical (5, 3) starts at image pixel (10, 6) and is twice the
        // measured size. Yellow background and black glyphs must cover exactly that area.
        const QRect Zelle(10, 6, 2 * C.TextWidth("Rüsten"), 2 * C.TextHeight("Rüsten"));
        QCOMPARE(Huelle(B, clYellow) | Huelle(B, clBlack), Zelle);
    }

    void fractionalRatioCoversTheImage() {
        QImage B(151, 151, QImage::Format_RGB32);
        B.setDevicePixelRatio(1.5);
        B.fill(ColorToRgb(Grund));
        TCanvas C(B);
        // 151 / 1.5 is 100.67, reported as 101, so a fill over the logical size reaches the last
        // image column and row.
        QCOMPARE(C.Width(), 101);
        C.Brush.Color = clRed;
        C.FillRect(0, 0, C.Width(), C.Height());
        QCOMPARE(PixelMit(B, clRed).size(), 151 * 151);
    }

    // Nothing outside the image is touched, nothing hangs.
    void badInput_data() {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("Gross");
        QTest::addColumn<double>("Winkel");
        // Gross is the coordinate scale and Winkel the angle. A null image and a 1 x 1 image check
        // drawing with almost no pixels.
        QTest::newRow("null image") << 0 << 0 << 100 << 0.0;
        QTest::newRow("1 x 1") << 1 << 1 << 100 << 45.0;
        QTest::newRow("huge coordinates") << 30 << 20 << std::numeric_limits<int>::max() << 1e300;
        QTest::newRow("negative coordinates")
            << 30 << 20 << -std::numeric_limits<int>::max() << -1e300;
        QTest::newRow("NaN angle") << 30 << 20 << 1 << NaN;
        QTest::newRow("infinite angle") << 30 << 20 << 5000000 << Inf;
    }
    void badInput() {
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(int, Gross);
        QFETCH(double, Winkel);
        QImage B = W > 0 ? Bild(W, H) : QImage();
        TCanvas C(B);
        // The negative row also gets an enormous pen width.
        C.Pen.Width = Gross > 0 ? 3 : 1000000;
        C.Brush.Color = clRed;
        C.FillRect(-Gross, -Gross, Gross, Gross);
        C.Rectangle(-Gross, 0, Gross, Gross);
        C.Ellipse(-Gross, -Gross, Gross, Gross);
        C.MoveTo(-Gross, -Gross);
        C.LineTo(Gross, Gross / 3);
        // Winkel serves here as both the start and the sweep, so NaN and infinity reach both
        // arguments.
        C.AngleArc(W / 2, H / 2, Gross, Winkel, Winkel);
        C.AngleArc(Gross, -Gross, Gross, 0, -Winkel);
        C.FloodFill(Gross, Gross, clBlack);
        C.FloodFill(0, 0, clBlack);
        C.SetFontHeight(Gross);
        // A huge font height and a 10000-character text must neither hang nor write outside the
        // image.
        C.TextOut(Gross, Gross, QString(10000, 'W'));
        C.TextOut(-Gross, 0, "x");
        (void)C.Pixels(Gross, -Gross);
        // The test passes once every call returns and the image keeps its size.
        QCOMPARE(B.width(), W);
        QCOMPARE(B.height(), H);
    }
};

QTEST_MAIN(TstCanvas)
#include "tst_canvas.moc"

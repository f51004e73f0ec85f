/*
 * Qt Test cases for TRing, a control that draws a ring with a sector centred on 6 o'clock. The
 * sector's sweep is proportional to Value over MaxValue and its colour is chosen by thresholds;
 * the ring also has a bold centre text and a caption below. TUmgebung places a paint-counting ring
 * on a parent of known colour. It offers pixel probes on the ring's Image and reference images of
 * text drawn the way the ring should draw it. Most cases set values, call PaintImage and compare
 * the image and the Masse geometry with worked numbers. init installs a message hook that collects
 * every shown message and cleanup removes it; initTestCase sets the German locale so numbers read
 * like 50,0 %.
 */
#include "chart/RingUnit.h"
#include "platform/MessageBox.h"
#include "rtl/Errors.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Parent colour for most cases; the ring's unfilled part shows it minus 5 per component, 0xD3CBC3.
constexpr TColor Hintergrund = 0xD8D0C8;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Counts Paint calls so a case can tell whether a setter caused a repaint.
class TZaehlRing : public TRing {
public:
    using TRing::TRing;
    int Zeichnungen = 0;

protected:
    void Paint() override {
        ++Zeichnungen;
        TRing::Paint();
    }
};

// A ring of the default size on a parent of known colour.
class TUmgebung {
public:
    // The parent's window colour is set through its palette, and the ring's empty areas show it.
    // The ring sits at the parent's origin, so image and parent coordinates agree.
    explicit TUmgebung(TColor Elternfarbe = Hintergrund) : Farbe(Elternfarbe) {
        QPalette Palette = Eltern.palette();
        Palette.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(Elternfarbe)));
        Eltern.setPalette(Palette);
        Eltern.resize(500, 500);
        Ring = new TZaehlRing(&Eltern);
        Ring->move(0, 0);
    }
    // Colour of a logical pixel; clNone unless its whole block of image
    // pixels has that colour.
    TColor Px(int X, int Y) const {
        // On a high-density screen one logical pixel is an F x F block; a block of mixed colours,
        // such as an anti-aliased edge, yields clNone, so an exact colour comparison fails there.
        const QImage& Bild = Ring->Image();
        const int F = qRound(Bild.devicePixelRatio());
        const QRgb Erster = Bild.pixel(X * F, Y * F);
        for (int Dy = 0; Dy < F; ++Dy)
            for (int Dx = 0; Dx < F; ++Dx)
                if (Bild.pixel(X * F + Dx, Y * F + Dy) != Erster)
                    return clNone;
        return RgbToColor(Erster);
    }
    // Counts device pixels of exactly colour F; colour() divides by F squared to get logical
    // pixels.
    int Anzahl(TColor F) const {
        const QImage& Bild = Ring->Image();
        int N = 0;
        for (int Y = 0; Y < Bild.height(); ++Y)
            for (int X = 0; X < Bild.width(); ++X)
                N += RgbToColor(Bild.pixel(X, Y)) == F;
        return N;
    }
    // Text as the ring should draw it, on the parent's colour: in the middle
    // or with its top at the ring's width.
    QImage Vorlage(int Hoehe, TFontStyles Stil, const QString& Text, bool Mitte) const {
        // For centre text, the top sits at width / 2 minus half the text height, the ring's centre
        // row; for a caption, the top sits at the ring's width, just below its square.
        return Vorlage(Hoehe, Stil, Text, [&](const TCanvas& C) {
            return Mitte ? Ring->width() / 2 - C.TextHeight(Text) / 2 : Ring->width();
        });
    }
    // The caption centred with its top at Oben.
    QImage CaptionVorlage(int Hoehe, const QString& Text, int Oben) const {
        return Vorlage(Hoehe, 0, Text, [Oben](const TCanvas&) { return Oben; });
    }
    template <typename TOben>
    QImage Vorlage(int Hoehe, TFontStyles Stil, const QString& Text, TOben Oben) const {
        // Same size and pixel ratio as the ring's image and filled with the parent colour, so only
        // the text differs from an empty background. The text is centred horizontally in the
        // window-text colour with a clear brush.
        QImage Bild(Ring->Image().size(), QImage::Format_RGB32);
        Bild.setDevicePixelRatio(Ring->Image().devicePixelRatio());
        Bild.fill(ColorToRgb(Farbe));
        TCanvas C(Bild);
        C.SetFont(Ring->font());
        C.SetFontHeight(Hoehe);
        C.SetFontStyle(Stil);
        C.FontColor = QColorToColor(Ring->palette().color(QPalette::WindowText));
        C.Brush.Style = TBrushStyle::bsClear;
        C.TextOut(Ring->width() / 2 - C.TextWidth(Text) / 2, Oben(C), Text);
        return Bild;
    }
    // The caption font's metrics for a cell of Hoehe pixels, as the ring
    // measures them.
    QFontMetrics Metrik(int Hoehe) const {
        // A 1 x 1 canvas is enough to set the font height the same way the ring's canvas does and
        // read the resulting metrics.
        QImage Bild(1, 1, QImage::Format_RGB32);
        TCanvas C(Bild);
        C.SetFont(Ring->font());
        C.SetFontHeight(Hoehe);
        return QFontMetrics(C.Font());
    }
    // Pixels off the parent's colour in the rows from Oben down to the end.
    int Gezeichnet(int Oben) const {
        const QImage& Bild = Ring->Image();
        const int F = qRound(Bild.devicePixelRatio());
        int N = 0;
        for (int Y = Oben * F; Y < Bild.height(); ++Y)
            for (int X = 0; X < Bild.width(); ++X)
                N += RgbToColor(Bild.pixel(X, Y)) != Farbe;
        return N;
    }
    // Compares a logical rectangle device pixel by device pixel; Vorlage must have the ring
    // image's size and ratio.
    bool Gleich(const QImage& Vorlage, const QRect& R) const {
        const QImage& Bild = Ring->Image();
        const int F = qRound(Bild.devicePixelRatio());
        for (int Y = R.top() * F; Y < (R.bottom() + 1) * F; ++Y)
            for (int X = R.left() * F; X < (R.right() + 1) * F; ++X)
                if (Bild.pixel(X, Y) != Vorlage.pixel(X, Y))
                    return false;
        return true;
    }
    // The centre text, in the hole: a square well inside the inner circle.
    bool MitteZeigt(const QString& Text, int Hoehe) const {
        const TRingMasse M = Ring->Masse();
        // For Innen 68 this is (68 - 4) * 7 / 10 = 44, an 88-pixel square around the centre that
        // holds only centre text and background.
        const int Halb = (M.Innen - 4) * 7 / 10;
        const QRect Loch(M.Mitte - Halb, M.Mitte - Halb, 2 * Halb, 2 * Halb);
        return Gleich(Vorlage(Hoehe, fsBold, Text, true), Loch);
    }

    // Parent colour, used as the empty background by Vorlage and Gezeichnet.
    TColor Farbe;
    QWidget Eltern;
    TZaehlRing* Ring = nullptr;
};

} // namespace

class TstRing : public QObject {
    Q_OBJECT
private slots:
    // Each case starts with no collected messages; the hook records each text the ring shows.
    void init() {
        Meldungen.clear();
        SetShowMessageHook([this](const QString& Text) { Meldungen << Text; });
    }
    // Removes the hook again after each case.
    void cleanup() { SetShowMessageHook({}); }
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void creationValues() {
        QWidget Eltern;
        TRing Ring(&Eltern);
        QCOMPARE(Ring.parentWidget(), &Eltern);
        // A new ring sits at 10,10 and is 300 x 360, leaving 60 rows below its 300-pixel square.
        QCOMPARE(Ring.geometry(), QRect(10, 10, 300, 360));
        QVERIFY(Ring.isVisibleTo(&Eltern));
        QCOMPARE(Ring.BorderWidth(), 0);
        QCOMPARE(Ring.BorderStyle(), bsNone);
        QCOMPARE(Ring.MaxValue(), 300.0);
        QCOMPARE(Ring.Value(), 0.0);
        QCOMPARE(Ring.GoodBorder(), 60);
        QCOMPARE(Ring.BadBorder(), 30);
        QCOMPARE(Ring.AutoColor(), true);
        QCOMPARE(Ring.AutoCaptionCenter(), true);
        QCOMPARE(Ring.Color(), clBlack);
        QCOMPARE(Ring.Caption(), QString());
        QCOMPARE(Ring.CaptionCenter(), QString());
        QVERIFY(!Ring.OnRingClick());
        // The borders are also Qt properties, so they can be set by name.
        QVERIFY(Ring.setProperty("GoodBorder", 70));
        QCOMPARE(Ring.GoodBorder(), 70);
        QCOMPARE(Ring.property("Color").value<TColor>(), clBlack);
    }

    void geometryAtWidth300() {
        TUmgebung U;
        U.Ring->SetValue(150);
        U.Ring->SetCaption("Verfügbarkeit");
        const TRingMasse M = U.Ring->Masse();
        // At width 300 the centre is at 150, the outer radius 135 and the inner radius 68; 150 of
        // 300 sweeps 180 degrees, starting at -180.
        QCOMPARE(M.Mitte, 150);
        QCOMPARE(M.Aussen, 135);
        QCOMPARE(M.Innen, 68);
        QCOMPARE(M.Schwenk, 180);
        QCOMPARE(M.Start, -180.0);
        QCOMPARE(M.MitteSchrift, 47);
        QCOMPARE(M.CaptionSchrift, 40);
        U.Ring->PaintImage();
        QCOMPARE(U.Ring->Color(), clYellow);
        const TColor Schatten = 0xD3CBC3;
        // A 180-degree sweep centred on 6 o'clock fills the lower half of the ring, while the
        // upper half shows the shade.
        QCOMPARE(U.Px(150, 279), clYellow); // the seed, at 6 o'clock
        QCOMPARE(U.Px(40, 170), clYellow);  // lower half: the sector
        QCOMPARE(U.Px(150, 40), Schatten);  // upper half: the shade
        // y = 13 lies above the outer circle, whose top is at 150 - 135 = 15.
        QCOMPARE(U.Px(150, 13), Hintergrund);
        QCOMPARE(U.Px(150, 90), Hintergrund); // the hole
        QCOMPARE(U.Px(5, 5), Hintergrund);
        // The outlines: y = 284 is 134 below the centre and y = 217 is 67 below, one pixel inside
        // each radius.
        QCOMPARE(U.Px(150, 284), clBlack); // the outer arc at 6 o'clock
        QCOMPARE(U.Px(150, 217), clBlack); // the inner arc
        QCOMPARE(U.Px(40, 150), clBlack);  // radial edges at 9 and 3 o'clock
        QCOMPARE(U.Px(260, 150), clBlack);
        // Inside the hole the radial edges are painted over; x = 100 is 50 left of the centre.
        QCOMPARE(U.Px(100, 150), Hintergrund); // painted out inside the hole
        QCOMPARE(U.Px(150, 15), Schatten);     // no arc in the upper half
        // The automatic centre text is 150 / 300 = 50,0 %, in bold at 47 pixels.
        QVERIFY(U.MitteZeigt("50,0 %", 47));
        // The caption: 40 pixels high, centred, its top at y = 300.
        const QImage Caption = U.Vorlage(40, 0, "Verfügbarkeit", false);
        // The empty template ensures a caption that draws nothing cannot pass.
        QVERIFY(Caption != U.Vorlage(40, 0, "", false));
        // From two rows below the outer circle (150 + 135 + 2 = 287) to the last row, the image
        // must match the template exactly.
        QVERIFY(U.Gleich(Caption, QRect(0, 287, 300, 73)));
    }

    void colour_data() {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<double>("Max");
        QTest::addColumn<int>("Schwenk");
        QTest::addColumn<TColor>("Farbe");
        QTest::addColumn<QString>("Mitte");
        // With the default borders 60 and 30 the colour follows the whole-degree sweep: 60 % of
        // 360 = 216 is still yellow and 217 is green; 30 % = 108 is yellow and 107 is red.
        QTest::newRow("60 % is 216 degrees, yellow")
            << 180.0 << 300.0 << 216 << clYellow << "60,0 %";
        // 181.25 / 300 * 360 = 217.5 gives 217, and 89.6 / 300 * 360 = 107.52 gives 107: the sweep
        // drops its fraction.
        QTest::newRow("217 degrees is green") << 181.25 << 300.0 << 217 << clLime << "60,4 %";
        QTest::newRow("30 % is 108 degrees, yellow")
            << 90.0 << 300.0 << 108 << clYellow << "30,0 %";
        QTest::newRow("107 degrees is red") << 89.6 << 300.0 << 107 << clRed << "29,9 %";
        // 60.27 % sweeps 216.97, kept as 216, so the ring stays yellow although the text reads
        // 60,3 %.
        QTest::newRow("60.27 % is yellow") << 60.27 << 100.0 << 216 << clYellow << "60,3 %";
        // 1203 / 2000 is 60.15 %, shown as 60,2 %, while the sweep of 216.54 is kept as 216.
        QTest::newRow("1203 of 2000 reads 60.15 %")
            << 1203.0 << 2000.0 << 216 << clYellow << "60,2 %";
        QTest::newRow("full") << 300.0 << 300.0 << 360 << clLime << "100,0 %";
        // The sweep is capped at 360, but the text is not.
        QTest::newRow("above max") << 450.0 << 300.0 << 360 << clLime << "150,0 %";
        // Negative values sweep the other way, -72 degrees for -20 %, and are red.
        QTest::newRow("negative value") << -60.0 << 300.0 << -72 << clRed << "-20,0 %";
    }
    void colour() {
        QFETCH(double, Wert);
        QFETCH(double, Max);
        QFETCH(int, Schwenk);
        QFETCH(TColor, Farbe);
        QFETCH(QString, Mitte);
        TUmgebung U;
        U.Ring->SetMaxValue(Max);
        U.Ring->SetValue(Wert);
        QCOMPARE(U.Ring->Masse().Schwenk, Schwenk);
        U.Ring->PaintImage();
        QCOMPARE(U.Ring->Color(), Farbe);
        QCOMPARE(U.Ring->CaptionCenter(), Mitte);
        // The seed point at 6 o'clock, inside the ring, carries the sector colour.
        QCOMPARE(U.Px(150, 279), Farbe);
        QVERIFY(U.MitteZeigt(Mitte, 47));
        // The sector covers its share of the ring area, about pi (R² - r²)
        // times |a| / 360.
        const double Flaeche = M_PI * (135.0 * 135 - 68.0 * 68) * std::abs(Schwenk) / 360;
        const int F = qRound(U.Ring->Image().devicePixelRatio());
        // Anzahl counts device pixels, so dividing by F squared gives logical pixels; the band
        // from 0.9 to 1.05 allows for edge pixels.
        const double Anteil = U.Anzahl(Farbe) / double(F * F) / Flaeche;
        QVERIFY2(Anteil > 0.9 && Anteil < 1.05, qPrintable(QString::number(Anteil)));
    }

    void nothingFilledWithoutSweep_data() {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<double>("Max");
        // A zero value, or a zero, negative or NaN maximum, all give sweep 0, red and 0,0 %,
        // without a single red pixel.
        QTest::newRow("value 0") << 0.0 << 300.0;
        QTest::newRow("max 0") << 10.0 << 0.0;
        QTest::newRow("max negative") << 10.0 << -300.0;
        QTest::newRow("max NaN") << 10.0 << NaN;
    }
    void nothingFilledWithoutSweep() {
        QFETCH(double, Wert);
        QFETCH(double, Max);
        TUmgebung U;
        U.Ring->SetMaxValue(Max);
        U.Ring->SetValue(Wert);
        U.Ring->PaintImage();
        QCOMPARE(U.Ring->Masse().Schwenk, 0);
        QCOMPARE(U.Ring->Color(), clRed);
        QCOMPARE(U.Ring->CaptionCenter(), QString("0,0 %"));
        QCOMPARE(U.Anzahl(clRed), 0);
        QCOMPARE(U.Px(150, 279), clBlack); // the seed lies on the radial edge
        // Both circles are closed: black at 3, 9 and 12 o'clock.
        QCOMPARE(U.Px(150, 15), clBlack);
        // x = 15 and x = 284 lie on the outer circle, and x = 82 (150 - 68) lies on the inner one.
        QCOMPARE(U.Px(15, 150), clBlack);
        QCOMPARE(U.Px(284, 150), clBlack);
        QCOMPARE(U.Px(82, 150), clBlack);
        // The whole ring shows the shade.
        QCOMPARE(U.Px(150, 40), TColor(0xD3CBC3));
    }

    void negativeSweepIsAsWideAsThePositive() {
        TUmgebung Positiv, Negativ;
        for (TUmgebung* U : {&Positiv, &Negativ}) {
            U->Ring->SetAutoColor(false);
            U->Ring->SetColor(clBlue);
            // +100 and -100 of 300 sweep 120 degrees in opposite directions.
            U->Ring->SetValue(U == &Positiv ? 100 : -100);
            U->Ring->PaintImage();
        }
        const int Plus = Positiv.Anzahl(clBlue), Minus = Negativ.Anzahl(clBlue);
        QVERIFY(Plus > 1000);
        // The two fills differ by less than 2 %.
        QVERIFY(std::abs(Plus - Minus) < Plus / 50);
        QCOMPARE(Negativ.Px(150, 279), clBlue);
        // Points 100 right and left of the centre and 70 below it lie inside the negative sector,
        // which is also centred on 6 o'clock and reaches 60 degrees to each side.
        QCOMPARE(Negativ.Px(250, 220), clBlue); // 120 degrees to both sides
        QCOMPARE(Negativ.Px(50, 220), clBlue);
        QCOMPARE(Negativ.Px(150, 40), TColor(0xD3CBC3));
    }

    void centreFontOf62AtInnerRadius90() {
        TUmgebung U;
        // At 396 wide the inner radius is 90, the centre font 62 and the caption font 54.
        U.Ring->resize(396, 480);
        const TRingMasse M = U.Ring->Masse();
        QCOMPARE(M.Innen, 90);
        QCOMPARE(M.MitteSchrift, 62);
        QCOMPARE(M.CaptionSchrift, 54);
        // 45.333 * 3 = 135.999 of 300 is 45.333 %, shown as 45,3 %.
        U.Ring->SetValue(45.333 * 3);
        U.Ring->PaintImage();
        QCOMPARE(U.Ring->CaptionCenter(), QString("45,3 %"));
        QVERIFY(U.MitteZeigt("45,3 %", 62));
        // A font one pixel larger must not match, so the size is exact.
        QVERIFY(!U.MitteZeigt("45,3 %", 63));
    }

    // The caption sits below the ring's square as long as its cell fits
    // the control; on a shorter control it rises just enough to end at the
    // control's last row.
    void captionKeepsItsDescenders_data() {
        QTest::addColumn<int>("Breite");
        QTest::addColumn<int>("Zugabe"); // rows beyond width + cell height
        QTest::addColumn<QString>("Text");
        // Zugabe is the number of rows beyond width plus caption cell height; a negative value
        // means the control is that many rows too short.
        QTest::newRow("room to spare") << 300 << 14 << "Verfügbarkeit";
        QTest::newRow("exactly fits") << 119 << 0 << "Verfügbarkeit";
        QTest::newRow("one row short") << 119 << -1 << "Geschwindigkeit";
        QTest::newRow("five rows short") << 200 << -5 << "Qualität";
    }
    void captionKeepsItsDescenders() {
        QFETCH(int, Breite);
        QFETCH(int, Zugabe);
        QFETCH(QString, Text);
        TUmgebung U;
        U.Ring->resize(Breite, Breite);
        // The caption font is read at a square size and reused after the height changes; the
        // control is then made exactly tall enough, plus Zugabe.
        const int Schrift = U.Ring->Masse().CaptionSchrift;
        const int Zelle = U.Metrik(Schrift).height();
        U.Ring->resize(Breite, Breite + Zelle + Zugabe);
        U.Ring->SetCaption(Text);
        U.Ring->SetValue(100);
        U.Ring->PaintImage();
        // The caption's top stays at the width when there is room and rises by the shortage
        // otherwise; width 200 with -5 gives a top at 195.
        const int Oben = Breite + std::min(Zugabe, 0);
        const TRingMasse M = U.Ring->Masse();
        // From two rows below the outer circle to the last row, so the ring itself is excluded.
        const QRect UnterDemRing(0, M.Mitte + M.Aussen + 2, Breite,
                                 U.Ring->height() - (M.Mitte + M.Aussen + 2));
        QVERIFY(U.Gleich(U.CaptionVorlage(Schrift, Text, Oben), UnterDemRing));
        // One row lower must not match, so the top row is exact.
        QVERIFY(!U.Gleich(U.CaptionVorlage(Schrift, Text, Oben + 1), UnterDemRing));
    }

    // The window's rings: 119 x 134, a caption cell that would end below
    // the control at y = 119. It ends on the last row, and the tails of the
    // g's are there, below the baseline.
    void windowRingCaptionEndsOnItsLastRow_data() {
        QTest::addColumn<QString>("Text");
        QTest::newRow("Verfügbarkeit") << "Verfügbarkeit";
        QTest::newRow("Geschwindigkeit") << "Geschwindigkeit";
    }
    void windowRingCaptionEndsOnItsLastRow() {
        QFETCH(QString, Text);
        TUmgebung U;
        // The window's ring size; the check below ensures the caption cell does not fit under the
        // 119-pixel square.
        U.Ring->resize(119, 134);
        U.Ring->SetCaption(Text);
        U.Ring->PaintImage();
        const QFontMetrics Metrik = U.Metrik(U.Ring->Masse().CaptionSchrift);
        QVERIFY2(119 + Metrik.height() > 134, "the cell fits: this case shows nothing");
        // The cell is moved up so that it ends on row 133.
        const int Oben = 134 - Metrik.height();
        // Rows 116 to 133, the control's last 18 rows.
        QVERIFY(U.Gleich(U.CaptionVorlage(U.Ring->Masse().CaptionSchrift, Text, Oben),
                         QRect(0, 116, 119, 18)));
        // First row below the baseline; pixels drawn there are descenders, which must not be cut
        // off.
        const int UnterDerGrundlinie = Oben + Metrik.ascent() + 1;
        QVERIFY(UnterDerGrundlinie < 134);
        QVERIFY(U.Gezeichnet(UnterDerGrundlinie) > 0);
    }

    void shadeWrapsBelowZero_data() {
        QTest::addColumn<TColor>("Eltern");
        QTest::addColumn<TColor>("Schatten");
        // The shade subtracts 5 from each component modulo 256: 0 gives 251 (0xFB), 3 gives 254,
        // 100 gives 95 and 200 gives 195, while white's 255 gives 250 (0xFA).
        QTest::newRow("black") << clBlack << TColor(0xFBFBFB);
        QTest::newRow("one component 3") << RGBToColor(3, 100, 200) << RGBToColor(254, 95, 195);
        QTest::newRow("white") << clWhite << TColor(0xFAFAFA);
    }
    void shadeWrapsBelowZero() {
        QFETCH(TColor, Eltern);
        QFETCH(TColor, Schatten);
        TUmgebung U(Eltern);
        U.Ring->SetValue(150);
        U.Ring->PaintImage();
        QCOMPARE(U.Px(150, 40), Schatten);
        // The hole and the corner keep the parent's colour.
        QCOMPARE(U.Px(150, 90), Eltern);
        QCOMPARE(U.Px(2, 2), Eltern);
    }

    void switchesOff_data() {
        QTest::addColumn<TColor>("Farbe");
        QTest::addColumn<QString>("Mitte");
        QTest::newRow("blue, own text") << clBlue << "VF";
        QTest::newRow("black, empty text") << clBlack << "";
    }
    void switchesOff() {
        QFETCH(TColor, Farbe);
        QFETCH(QString, Mitte);
        TUmgebung U;
        // With both automatic modes off, the set colour and text survive PaintImage; 200 of 300
        // would otherwise be green and 66,7 %.
        U.Ring->SetAutoColor(false);
        U.Ring->SetAutoCaptionCenter(false);
        U.Ring->SetColor(Farbe);
        U.Ring->SetCaptionCenter(Mitte);
        U.Ring->SetValue(200);
        U.Ring->PaintImage();
        QCOMPARE(U.Ring->Color(), Farbe);
        QCOMPARE(U.Ring->CaptionCenter(), Mitte);
        QCOMPARE(U.Px(150, 279), Farbe);
        QVERIFY(U.MitteZeigt(Mitte, 47));
        // An empty centre text leaves the centre in the parent colour.
        if (Mitte.isEmpty())
            QCOMPARE(U.Px(150, 150), Hintergrund);
    }

    // The baseline's mark: every pixel it changes is black and lies on one
    // of the two rays where the baseline's sector ends, between the inner
    // and the outer circle, and each ray changes pixels along its length.
    void baselineMarkAtItsAngle_data() {
        QTest::addColumn<double>("Anteil");
        QTest::addColumn<double>("HalberWinkel");
        // The share is applied as Anteil * 500 of 500. The half angle is Anteil * 180, capped at
        // 180 and taken by magnitude for a negative share.
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("0.25") << 0.25 << 45.0;
        QTest::newRow("0.5") << 0.5 << 90.0;
        QTest::newRow("1") << 1.0 << 180.0;
        QTest::newRow("above 1") << 1.7 << 180.0;
        QTest::newRow("negative") << -0.25 << 45.0;
    }
    void baselineMarkAtItsAngle() {
        QFETCH(double, Anteil);
        QFETCH(double, HalberWinkel);
        TUmgebung U;
        // 40 % of the ring: the marks cross the sector, the shade or both.
        U.Ring->SetValue(120);
        // copy() keeps a separate image for each state.
        const QImage Ohne = U.Ring->PaintImage().copy();
        U.Ring->SetVergleich(Anteil * 500, 500);
        const QImage Mit = U.Ring->PaintImage().copy();
        const TRingMasse M = U.Ring->Masse();
        const int F = qRound(Mit.devicePixelRatio());
        // Rays at -90 degrees plus and minus the half angle, with y pointing up, so -90 is 6
        // o'clock and the rays are symmetric around it.
        const double Winkel[] = {(-90.0 - HalberWinkel) * M_PI / 180,
                                 (-90.0 + HalberWinkel) * M_PI / 180};
        int AufStrahl[2] = {0, 0};
        for (int Y = 0; Y < Mit.height(); ++Y)
            for (int X = 0; X < Mit.width(); ++X) {
                if (Mit.pixel(X, Y) == Ohne.pixel(X, Y))
                    continue;
                QCOMPARE(RgbToColor(Mit.pixel(X, Y)), clBlack);
                // Pixel centre in logical units relative to the ring centre, with Dy growing
                // upwards.
                const double Dx = (X + 0.5) / F - M.Mitte, Dy = M.Mitte - (Y + 0.5) / F;
                const double Radius = std::hypot(Dx, Dy);
                // A changed pixel must lie between the circles, with 1.5 pixels of slack for line
                // width and anti-aliasing.
                QVERIFY2(Radius >= M.Innen - 1.5 && Radius <= M.Aussen + 1.5,
                         qPrintable(QString("Radius %1 bei %2,%3").arg(Radius).arg(X).arg(Y)));
                bool Getroffen = false;
                for (int S = 0; S < 2; ++S) {
                    // Distance from the ray through the centre at that angle.
                    const double Abstand =
                        std::fabs(Dx * std::sin(Winkel[S]) - Dy * std::cos(Winkel[S]));
                    // Entlang is the projection onto the ray; requiring it to be positive excludes
                    // the opposite ray through the centre.
                    const double Entlang = Dx * std::cos(Winkel[S]) + Dy * std::sin(Winkel[S]);
                    if (Abstand <= 1.5 && Entlang > 0) {
                        ++AufStrahl[S];
                        Getroffen = true;
                    }
                }
                QVERIFY2(Getroffen, qPrintable(QString("Pixel %1,%2 abseits").arg(X).arg(Y)));
            }
        // Where the two ends coincide the mark is drawn twice on one ray.
        const int Mindestens = (M.Aussen - M.Innen) / 2 * F;
        QVERIFY2(AufStrahl[0] >= Mindestens && AufStrahl[1] >= Mindestens,
                 qPrintable(QString("%1 und %2 Pixel").arg(AufStrahl[0]).arg(AufStrahl[1])));

        U.Ring->VergleichAufheben();
        // Dropping the baseline restores the image exactly.
        QCOMPARE(U.Ring->PaintImage(), Ohne);
    }

    void baselineText() {
        TUmgebung U;
        QCOMPARE(U.Ring->VergleichText(), QString());
        U.Ring->SetMaxValue(900);
        U.Ring->SetValue(620);
        U.Ring->SetVergleich(520, 900);
        // 620 / 900 = 68,9 % against 520 / 900 = 57,8 %; 68.89 - 57.78 gives 11,1 percentage
        // points.
        QCOMPARE(U.Ring->VergleichText(), QString("Vergleich: 57,8 % (+11,1 Pp)"));
        U.Ring->SetVergleich(620, 0);
        // A baseline maximum of 0 reads 0,0 %, so the difference is the full 68,9.
        QCOMPARE(U.Ring->VergleichText(), QString("Vergleich: 0,0 % (+68,9 Pp)"));
    }

    void colourSetWhileAutoColorIsOnIsOverwritten() {
        TUmgebung U;
        U.Ring->SetValue(200);
        // With AutoColor on, a set colour holds only until the next PaintImage, which picks green
        // for 200 of 300.
        U.Ring->SetColor(clBlue);
        QCOMPARE(U.Ring->Color(), clBlue);
        U.Ring->PaintImage();
        QCOMPARE(U.Ring->Color(), clLime);
        QCOMPARE(U.Anzahl(clBlue), 0);
    }

    void settersStoreAndNeverRepaint() {
        TUmgebung U;
        U.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&U.Eltern));
        // Waits for the first paint and drains pending events, so the count taken before the
        // setters is stable.
        QTRY_VERIFY(U.Ring->Zeichnungen > 0);
        QCoreApplication::processEvents();
        const int Vorher = U.Ring->Zeichnungen;
        // NaN is stored as given.
        U.Ring->SetValue(NaN);
        QVERIFY(std::isnan(U.Ring->Value()));
        U.Ring->SetMaxValue(NaN);
        QVERIFY(std::isnan(U.Ring->MaxValue()));
        U.Ring->SetValue(12);
        U.Ring->SetMaxValue(40);
        U.Ring->SetColor(clAqua);
        U.Ring->SetGoodBorder(80);
        U.Ring->SetBadBorder(10);
        U.Ring->SetAutoColor(false);
        U.Ring->SetAutoCaptionCenter(false);
        U.Ring->SetCaption("OEE");
        U.Ring->SetCaptionCenter("x");
        QTest::qWait(20);
        // None of the setters caused a paint; only the explicit update() does, exactly once.
        QCOMPARE(U.Ring->Zeichnungen, Vorher);
        QCOMPARE(U.Ring->Value(), 12.0);
        QCOMPARE(U.Ring->MaxValue(), 40.0);
        QCOMPARE(U.Ring->Color(), clAqua);
        QCOMPARE(U.Ring->GoodBorder(), 80);
        QCOMPARE(U.Ring->BadBorder(), 10);
        QCOMPARE(U.Ring->Caption(), QString("OEE"));
        QCOMPARE(U.Ring->CaptionCenter(), QString("x"));
        U.Ring->update();
        QTRY_COMPARE(U.Ring->Zeichnungen, Vorher + 1);
    }

    void clickAnywhereRaisesOnRingClick_data() {
        QTest::addColumn<QPoint>("Punkt");
        QTest::newRow("centre") << QPoint(150, 150);
        // Corners outside the circle and the caption area also count, so any point on the control
        // is a ring click.
        QTest::newRow("corner outside the circle") << QPoint(1, 1);
        QTest::newRow("caption area") << QPoint(150, 340);
    }
    void clickAnywhereRaisesOnRingClick() {
        QFETCH(QPoint, Punkt);
        TUmgebung U;
        QStringList Folge;
        U.Ring->SetOnClick([&](QObject*) { Folge << "Click"; });
        U.Ring->SetOnRingClick([&](QObject* Sender) {
            QCOMPARE(Sender, U.Ring);
            Folge << "RingClick";
        });
        U.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&U.Eltern));
        QTest::mouseClick(U.Ring, Qt::LeftButton, {}, Punkt);
        // OnClick runs before OnRingClick.
        QCOMPARE(Folge, (QStringList{"Click", "RingClick"}));
    }

    void clickHandlerErrorGoesToTheReport() {
        TUmgebung U;
        // The exception's message reaches the hook instead of escaping the click, and the second
        // click shows that the ring still reacts.
        U.Ring->SetOnRingClick([](QObject*) { throw EZeroDivide("Ringfehler."); });
        U.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&U.Eltern));
        QTest::mouseClick(U.Ring, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseClick(U.Ring, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(Meldungen, (QStringList{"Ringfehler.", "Ringfehler."}));
    }

    // No crash, no hang, nothing outside the image.
    void badInput_data() {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<double>("Max");
        QTest::addColumn<QSize>("Groesse");
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<QString>("Mitte");
        QTest::addColumn<TColor>("Farbe");
        const QSize Normal(119, 134);
        // 20000 copies of one non-ASCII letter.
        const QString Lang(20000, QChar(0x00DC));
        // An empty expected text means only the " %" suffix is checked.
        QTest::newRow("NaN value") << NaN << 300.0 << Normal << "a"
                                   << "NaN" << clRed;
        QTest::newRow("+inf value") << Inf << 300.0 << Normal << "a"
                                    << "INF" << clLime;
        QTest::newRow("-inf value") << -Inf << 300.0 << Normal << "a"
                                    << "-INF" << clRed;
        QTest::newRow("huge value") << 1e300 << 300.0 << Normal << "a"
                                    << "" << clLime;
        QTest::newRow("huge negative value") << -1e300 << 300.0 << Normal << "a"
                                             << "" << clRed;
        QTest::newRow("max +inf") << 10.0 << Inf << Normal << "a"
                                  << "0,0 %" << clRed;
        // Infinity over infinity is NaN, so that row reads NaN and is red.
        QTest::newRow("both infinite") << Inf << Inf << Normal << "a"
                                       << "NaN" << clRed;
        // 10 / 1e-300 gives a percentage of about 1e303, which is green.
        QTest::newRow("max tiny") << 10.0 << 1e-300 << Normal << "a"
                                  << "" << clLime;
        // Zero and tiny sizes still compute 10 / 300 = 3,3 % and 200 / 300 = 66,7 %.
        QTest::newRow("width 0") << 10.0 << 300.0 << QSize(0, 134) << "a"
                                 << "3,3 %" << clRed;
        QTest::newRow("height 0") << 10.0 << 300.0 << QSize(119, 0) << "a"
                                  << "3,3 %" << clRed;
        QTest::newRow("1 x 1") << 200.0 << 300.0 << QSize(1, 1) << "a"
                               << "66,7 %" << clLime;
        QTest::newRow("2 x 2") << 200.0 << 300.0 << QSize(2, 2) << "a"
                               << "66,7 %" << clLime;
        QTest::newRow("5 x 1") << 200.0 << 300.0 << QSize(5, 1) << "a"
                               << "66,7 %" << clLime;
        QTest::newRow("long caption") << 200.0 << 300.0 << Normal << Lang << "66,7 %" << clLime;
        QTest::newRow("empty caption") << 200.0 << 300.0 << Normal << ""
                                       << "66,7 %" << clLime;
    }
    void badInput() {
        QFETCH(double, Wert);
        QFETCH(double, Max);
        QFETCH(QSize, Groesse);
        QFETCH(QString, Caption);
        QFETCH(QString, Mitte);
        QFETCH(TColor, Farbe);
        TUmgebung U;
        U.Ring->resize(Groesse);
        U.Ring->SetMaxValue(Max);
        U.Ring->SetValue(Wert);
        U.Ring->SetCaption(Caption);
        U.Ring->PaintImage();
        // grab() draws through the widget's paint path as well as PaintImage.
        U.Ring->grab();
        QCOMPARE(U.Ring->Color(), Farbe);
        // The sweep stays at most 360 for every row.
        QVERIFY(U.Ring->Masse().Schwenk <= 360);
        if (!Mitte.isEmpty())
            QCOMPARE(U.Ring->CaptionCenter(), Mitte);
        else
            QVERIFY(U.Ring->CaptionCenter().endsWith(" %"));
        U.Ring->SetAutoCaptionCenter(false);
        // The caption, even all 20000 letters, is then also drawn as the centre text.
        U.Ring->SetCaptionCenter(Caption);
        U.Ring->PaintImage();
        // No row may end in a shown message.
        QVERIFY(Meldungen.isEmpty());
    }

private:
    // Texts collected by the message hook set up in init.
    QStringList Meldungen;
};

QTEST_MAIN(TstRing)
#include "tst_ring.moc"

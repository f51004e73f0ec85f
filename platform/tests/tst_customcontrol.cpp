/*
 * Tests TCustomControl on a real widget tree. TProbe counts the Paint and Click calls the base
 * makes and records what it sees. TFixture puts the probe at 10,10, sized 50 x 20, inside a 200 x
 * 100 parent whose window colour is Elternfarbe. The tests check that the image handed to Paint is
 * the client area inside the border, scaled by the device pixel ratio and cleared to the parent's
 * colour. They also check that pointer positions arrive in client coordinates, and that exceptions
 * from handlers or Paint reach the message hook that init installs and cleanup removes.
 */
#include "platform/CustomControl.h"
#include "platform/MessageBox.h"
#include "rtl/Errors.h"

#include <QToolTip>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Window colour of the fixture's parent. Unpainted pixels must show it, so it has to differ from
// clRed and clYellow, which the probe draws.
constexpr TColor Elternfarbe = 0x3366CC;

// A control that records what the base hands to Paint() and Click().
class TProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

    // Number of Paint calls; each test compares it with how many paints a step should cause.
    int Zeichnungen = 0;
    int Klicks = 0;
    QPoint KlickPunkt;
    // Stays clNone until a paint reads the canvas, so a test can tell whether anything was read at
    // all.
    TColor ErsterPixel = clNone;
    // Optional extra drawing, or a throw, run at the end of each Paint.
    std::function<void()> BeimZeichnen;

protected:
    void Paint() override {
        ++Zeichnungen;
        // Read before anything is drawn, so it shows what the canvas held when Paint began, not
        // the red line of this paint.
        ErsterPixel = Canvas().Pixels(0, 0);
        // Marks the top row, so that the next paint must erase it.
        Canvas().Pen.Width = 0;
        Canvas().Pen.Color = clRed;
        Canvas().MoveTo(0, 0);
        // Runs from x 0 to the canvas width on row 0. everyPaintStartsInTheParentsColour expects
        // this to fill exactly Dpr device rows.
        Canvas().LineTo(Canvas().Width(), 0);
        if (BeimZeichnen)
            BeimZeichnen();
    }
    void Click() override {
        // The base Click comes first; clickGivesClientCoordinates counts the OnClick handler's
        // call alongside Klicks.
        TCustomControl::Click();
        ++Klicks;
        // Taken inside Click, so it is the position the base reports for this click, in client
        // coordinates.
        KlickPunkt = PointerPos();
    }
};

// Eltern is declared before Probe, so the parent exists when Probe{&Eltern} is built and outlives
// the probe on destruction.
class TFixture {
public:
    TFixture() {
        QPalette Palette = Eltern.palette();
        // ParentColor() is expected to read this palette entry back as Elternfarbe.
        Palette.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(Elternfarbe)));
        Eltern.setPalette(Palette);
        Eltern.resize(200, 100);
        // Every client size and point in the data rows below derives from this 50 x 20 size.
        Probe.setGeometry(10, 10, 50, 20);
    }
    QWidget Eltern;
    TProbe Probe{&Eltern};
};

// X and Y are device pixels of the image; the result is converted to TColor so it compares
// directly with clRed and Elternfarbe.
TColor Farbe(const QImage& B, int X, int Y) {
    return RgbToColor(B.pixel(X, Y));
}

} // namespace

// The base of the chart controls on a real widget tree.
class TstCustomControl : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with an empty list, and messages are collected here instead of being shown
    // in a box.
    void init() {
        Meldungen.clear();
        SetShowMessageHook([this](const QString& Text) { Meldungen << Text; });
    }
    void cleanup() { SetShowMessageHook({}); }

    // A new control takes its owner as Qt parent and starts with no border.
    void ownerBecomesParent() {
        TFixture F;
        QCOMPARE(F.Probe.parentWidget(), &F.Eltern);
        QCOMPARE(F.Probe.ParentColor(), Elternfarbe);
        QCOMPARE(F.Probe.BorderStyle(), bsNone);
        QCOMPARE(F.Probe.BorderWidth(), 0);
    }

    // Under QT_SCALE_FACTOR=2 the tests below run on doubled pixels.
    void ratioFollowsTheScreen() {
        TFixture F;
        // Only under scale factor 2 is the ratio known in advance; otherwise only the image's
        // ratio is checked against it.
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2")
            QCOMPARE(F.Probe.devicePixelRatioF(), 2.0);
        F.Probe.PaintImage();
        QCOMPARE(F.Probe.Image().devicePixelRatio(), F.Probe.devicePixelRatioF());
    }

    // With bsSingle, each side loses a 1-pixel frame plus the border width. For width 1 that gives
    // 50 − 2·(1+1) = 46 by 20 − 4 = 16. For width 30 the size would be negative, and the expected
    // result is 0 x 0.
    void imageIsTheClientArea_data() {
        QTest::addColumn<int>("Stil");
        QTest::addColumn<int>("Breite");
        QTest::addColumn<QSize>("Client");
        QTest::newRow("no border") << int(bsNone) << 0 << QSize(50, 20);
        // The border width only widens a frame; without one it takes no room.
        QTest::newRow("border width 1, no frame") << int(bsNone) << 1 << QSize(50, 20);
        QTest::newRow("single") << int(bsSingle) << 0 << QSize(48, 18);
        QTest::newRow("single, border width 1") << int(bsSingle) << 1 << QSize(46, 16);
        QTest::newRow("border larger than the control") << int(bsSingle) << 30 << QSize(0, 0);
    }
    void imageIsTheClientArea() {
        QFETCH(int, Stil);
        QFETCH(int, Breite);
        QFETCH(QSize, Client);
        TFixture F;
        F.Probe.SetBorderStyle(static_cast<TBorderStyle>(Stil));
        F.Probe.SetBorderWidth(Breite);
        F.Probe.PaintImage();
        const qreal Dpr = F.Probe.devicePixelRatioF();
        // The image is in device pixels, while the canvas reports logical ones.
        QCOMPARE(F.Probe.Image().size(), Client * Dpr);
        QCOMPARE(F.Probe.Canvas().Width(), Client.width());
        QCOMPARE(F.Probe.Canvas().Height(), Client.height());
        // One PaintImage gives exactly one Paint.
        QCOMPARE(F.Probe.Zeichnungen, 1);
    }

    // The image keeps nothing from the last paint: it starts in the parent's
    // colour, and a one-pixel line covers exactly one logical row.
    void everyPaintStartsInTheParentsColour() {
        TFixture F;
        const QImage& Bild = F.Probe.PaintImage();
        QCOMPARE(F.Probe.ErsterPixel, Elternfarbe);
        // Rounded to an int so it can bound the row loop below; at ratio 2 the line covers device
        // rows 0 and 1.
        const int Dpr = qRound(F.Probe.devicePixelRatioF());
        for (int Y = 0; Y < Dpr; ++Y)
            QCOMPARE(Farbe(Bild, 7, Y), clRed);
        // Row Dpr is the first device row below the logical row 0, so it must still hold the
        // parent's colour.
        QCOMPARE(Farbe(Bild, 7, Dpr), Elternfarbe);
        F.Probe.PaintImage();
        // The red line from the first paint is gone before the second Paint reads pixel 0,0.
        QCOMPARE(F.Probe.ErsterPixel, Elternfarbe);
        QCOMPARE(F.Probe.Zeichnungen, 2);
    }

    // With a single frame and border width 1, the client area starts at logical 2,2 and is 46 x
    // 16. The yellow fill covers it from client row 1 down, which leaves the red row 0 visible.
    void grabShowsTheImageInsideTheBorder() {
        TFixture F;
        F.Probe.SetBorderStyle(bsSingle);
        F.Probe.SetBorderWidth(1);
        F.Probe.BeimZeichnen = [&F] {
            F.Probe.Canvas().Brush.Color = clYellow;
            F.Probe.Canvas().FillRect(0, 1, 46, 16);
        };
        const QImage Bild = F.Probe.grab().toImage();
        const qreal Dpr = Bild.devicePixelRatio();
        // Samples at half-pixel logical positions, so floor(X·Dpr) always lands inside that
        // logical pixel at any ratio.
        auto Bei = [&](double X, double Y) {
            return Farbe(Bild, int(std::floor(X * Dpr)), int(std::floor(Y * Dpr)));
        };
        // Logical 2.5 is client 0.5, which is on the red row 0.
        QCOMPARE(Bei(2.5, 2.5), clRed);        // client row 0
        QCOMPARE(Bei(10.5, 10.5), clYellow);   // inside the client area
        QCOMPARE(Bei(1.5, 10.5), Elternfarbe); // border width
        // The client area spans x 2 to 47, so logical 48 lies in the right-hand border width.
        QCOMPARE(Bei(48.5, 10.5), Elternfarbe);
        // The frame line's colour is not fixed here, only that it is neither the parent's colour
        // nor the client fill.
        QVERIFY(Bei(0.5, 10.5) != Elternfarbe); // the frame line
        QVERIFY(Bei(0.5, 10.5) != clYellow);
        // grab paints the control once.
        QCOMPARE(F.Probe.Zeichnungen, 1);
    }

    void paintEventCallsPaint() {
        TFixture F;
        F.Eltern.show();
        // Exposing the window has already caused at least one paint, so the count is read only
        // after that.
        QVERIFY(QTest::qWaitForWindowExposed(&F.Eltern));
        const int Vorher = F.Probe.Zeichnungen;
        QVERIFY(Vorher >= 1);
        // repaint() paints synchronously, so the count rises by exactly one with no waiting.
        F.Probe.repaint();
        QCOMPARE(F.Probe.Zeichnungen, Vorher + 1);
    }

    void clickGivesClientCoordinates_data() {
        QTest::addColumn<int>("Stil");
        QTest::addColumn<int>("Breite");
        QTest::addColumn<QPoint>("Client");
        QTest::newRow("no border") << int(bsNone) << 0 << QPoint(12, 7);
        // Widget point 12,7 minus the 1-pixel frame and the 1-pixel border width gives client
        // point 10,5.
        QTest::newRow("single, border width 1") << int(bsSingle) << 1 << QPoint(10, 5);
    }
    void clickGivesClientCoordinates() {
        QFETCH(int, Stil);
        QFETCH(int, Breite);
        QFETCH(QPoint, Client);
        TFixture F;
        F.Probe.SetBorderStyle(static_cast<TBorderStyle>(Stil));
        F.Probe.SetBorderWidth(Breite);
        int Gewoehnlich = 0;
        F.Probe.SetOnClick([&](QObject* Sender) {
            // The handler receives the control itself as sender.
            QCOMPARE(Sender, &F.Probe);
            ++Gewoehnlich;
        });
        F.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F.Eltern));
        QTest::mouseClick(&F.Probe, Qt::LeftButton, {}, QPoint(12, 7));
        QCOMPARE(F.Probe.Klicks, 1);
        QCOMPARE(Gewoehnlich, 1);
        QCOMPARE(F.Probe.KlickPunkt, Client);
    }

    void onlyACompletedLeftClickCounts() {
        TFixture F;
        F.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F.Eltern));
        // A right click does not count.
        QTest::mouseClick(&F.Probe, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mousePress(&F.Probe, Qt::LeftButton, {}, QPoint(5, 5));
        // A release at x 80, outside the 50-pixel-wide control, does not complete the left press.
        QTest::mouseRelease(&F.Probe, Qt::LeftButton, {}, QPoint(80, 5));
        QCOMPARE(F.Probe.Klicks, 0);
        QTest::mouseRelease(&F.Probe, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(F.Probe.Klicks, 0); // a release without its press
        // 49,19 is the last pixel inside the 50 x 20 control, so this click counts.
        QTest::mouseClick(&F.Probe, Qt::LeftButton, {}, QPoint(49, 19));
        QCOMPARE(F.Probe.Klicks, 1);
    }

    // Each throwing handler call yields one message, in order. Two clicks give two messages, and
    // the enter event gives the third.
    void handlerErrorsGoToTheReport() {
        TFixture F;
        F.Probe.SetOnClick([](QObject*) { throw EConvertError("Klickfehler."); });
        F.Probe.SetOnMouseEnter([](QObject*) { throw EOverflow("Eintrittsfehler."); });
        F.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F.Eltern));
        QTest::mouseClick(&F.Probe, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(&F.Probe, Qt::LeftButton, {}, QPoint(5, 5));
        // Sent directly with a local position of 3,4 instead of moving the mouse.
        QEnterEvent Eintritt(QPointF(3, 4), QPointF(13, 14), QPointF(13, 14));
        QCoreApplication::sendEvent(&F.Probe, &Eintritt);
        QCOMPARE(Meldungen, (QStringList{"Klickfehler.", "Klickfehler.", "Eintrittsfehler."}));
    }

    // bsSingle with border width 0 offsets by the 1-pixel frame only.
    void mouseEnterGivesTheClientPosition() {
        TFixture F;
        F.Probe.SetBorderStyle(bsSingle);
        QList<QPoint> Positionen;
        F.Probe.SetOnMouseEnter([&](QObject* Sender) {
            QCOMPARE(Sender, &F.Probe);
            Positionen << F.Probe.PointerPos();
        });
        QEnterEvent Eintritt(QPointF(30.7, 8.2), QPointF(40, 18), QPointF(40, 18));
        QCoreApplication::sendEvent(&F.Probe, &Eintritt);
        // The fraction is dropped, not rounded: 30.7 becomes 30, less 1 for the frame, so 29; 8.2
        // becomes 8, less 1, so 7.
        QCOMPARE(Positionen, QList<QPoint>{QPoint(29, 7)});
    }

    // Hint() keeps the text as set. The Qt tooltip is set only while ShowHint is on, and it shows
    // CR LF as one line break.
    void hintShowsCrLfAsLineBreaks() {
        TFixture F;
        F.Probe.SetHint("Nutzung\r\nzweite Zeile");
        QCOMPARE(F.Probe.toolTip(), QString()); // ShowHint is off
        F.Probe.SetShowHint(true);
        QCOMPARE(F.Probe.Hint(), QString("Nutzung\r\nzweite Zeile"));
        QCOMPARE(F.Probe.toolTip(), QString("Nutzung\nzweite Zeile"));
        F.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F.Eltern));
        // A ToolTip help event is sent directly at widget point 5,5 instead of hovering.
        QHelpEvent Frage(QEvent::ToolTip, QPoint(5, 5), F.Probe.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&F.Probe, &Frage);
        // Waits, since the tooltip may not be visible straight after the event.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("Nutzung\nzweite Zeile"));
        QToolTip::hideText();
        F.Probe.SetShowHint(false);
        QCOMPARE(F.Probe.toolTip(), QString());
    }

    void hintThatLooksLikeMarkupStaysText() {
        TFixture F;
        F.Probe.SetShowHint(true);
        F.Probe.SetHint("<b>a</b>\r\nb");
        // Angle brackets in the hint are escaped, while the line break is markup, so the tooltip
        // text is markup that shows the hint literally.
        QVERIFY(F.Probe.toolTip().contains("&lt;b&gt;a&lt;/b&gt;"));
        QVERIFY(F.Probe.toolTip().contains("<br"));
    }

    // An exception thrown in Paint is not reported during the grab but later from the event loop,
    // which QTRY_COMPARE waits for.
    void paintErrorIsReportedAfterThePaint() {
        TFixture F;
        F.Probe.BeimZeichnen = [] { throw EInvalidOp("Zeichenfehler."); };
        F.Probe.grab();
        QVERIFY(Meldungen.isEmpty());
        QTRY_COMPARE(Meldungen, QStringList{"Zeichenfehler."});
    }

    void emptyControlsPaintNothing_data() {
        QTest::addColumn<QSize>("Groesse");
        QTest::newRow("0 x 0") << QSize(0, 0);
        QTest::newRow("1 x 0") << QSize(1, 0);
        QTest::newRow("0 x 1") << QSize(0, 1);
        QTest::newRow("1 x 1") << QSize(1, 1);
    }
    // The frame alone takes 2 pixels per axis, so with bsSingle even 1 x 1 leaves no client area
    // and no image. Without a border, only a size with a zero side gives a null image.
    void emptyControlsPaintNothing() {
        QFETCH(QSize, Groesse);
        TFixture F;
        F.Probe.resize(Groesse);
        F.Probe.SetBorderStyle(bsSingle);
        F.Probe.PaintImage();
        QVERIFY(F.Probe.Image().isNull());
        QCOMPARE(F.Probe.ErsterPixel, clNone);
        F.Probe.SetBorderStyle(bsNone);
        F.Probe.PaintImage();
        QCOMPARE(F.Probe.Image().isNull(), Groesse.isEmpty());
        F.Probe.grab();
        QVERIFY(F.Probe.Zeichnungen >= 2);
    }

private:
    // Message texts collected by the hook set in init.
    QStringList Meldungen;
};

QTEST_MAIN(TstCustomControl)
#include "tst_customcontrol.moc"

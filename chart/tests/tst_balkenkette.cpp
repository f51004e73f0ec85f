/*
 * Qt Test cases for TBalkenKette and its TBalken bars. Each case builds a TUmgebung, adds bars,
 * and renders either through PaintImage or by showing the parent. It then checks BalkenRect,
 * pixels, hints, click callbacks and the messages reported during the case. init routes shown
 * messages into Meldungen and cleanup removes that route. Several cases rely on bars being found
 * by pointer only after a paint has given them rectangles.
 */
#include "chart/BalkenKetteUnit.h"
#include "platform/MessageBox.h"
#include "rtl/Errors.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr TColor Hintergrund = 0xC8C0B8;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Counts the paints that reach the chain.
class TZaehlKette : public TBalkenKette {
public:
    using TBalkenKette::TBalkenKette;
    // Counts the Paint calls, so that cases can tell whether anything painted.
    int Zeichnungen = 0;

protected:
    void Paint() override {
        ++Zeichnungen;
        TBalkenKette::Paint();
    }
};

// A chain of 300 x 100 without border on a parent of known colour, so that
// client and widget coordinates agree and one value unit is one pixel.
class TUmgebung {
public:
    TUmgebung() {
        QPalette Palette = Eltern.palette();
        Palette.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(Hintergrund)));
        Eltern.setPalette(Palette);
        // 400 x 200 leaves room for the chain when it is moved to (50, 50) in
        // pointerMovingInTriggersTheHint.
        Eltern.resize(400, 200);
        Kette = new TZaehlKette(&Eltern);
        Kette->SetBorderStyle(bsNone);
        Kette->SetBorderWidth(0);
    }
    // With width 300 and MaxValue 300, bar a spans 100 columns from 0 and bar b spans 50 columns
    // from 100. Border styles are set after adding because AddBalken gives each bar bsNone.
    void ZweiBalken(TBorderStyle Stil, TKind Art = bk_Bar) {
        Kette->SetKindOf(Art);
        Kette->AddBalken(100, clYellow, "a");
        Kette->AddBalken(50, clAqua, "b");
        Kette->BalkenListe()[0]->SetBorderStyle(Stil);
        Kette->BalkenListe()[1]->SetBorderStyle(Stil);
    }
    // The colour of a logical pixel; clNone unless its whole block of
    // image pixels has that one colour (the drawing is crisp).
    TColor Px(int X, int Y) const {
        const QImage& Bild = Kette->Image();
        // F is 2 on a doubled screen: logical (10, 5) checks the image block from (20, 10) to (21,
        // 11).
        const int F = qRound(Bild.devicePixelRatio());
        const QRgb Erster = Bild.pixel(X * F, Y * F);
        for (int Dy = 0; Dy < F; ++Dy)
            for (int Dx = 0; Dx < F; ++Dx)
                if (Bild.pixel(X * F + Dx, Y * F + Dy) != Erster)
                    return clNone;
        return RgbToColor(Erster);
    }
    void Betreten(QPoint P) {
        // This is a synthetic enter at P in chain coordinates; the pointer itself does not move.
        QEnterEvent Eintritt(P, Kette->mapTo(&Eltern, P), Kette->mapToGlobal(P));
        QCoreApplication::sendEvent(Kette, &Eintritt);
    }
    void Klicken(QPoint P) {
        // Press, then release at the same point. sendEvent delivers synchronously, so the click
        // handlers have run when Klicken returns.
        QMouseEvent Druck(QEvent::MouseButtonPress, P, Kette->mapToGlobal(P), Qt::LeftButton,
                          Qt::LeftButton, {});
        QCoreApplication::sendEvent(Kette, &Druck);
        QMouseEvent Los(QEvent::MouseButtonRelease, P, Kette->mapToGlobal(P), Qt::LeftButton,
                        Qt::NoButton, {});
        QCoreApplication::sendEvent(Kette, &Los);
    }
    // A canvas over an image like the chain's, in the chain's font and text
    // colour, filled with Grund.
    QImage Vorlage(TColor Grund) const {
        // Same size and pixel ratio as the chain's image, so Gleich can compare block for block.
        QImage Bild(Kette->Image().size(), QImage::Format_RGB32);
        Bild.setDevicePixelRatio(Kette->Image().devicePixelRatio());
        Bild.fill(ColorToRgb(Grund));
        return Bild;
    }
    void TextAuf(QImage& Bild, TColor Pinsel, QPoint P, const QString& Text) const {
        TCanvas C(Bild);
        C.SetFont(Kette->font());
        C.FontColor = QColorToColor(Kette->palette().color(QPalette::WindowText));
        // Pinsel is the text background, the colour expected behind the caption.
        C.Brush.Color = Pinsel;
        C.TextOut(P.x(), P.y(), Text);
    }
    // Image pixels of the logical rectangle R agree in both images.
    static bool Gleich(const QImage& A, const QImage& B, const QRect& R) {
        const int F = qRound(A.devicePixelRatio());
        // QRect's right() and bottom() are inclusive, hence the + 1 before scaling by F.
        for (int Y = R.top() * F; Y < (R.bottom() + 1) * F; ++Y)
            for (int X = R.left() * F; X < (R.right() + 1) * F; ++X)
                if (A.pixel(X, Y) != B.pixel(X, Y))
                    return false;
        return true;
    }

    QWidget Eltern;
    TZaehlKette* Kette = nullptr;
};

using TAufrufe = QList<QPair<QObject*, int>>;

} // namespace

class TstBalkenKette : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Each case starts with no messages; the hook collects every shown message so it can be
        // compared.
        Meldungen.clear();
        SetShowMessageHook([this](const QString& Text) { Meldungen << Text; });
    }
    void cleanup() { SetShowMessageHook({}); }

    // A baseline's end: a dotted black line in one column of the common
    // scale, nothing else changed; outside the chain no line at all.
    void baselineLine_data() {
        // One unit is one pixel, so Ende truncates to its column: 222.7 gives 222 and 299.9 gives
        // 299. Columns run from 0 to 299, so 300.0 and -0.5 lie outside and give -1, as NaN does;
        // -0.5 does not become column 0.
        QTest::addColumn<double>("Ende");
        QTest::addColumn<int>("Spalte");
        QTest::newRow("inside the first bar") << 60.0 << 60;
        QTest::newRow("where the bars end") << 150.0 << 150;
        QTest::newRow("beyond the bars") << 222.7 << 222;
        QTest::newRow("left edge") << 0.0 << 0;
        QTest::newRow("last column") << 299.9 << 299;
        QTest::newRow("right of the chain") << 300.0 << -1;
        QTest::newRow("left of the chain") << -0.5 << -1;
        QTest::newRow("NaN") << NaN << -1;
    }
    void baselineLine() {
        QFETCH(double, Ende);
        QFETCH(int, Spalte);
        TUmgebung U;
        U.ZweiBalken(bsNone);
        // copy() takes a deep snapshot, so later paints cannot alter the reference.
        const QImage Ohne = U.Kette->PaintImage().copy();
        U.Kette->SetVergleichEnde(Ende);
        QCOMPARE(U.Kette->VergleichSpalte(), Spalte);
        const QImage Mit = U.Kette->PaintImage().copy();
        const int F = qRound(Mit.devicePixelRatio());
        QSet<int> Zeilen;
        for (int Y = 0; Y < Mit.height(); ++Y)
            for (int X = 0; X < Mit.width(); ++X) {
                if (Mit.pixel(X, Y) == Ohne.pixel(X, Y))
                    continue;
                // X / F maps an image column back to its logical one, so every changed pixel must
                // lie in that single column.
                QCOMPARE(X / F, Spalte);
                QCOMPARE(RgbToColor(Mit.pixel(X, Y)), clBlack);
                Zeilen.insert(Y / F);
            }
        if (Spalte < 0) {
            QVERIFY(Zeilen.isEmpty());
        } else {
            // Dotted: about every other row, never two neighbours.
            QVERIFY2(Zeilen.size() >= U.Kette->height() / 2 - 3,
                     qPrintable(QString::number(Zeilen.size())));
            for (int Zeile : Zeilen)
                QVERIFY(!Zeilen.contains(Zeile + 1));
        }
        // Removing the baseline must restore the image exactly.
        U.Kette->VergleichAufheben();
        QCOMPARE(U.Kette->PaintImage(), Ohne);
    }

    void creationValues() {
        QWidget Eltern;
        QFont Schrift = Eltern.font();
        // An unusual pixel size on the parent, checked further down, shows that the chain takes
        // over its parent's font.
        Schrift.setPixelSize(17);
        Eltern.setFont(Schrift);
        TBalkenKette Kette(&Eltern);
        QCOMPARE(Kette.parentWidget(), &Eltern);
        QCOMPARE(Kette.geometry(), QRect(0, 0, 300, 100));
        QVERIFY(Kette.isVisibleTo(&Eltern));
        QCOMPARE(Kette.BorderStyle(), bsSingle);
        QCOMPARE(Kette.BorderWidth(), 1);
        QCOMPARE(Kette.MinValue(), 0.0);
        QCOMPARE(Kette.MaxValue(), 300.0);
        QCOMPARE(Kette.KindOf(), bk_Bar);
        QCOMPARE(Kette.Caption(), QString());
        QCOMPARE(Kette.Transparent(), false);
        QVERIFY(!Kette.OnBalkenClick());
        QCOMPARE(Kette.BalkenListe().Count(), 0);
        QCOMPARE(Kette.Hint(), QString());
        QCOMPARE(Kette.ShowHint(), true);
        QCOMPARE(Kette.font().pixelSize(), 17);
        // The chain installs an enter handler of its own at creation.
        QVERIFY(Kette.OnMouseEnter());

        // A bar made directly with the chain as owner has an empty BalkenRect before any paint.
        TBalken Balken(&Kette);
        QCOMPARE(Balken.BalkenCaption(), QString());
        QCOMPARE(Balken.BorderStyle(), bsNone);
        QCOMPARE(Balken.Color(), clRed);
        QCOMPARE(Balken.MaxValue(), 100.0);
        QCOMPARE(Balken.StartValue(), 0.0);
        QCOMPARE(Balken.Kette(), &Kette);
        QCOMPARE(Balken.BalkenRect(), TRect());
        QCOMPARE(Balken.Value(), 0.0);
    }

    void publishedProperties() {
        TUmgebung U;
        // This goes through the Qt property system; the enum needs QVariant::fromValue.
        QVERIFY(U.Kette->setProperty("MaxValue", 1024.0));
        QVERIFY(U.Kette->setProperty("Caption", "Kette"));
        QVERIFY(U.Kette->setProperty("KindOf", QVariant::fromValue(bk_Linie)));
        QCOMPARE(U.Kette->MaxValue(), 1024.0);
        QCOMPARE(U.Kette->Caption(), QString("Kette"));
        QCOMPARE(U.Kette->KindOf(), bk_Linie);
        QCOMPARE(U.Kette->property("Font").value<QFont>(), U.Kette->font());
        QCOMPARE(U.Kette->property("ShowHint").toBool(), true);
    }

    void settersStoreAndNeverRepaint() {
        TUmgebung U;
        U.Kette->AddBalken(10);
        U.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&U.Eltern));
        // Wait for the first real paint, then flush pending events, so that Vorher includes every
        // paint the show causes.
        QTRY_VERIFY(U.Kette->Zeichnungen > 0);
        QCoreApplication::processEvents();
        const int Vorher = U.Kette->Zeichnungen;

        // NaN is stored, since a NaN always differs from the held value.
        U.Kette->SetMaxValue(NaN);
        QVERIFY(std::isnan(U.Kette->MaxValue()));
        U.Kette->SetMaxValue(500);
        U.Kette->SetMinValue(NaN);
        QVERIFY(std::isnan(U.Kette->MinValue()));
        U.Kette->SetMinValue(20);
        U.Kette->SetCaption("Kalender");
        U.Kette->SetTransparent(true);
        U.Kette->SetKindOf(bk_Linie);
        TBalken* Balken = U.Kette->BalkenListe()[0];
        Balken->SetValue(NaN);
        QVERIFY(std::isnan(Balken->Value()));
        Balken->SetValue(30);
        Balken->SetColor(clLime);
        Balken->SetBalkenCaption("x");
        Balken->SetBorderStyle(bsSingle);
        Balken->SetStartValue(7);
        Balken->SetMaxValue(NaN);
        QVERIFY(std::isnan(Balken->MaxValue()));
        Balken->SetKette(nullptr);
        QCOMPARE(Balken->Kette(), nullptr);
        Balken->SetKette(U.Kette);
        U.Kette->AddBalken(5, clRed, "y");
        // This gives any repaint queued by a setter or by AddBalken time to arrive; the count must
        // not change.
        QTest::qWait(20);
        QCOMPARE(U.Kette->Zeichnungen, Vorher);

        QCOMPARE(U.Kette->MaxValue(), 500.0);
        QCOMPARE(U.Kette->MinValue(), 20.0);
        QCOMPARE(Balken->Value(), 30.0);
        QCOMPARE(Balken->Color(), clLime);
        QCOMPARE(Balken->StartValue(), 7.0);
    }

    void addBalkenInThreeForms() {
        TUmgebung U;
        U.Kette->SetMinValue(40);
        U.Kette->SetMaxValue(1024);
        // These are the three forms: value, colour and caption; value and colour; value alone,
        // which gives clBlue and an empty caption. Before a paint, each bar takes the chain's
        // MinValue as StartValue and the chain's MaxValue.
        U.Kette->AddBalken(514, clLime, "Gutmenge");
        U.Kette->AddBalken(10, clWhite);
        U.Kette->AddBalken(60);
        const TBalkenListe& Liste = U.Kette->BalkenListe();
        QCOMPARE(Liste.Count(), 3);
        QCOMPARE(Liste.Last(), Liste[2]);
        const QList<TColor> Farben{clLime, clWhite, clBlue};
        const QList<double> Werte{514, 10, 60};
        const QStringList Texte{"Gutmenge", "", ""};
        for (int I = 0; I < 3; ++I) {
            QCOMPARE(Liste[I]->Kette(), U.Kette);
            QCOMPARE(Liste[I]->Color(), Farben[I]);
            QCOMPARE(Liste[I]->Value(), Werte[I]);
            QCOMPARE(Liste[I]->StartValue(), 40.0);
            QCOMPARE(Liste[I]->MaxValue(), 1024.0);
            QCOMPARE(Liste[I]->BalkenCaption(), Texte[I]);
            QCOMPARE(Liste[I]->BorderStyle(), bsNone);
        }
        QCOMPARE(clBlue, TColor(0xFF0000));
    }

    void listRejectsNumbersOutOfRange_data() {
        QTest::addColumn<int>("Nummer");
        QTest::newRow("-1") << -1;
        QTest::newRow("count") << 2;
        QTest::newRow("max") << std::numeric_limits<int>::max();
        QTest::newRow("min") << std::numeric_limits<int>::min();
    }
    void listRejectsNumbersOutOfRange() {
        QFETCH(int, Nummer);
        TUmgebung U;
        U.Kette->AddBalken(1);
        U.Kette->AddBalken(2);
        try {
            // Items throws EListError for -1, for Count itself and at both int limits; the message
            // carries the index in place of %1.
            U.Kette->BalkenListe().Items(Nummer);
            QFAIL("no EListError");
        } catch (const EListError& Fehler) {
            QCOMPARE(
                QString::fromUtf8(Fehler.what()),
                QString::fromUtf8("Listenindex außerhalb des gültigen Bereichs (%1).").arg(Nummer));
        }
    }

    void clearReleasesTheBars() {
        TUmgebung U;
        // Last on an empty list gives nullptr, not an error.
        QCOMPARE(U.Kette->BalkenListe().Last(), nullptr);
        U.Kette->AddBalken(1);
        U.Kette->AddBalken(2);
        QPointer<TBalken> Erster = U.Kette->BalkenListe()[0];
        QPointer<TBalken> Zweiter = U.Kette->BalkenListe()[1];
        // A null bar is not added, so Count stays 2.
        U.Kette->BalkenListe().Add(nullptr);
        QCOMPARE(U.Kette->BalkenListe().Count(), 2);
        // Clear deletes the bars, which the QPointers then see as null.
        U.Kette->BalkenListe().Clear();
        QCOMPARE(U.Kette->BalkenListe().Count(), 0);
        QVERIFY(Erster.isNull() && Zweiter.isNull());
        QCOMPARE(U.Kette->BalkenListe().Last(), nullptr);

        // Add takes ownership of the unique_ptr; deleting the chain deletes the bar still in its
        // list.
        U.Kette->BalkenListe().Add(std::make_unique<TBalken>(U.Kette));
        QPointer<TBalken> Dritter = U.Kette->BalkenListe().Last();
        delete U.Kette;
        QVERIFY(Dritter.isNull());
    }

    void barKindSingleBorder() {
        TUmgebung U;
        U.ZweiBalken(bsSingle);
        U.Kette->PaintImage();
        // A bar's rectangle reaches one past its length: 100 units from 0 give Right 101. Bar b
        // starts at 100, so column 100 lies in both rectangles.
        QCOMPARE(U.Kette->BalkenListe()[0]->BalkenRect(), (TRect{0, 0, 101, 100}));
        QCOMPARE(U.Kette->BalkenListe()[1]->BalkenRect(), (TRect{100, 0, 151, 100}));
        // Bar 0 from (0, 0) to (100, 100), bar 1 from (100, 0) to (150, 100).
        for (const int Y : {0, 99}) {
            QCOMPARE(U.Px(0, Y), clBlack);
            QCOMPARE(U.Px(50, Y), clBlack);
            QCOMPARE(U.Px(149, Y), clBlack);
        }
        // Columns 99 and 100 are both black at mid-height, so the seam between bordered bars is
        // two pixels wide.
        QCOMPARE(U.Px(99, 50), clBlack);
        QCOMPARE(U.Px(100, 50), clBlack);
        QCOMPARE(U.Px(149, 50), clBlack);
        QCOMPARE(U.Px(1, 1), clYellow);
        QCOMPARE(U.Px(98, 98), clYellow);
        QCOMPARE(U.Px(101, 1), clAqua);
        QCOMPARE(U.Px(148, 98), clAqua);
        // With a border the last painted column is 149; without one, barKindNoBorder reaches 150.
        QCOMPARE(U.Px(150, 50), Hintergrund);
        QCOMPARE(U.Px(299, 99), Hintergrund);
    }

    void barKindNoBorder() {
        TUmgebung U;
        U.ZweiBalken(bsNone);
        U.Kette->PaintImage();
        QCOMPARE(U.Kette->BalkenListe()[0]->BalkenRect(), (TRect{0, 0, 101, 100}));
        QCOMPARE(U.Kette->BalkenListe()[1]->BalkenRect(), (TRect{100, 0, 151, 100}));
        QCOMPARE(U.Px(0, 0), clYellow);
        QCOMPARE(U.Px(99, 99), clYellow);
        QCOMPARE(U.Px(100, 0), clAqua); // bar 1, drawn later, covers the shared column
        QCOMPARE(U.Px(150, 99), clAqua);
        QCOMPARE(U.Px(151, 50), Hintergrund);
    }

    void lineKind() {
        TUmgebung U;
        U.ZweiBalken(bsSingle, bk_Linie);
        U.Kette->PaintImage();
        // Lines drop the + 1: bar a spans [0, 100) and bar b spans [100, 150).
        QCOMPARE(U.Kette->BalkenListe()[0]->BalkenRect(), (TRect{0, 0, 100, 100}));
        QCOMPARE(U.Kette->BalkenListe()[1]->BalkenRect(), (TRect{100, 0, 150, 100}));
        for (const int X : {0, 50, 99, 100, 149})
            QCOMPARE(U.Px(X, 99), clBlack); // the solid baseline on row 99
        QCOMPARE(U.Px(150, 99), Hintergrund);
        for (const int X : {0, 100, 150}) { // dotted end markers
            QCOMPARE(U.Px(X, 0), clBlack);
            // Black on rows 0 and 60 and background on rows 1 and 61 make a dotted marker.
            QCOMPARE(U.Px(X, 1), Hintergrund);
            QCOMPARE(U.Px(X, 60), clBlack);
            QCOMPARE(U.Px(X, 61), Hintergrund);
        }
        QCOMPARE(U.Px(50, 20), Hintergrund); // nothing filled
        QCOMPARE(U.Px(151, 98), Hintergrund);
    }

    void lineBarWithoutBorderAndCaptionDrawsNothingButCounts() {
        TUmgebung U;
        U.Kette->SetKindOf(bk_Linie);
        U.Kette->AddBalken(120);
        U.Kette->PaintImage();
        // Every 9th row and 7th column stays background: a borderless line without a caption draws
        // nothing.
        for (int Y = 0; Y < 100; Y += 9)
            for (int X = 0; X < 300; X += 7)
                QCOMPARE(U.Px(X, Y), Hintergrund);
        QCOMPARE(U.Kette->BalkenListe()[0]->BalkenRect(), (TRect{0, 0, 120, 100}));
        U.Betreten(QPoint(60, 50));
        // The hint is the caption, "=", the rounded value and " min."; with an empty caption it
        // starts with "=".
        QCOMPARE(U.Kette->Hint(), QString("=120 min."));
        TAufrufe Aufrufe;
        U.Kette->SetOnBalkenClick([&](QObject* S, int32_t N) { Aufrufe << qMakePair(S, N); });
        U.Klicken(QPoint(60, 50));
        // The undrawn bar is still found: bar 0 is reported with the chain as sender.
        QCOMPARE(Aufrufe, (TAufrufe{{U.Kette, 0}}));
    }

    void sharedColumnRaisesBothBars_data() {
        QTest::addColumn<int>("X");
        QTest::addColumn<QList<int>>("Nummern");
        QTest::addColumn<QString>("Hint");
        QTest::newRow("first bar") << 10 << QList<int>{0} << "a=100 min.";
        // Column 100 lies in both rectangles, so both bars are reported in list order while the
        // hint names the later bar b. Column 151 is bar b's Right and lies outside it.
        QTest::newRow("shared column") << 100 << QList<int>{0, 1} << "b=50 min.";
        QTest::newRow("second bar") << 150 << QList<int>{1} << "b=50 min.";
        QTest::newRow("behind the bars") << 151 << QList<int>{} << "";
    }
    void sharedColumnRaisesBothBars() {
        QFETCH(int, X);
        QFETCH(QList<int>, Nummern);
        QFETCH(QString, Hint);
        TUmgebung U;
        U.ZweiBalken(bsSingle);
        QStringList Folge;
        // The chain's OnClick runs before any bar handler, so Folge starts with "Click".
        U.Kette->SetOnClick([&](QObject*) { Folge << "Click"; });
        U.Kette->SetOnBalkenClick([&](QObject* Sender, int32_t Nummer) {
            QCOMPARE(Sender, U.Kette);
            Folge << QString::number(Nummer);
        });
        U.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&U.Eltern));
        QTRY_VERIFY(U.Kette->Zeichnungen > 0);
        QTest::mouseClick(U.Kette, Qt::LeftButton, {}, QPoint(X, 50));
        QStringList Erwartet{"Click"};
        for (const int N : Nummern)
            Erwartet << QString::number(N);
        QCOMPARE(Folge, Erwartet);
        U.Betreten(QPoint(X, 50));
        QCOMPARE(U.Kette->Hint(), Hint);
        QCOMPARE(U.Kette->toolTip(), Hint);
    }

    // The owner's hint lasts until the pointer next enters.
    void enteringReplacesTheOwnersHint() {
        TUmgebung U;
        U.ZweiBalken(bsSingle);
        U.Kette->PaintImage();
        U.Kette->SetHint("vom Besitzer");
        // Entering at column 250, past both bars, sets an empty hint in place of the owner's.
        U.Betreten(QPoint(250, 50));
        QCOMPARE(U.Kette->Hint(), QString());
        QCOMPARE(U.Kette->toolTip(), QString());
    }

    void pointerMovingInTriggersTheHint() {
        TUmgebung U;
        U.ZweiBalken(bsSingle);
        U.Kette->move(50, 50);
        U.Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&U.Eltern));
        QTRY_VERIFY(U.Kette->Zeichnungen > 0);
        // First a move outside the chain, then a move to parent point (170, 70), which is chain
        // point (120, 20) inside bar b. QTRY_COMPARE waits for the hint to follow.
        QTest::mouseMove(&U.Eltern, QPoint(10, 10));
        QTest::mouseMove(&U.Eltern, QPoint(50 + 120, 50 + 20));
        QTRY_COMPARE(U.Kette->Hint(), QString("b=50 min."));
    }

    void hintRounding_data() {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<double>("Max");
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<QString>("Hint");
        // Values are rounded to whole minutes: 0.4 gives 0, 59.6 gives 60 and 523.7 gives 524.
        QTest::newRow("0.4") << 0.4 << 300.0 << "x"
                             << "x=0 min.";
        QTest::newRow("59.6") << 59.6 << 300.0 << "x"
                              << "x=60 min.";
        QTest::newRow("523.7") << 523.7 << 1024.0 << "Nutzung"
                               << "Nutzung=524 min.";
        QTest::newRow("empty caption") << 12.0 << 300.0 << ""
                                       << "=12 min.";
    }
    void hintRounding() {
        QFETCH(double, Wert);
        QFETCH(double, Max);
        QFETCH(QString, Caption);
        QFETCH(QString, Hint);
        TUmgebung U;
        U.Kette->SetMaxValue(Max);
        U.Kette->AddBalken(Wert, clLime, Caption);
        U.Kette->PaintImage();
        U.Betreten(QPoint(0, 50));
        QCOMPARE(U.Kette->Hint(), Hint);
    }

    // Thresholds from the measured caption width Tw: with pixel length
    // t = trunc(W * Value / MaxValue) = Value, the caption shows from
    // t = Tw + Ab and not at t = Tw + Ab - 1.
    void captionFit_data() {
        QTest::addColumn<int>("Art");
        QTest::addColumn<int>("Stil");
        QTest::addColumn<int>("Ab");
        QTest::newRow("bar, single") << int(bk_Bar) << int(bsSingle) << 4;
        QTest::newRow("bar, none") << int(bk_Bar) << int(bsNone) << 0;
        QTest::newRow("line, single") << int(bk_Linie) << int(bsSingle) << 5;
        QTest::newRow("line, none") << int(bk_Linie) << int(bsNone) << 1;
    }
    void captionFit() {
        QFETCH(int, Art);
        QFETCH(int, Stil);
        QFETCH(int, Ab);
        TUmgebung U;
        const QString Text = "Störung";
        U.Kette->SetKindOf(static_cast<TKind>(Art));
        U.Kette->PaintImage();
        const int Tw = U.Kette->Canvas().TextWidth(Text);
        QVERIFY(Tw > 10);
        for (const int T : {Tw + Ab - 1, Tw + Ab}) {
            U.Kette->BalkenListe().Clear();
            // With width and MaxValue both 300, T + 0.5 units give trunc(T + 0.5) = T pixels.
            U.Kette->AddBalken(T + 0.5, clYellow, Text);
            U.Kette->BalkenListe()[0]->SetBorderStyle(static_cast<TBorderStyle>(Stil));
            const QImage Mit = U.Kette->PaintImage().copy();
            U.Kette->BalkenListe()[0]->SetBalkenCaption(QString());
            const QImage Ohne = U.Kette->PaintImage().copy();
            // The caption changes the image only at T = Tw + Ab: a bordered bar needs Tw + 4
            // pixels, a borderless line Tw + 1.
            QCOMPARE(Mit != Ohne, T == Tw + Ab);
        }
    }

    void captionPositionInABar() {
        TUmgebung U;
        const QString Text = "Rüsten";
        U.Kette->AddBalken(100, clYellow, Text);
        U.Kette->BalkenListe()[0]->SetBorderStyle(bsSingle);
        U.Kette->PaintImage();
        QImage Vorlage = U.Vorlage(clYellow);
        const int Tw = U.Kette->Canvas().TextWidth(Text), Th = U.Kette->Canvas().TextHeight(Text);
        // The caption is centred on bar a's rectangle, 101 wide and 100 high: x = (101 - Tw) / 2
        // and y = (100 - Th) / 2, on yellow.
        U.TextAuf(Vorlage, clYellow, QPoint((101 - Tw) / 2, (100 - Th) / 2), Text);
        // The text must show in the template, or the comparison below would pass without testing
        // anything.
        QVERIFY(Vorlage != U.Vorlage(clYellow));
        QVERIFY(TUmgebung::Gleich(U.Kette->Image(), Vorlage, QRect(1, 1, 98, 98)));
    }

    void captionPositionOverALine() {
        TUmgebung U;
        const QString Text = "Verluste";
        U.Kette->SetKindOf(bk_Linie);
        U.Kette->AddBalken(100, clBlack, Text);
        U.Kette->BalkenListe()[0]->SetBorderStyle(bsSingle);
        U.Kette->PaintImage();
        QImage Vorlage = U.Vorlage(Hintergrund);
        const int Tw = U.Kette->Canvas().TextWidth(Text);
        const int Lh = U.Kette->Canvas().LineHeight();
        // Over a line the caption is centred on width 100 and stands LineHeight + 2 above the
        // bottom, clear of the baseline on row 99.
        U.TextAuf(Vorlage, Hintergrund, QPoint((100 - Tw) / 2, 100 - Lh - 2), Text);
        QVERIFY(Vorlage != U.Vorlage(Hintergrund));
        QVERIFY(TUmgebung::Gleich(U.Kette->Image(), Vorlage, QRect(1, 0, 99, 99)));
    }

    void minValueLeavesRoomForTheCaption() {
        TUmgebung U;
        U.Kette->SetMinValue(100);
        U.Kette->AddBalken(50, clLime);
        U.Kette->AddBalken(20, clRed);
        U.Kette->PaintImage();
        // After a paint the start values add up: bar 0 starts at MinValue 100 and bar 1 at 100 +
        // 50 = 150. Columns 0 to 99 stay background.
        QCOMPARE(U.Kette->BalkenListe()[0]->StartValue(), 100.0);
        QCOMPARE(U.Kette->BalkenListe()[1]->StartValue(), 150.0);
        QCOMPARE(U.Kette->BalkenListe()[0]->BalkenRect(), (TRect{100, 0, 151, 100}));
        QCOMPARE(U.Kette->BalkenListe()[1]->BalkenRect(), (TRect{150, 0, 171, 100}));
        QCOMPARE(U.Px(99, 50), Hintergrund);
        QCOMPARE(U.Px(100, 50), clLime);
    }

    void paintOverwritesStartAndMaxValues() {
        TUmgebung U;
        U.Kette->AddBalken(40);
        U.Kette->AddBalken(60);
        U.Kette->BalkenListe()[1]->SetStartValue(5);
        U.Kette->BalkenListe()[1]->SetMaxValue(7);
        U.Kette->SetMaxValue(600);
        U.Kette->PaintImage();
        // The paint sets the start to the sum before it, 40, and MaxValue to the chain's 600. The
        // rectangle runs from 300 * 40 / 600 = 20 to 20 + 30 + 1 = 51.
        QCOMPARE(U.Kette->BalkenListe()[1]->StartValue(), 40.0);
        QCOMPARE(U.Kette->BalkenListe()[1]->MaxValue(), 600.0);
        QCOMPARE(U.Kette->BalkenListe()[1]->BalkenRect(), (TRect{20, 0, 51, 100}));
    }

    void emptyChainShowsBackgroundAndCaption() {
        TUmgebung U;
        U.Kette->SetCaption("Kalender");
        U.Kette->PaintImage();
        const int Tw = U.Kette->Canvas().TextWidth("Kalender");
        const int Th = U.Kette->Canvas().TextHeight("Kalender");
        QImage Vorlage = U.Vorlage(Hintergrund);
        // With no bars, the chain's caption sits at x = 0, centred vertically, and the whole image
        // must equal the template.
        U.TextAuf(Vorlage, Hintergrund, QPoint(0, (100 - Th) / 2), "Kalender");
        QVERIFY(Vorlage != U.Vorlage(Hintergrund));
        QCOMPARE(U.Kette->Image(), Vorlage);
        QVERIFY(Tw > 0);
    }

    void transparentCaptionKeepsWhatLiesBelow_data() {
        QTest::addColumn<bool>("Transparent");
        QTest::newRow("solid") << false;
        QTest::newRow("transparent") << true;
    }
    void transparentCaptionKeepsWhatLiesBelow() {
        QFETCH(bool, Transparent);
        TUmgebung U;
        U.Kette->SetCaption("Kalenderzeit");
        U.Kette->SetTransparent(Transparent);
        U.Kette->AddBalken(300, clYellow);
        U.Kette->PaintImage();
        const int Tw = U.Kette->Canvas().TextWidth("Kalenderzeit");
        const int Th = U.Kette->Canvas().TextHeight("Kalenderzeit");
        QImage Vorlage = U.Vorlage(clYellow);
        // A solid caption cell shows the parent colour; a transparent one lets the yellow bar show
        // behind the letters.
        U.TextAuf(Vorlage, Transparent ? clYellow : Hintergrund, QPoint(0, (100 - Th) / 2),
                  "Kalenderzeit");
        QVERIFY(TUmgebung::Gleich(U.Kette->Image(), Vorlage, QRect(0, (100 - Th) / 2, Tw, Th)));
    }

    void nothingIsFoundBeforeTheFirstPaint() {
        TUmgebung U; // never shown, never painted
        U.ZweiBalken(bsSingle);
        int Aufrufe = 0;
        U.Kette->SetOnBalkenClick([&](QObject*, int32_t) { ++Aufrufe; });
        // Before any paint no bar has a rectangle, so neither the enter nor the click finds one.
        // Zeichnungen stays 0, so neither event caused a paint.
        U.Betreten(QPoint(10, 50));
        U.Klicken(QPoint(10, 50));
        QCOMPARE(U.Kette->Hint(), QString());
        QCOMPARE(Aufrufe, 0);
        QCOMPARE(U.Kette->Zeichnungen, 0);
        // After a paint the bars are there; a bar added later is not yet.
        U.Kette->PaintImage();
        U.Kette->AddBalken(100, clRed, "neu");
        // Column 10 hits bar a. Column 200 lies where the new bar (150 to 251) would be, but its
        // rectangle comes only with the next paint, so there is one call in all.
        U.Klicken(QPoint(10, 50));
        U.Klicken(QPoint(200, 50));
        QCOMPARE(Aufrufe, 1);
    }

    void handlerMayRefillTheChain() {
        TUmgebung U;
        U.ZweiBalken(bsSingle);
        U.Kette->PaintImage();
        TAufrufe Aufrufe;
        U.Kette->SetOnBalkenClick([&](QObject* S, int32_t N) {
            Aufrufe << qMakePair(S, N);
            U.Kette->BalkenListe().Clear();
            U.Kette->SetOnBalkenClick({});
        });
        // Column 100 hits both bars, but the handler empties the list and removes itself on the
        // first call, so only bar 0 is reported.
        U.Klicken(QPoint(100, 50));
        QCOMPARE(Aufrufe, (TAufrufe{{U.Kette, 0}}));
    }

    void handlerErrorGoesToTheReport() {
        TUmgebung U;
        U.ZweiBalken(bsSingle);
        U.Kette->PaintImage();
        U.Kette->SetOnBalkenClick([](QObject*, int32_t N) {
            throw EConvertError(QString("Balken %1").arg(N).toStdString());
        });
        // A throw from the handler becomes a reported message instead of leaving the click. At
        // column 100 the throw for bar 0 ends that click, so bar 1 is reported only by the click
        // at 120.
        U.Klicken(QPoint(100, 50));
        U.Klicken(QPoint(120, 50));
        QCOMPARE(Meldungen, (QStringList{"Balken 0", "Balken 1"}));
    }

    // Three bars on 300 pixels for 300 units, so every edge is plain integer
    // arithmetic: bar k spans [x0, x0 + t + 1) in bk_Bar and [x0, x0 + t) in
    // bk_Linie, x0 the sum of the lengths before it. The edges below are
    // worked out by hand in 64 bits; only BalkenRect and the canvas are held
    // within +-2^26. Bar 0 is lime "a", bar 1 blue "b", bar 2 red "c"; a bar
    // whose right edge lies left of its start still fills between the two.
    void largeFiguresAddUpExactly_data() {
        QTest::addColumn<int>("Art");
        QTest::addColumn<QList<double>>("Werte");
        QTest::addColumn<QList<qint64>>("Kanten");
        QTest::addColumn<TColor>("Farbe"); // at x = 50
        QTest::addColumn<QString>("Hint"); // entering at x = 50
        QTest::addColumn<QList<int>>("Geklickt");
        // Bar a spans [0, 101). Bar b starts at 100 with -1e9, so Right is 100 - 1e9 + 1 =
        // -999999899. Bar c starts at -999999900 with Right -999999900 + 1e9 + 1 = 101. Pixel 50
        // is red because bar c is drawn last.
        QTest::newRow("set-up -1e9, disruption +1e9")
            << int(bk_Bar) << QList<double>{100, -1e9, 1e9}
            << QList<qint64>{0, 101, 100, -999999899, -999999900, 101} << clRed
            << "c=1000000000 min." << QList<int>{0, 2};
        QTest::newRow("the same as lines")
            << int(bk_Linie) << QList<double>{100, -1e9, 1e9}
            << QList<qint64>{0, 100, 100, -999999900, -999999900, 100} << Hintergrund
            << "c=1000000000 min." << QList<int>{0, 2};
        QTest::newRow("2^31 and back")
            << int(bk_Bar) << QList<double>{2147483648.0, -2147483548.0, 50}
            << QList<qint64>{0, 2147483649, 2147483648, 101, 100, 151} << clLime
            << "a=2147483648 min." << QList<int>{0};
        QTest::newRow("-2^31 and back")
            << int(bk_Bar) << QList<double>{-2147483648.0, 2147483748.0, 10}
            << QList<qint64>{0, -2147483647, -2147483648, 101, 100, 111} << clBlue
            << "b=2147483748 min." << QList<int>{1};
        QTest::newRow("-3e9 and back") << int(bk_Bar) << QList<double>{-3e9, 3e9 + 200, 10}
                                       << QList<qint64>{0, -2999999999, -3000000000, 201, 200, 211}
                                       << clBlue << "b=3000000200 min." << QList<int>{1};
        QTest::newRow("2^40 and back")
            << int(bk_Bar) << QList<double>{1099511627776.0, -1099511627746.0, 5}
            << QList<qint64>{0, 1099511627777, 1099511627776, 31, 30, 36} << clBlue
            << "a=1099511627776 min." << QList<int>{0};
    }
    void largeFiguresAddUpExactly() {
        QFETCH(int, Art);
        QFETCH(QList<double>, Werte);
        QFETCH(QList<qint64>, Kanten);
        QFETCH(TColor, Farbe);
        QFETCH(QString, Hint);
        QFETCH(QList<int>, Geklickt);
        TUmgebung U;
        U.Kette->SetKindOf(TKind(Art));
        U.Kette->AddBalken(Werte[0], clLime, "a");
        U.Kette->AddBalken(Werte[1], clBlue, "b");
        U.Kette->AddBalken(Werte[2], clRed, "c");
        QList<int> Nummern;
        U.Kette->SetOnBalkenClick([&](QObject*, std::int32_t Nummer) { Nummern << Nummer; });
        U.Kette->PaintImage();
        // Expected edges are clamped to +-2^26, the range BalkenRect holds.
        const auto Leinwand = [](qint64 Kante) {
            return int(std::clamp<qint64>(Kante, -(1 << 26), 1 << 26));
        };
        for (int I = 0; I < 3; ++I) {
            const TRect& R = U.Kette->BalkenListe()[I]->BalkenRect();
            QCOMPARE(R.Left, Leinwand(Kanten[2 * I]));
            QCOMPARE(R.Right, Leinwand(Kanten[2 * I + 1]));
        }
        QCOMPARE(U.Px(50, 50), Farbe);
        U.Betreten(QPoint(50, 50));
        QCOMPARE(U.Kette->Hint(), Hint);
        U.Klicken(QPoint(50, 50));
        QCOMPARE(Nummern, Geklickt);
    }

    // No crash, no hang, nothing outside the image; where the result is
    // defined, bar 0's area is checked.
    void badInput_data() {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<double>("Max");
        QTest::addColumn<double>("Min");
        QTest::addColumn<QSize>("Groesse");
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<int>("Links");
        QTest::addColumn<int>("Rechts"); // bk_Bar
        QTest::addColumn<int>("Ende");   // bk_Linie
        const QSize Normal(300, 100);
        const QString Lang(20000, QChar(0x00C4));
        const int G = 1 << 26;
        // G = 2^26 is the clamp bound. A NaN value counts as length 0, so Right is 1 for a bar and
        // 0 for a line; infinite and huge values give +-G.
        QTest::newRow("NaN value") << NaN << 300.0 << 0.0 << Normal << "a" << 0 << 1 << 0;
        QTest::newRow("+inf value") << Inf << 300.0 << 0.0 << Normal << "a" << 0 << G << G;
        QTest::newRow("-inf value") << -Inf << 300.0 << 0.0 << Normal << "a" << 0 << -G << -G;
        QTest::newRow("huge value") << 1e300 << 300.0 << 0.0 << Normal << "a" << 0 << G << G;
        QTest::newRow("negative value")
            << -50.0 << 300.0 << 0.0 << Normal << "a" << 0 << -49 << -50;
        QTest::newRow("zero value") << 0.0 << 300.0 << 0.0 << Normal << "" << 0 << 1 << 0;
        // MaxValue 0, negative or NaN gives an empty rectangle even for a bar, without the + 1;
        // MaxValue +inf gives length 0 with it.
        QTest::newRow("max zero") << 10.0 << 0.0 << 0.0 << Normal << "a" << 0 << 0 << 0;
        QTest::newRow("max negative") << 10.0 << -5.0 << 0.0 << Normal << "a" << 0 << 0 << 0;
        QTest::newRow("max NaN") << 10.0 << NaN << 0.0 << Normal << "a" << 0 << 0 << 0;
        QTest::newRow("max +inf") << 10.0 << Inf << 0.0 << Normal << "a" << 0 << 1 << 0;
        // 10 / 1e-300 exceeds the canvas range and clamps to G.
        QTest::newRow("max tiny") << 10.0 << 1e-300 << 0.0 << Normal << "a" << 0 << G << G;
        // A NaN MinValue starts at 0 and the bar keeps its 10 pixels; -1e300 pushes every edge to
        // -G.
        QTest::newRow("min NaN") << 10.0 << 300.0 << NaN << Normal << "a" << 0 << 11 << 10;
        QTest::newRow("min huge") << 10.0 << 300.0 << -1e300 << Normal << "a" << -G << -G << -G;
        // Width 0 or 1 gives length 0; height 0 keeps the horizontal edges and gives Bottom 0.
        QTest::newRow("width 0") << 10.0 << 300.0 << 0.0 << QSize(0, 100) << "a" << 0 << 1 << 0;
        QTest::newRow("height 0") << 10.0 << 300.0 << 0.0 << QSize(300, 0) << "a" << 0 << 11 << 10;
        QTest::newRow("1 x 1") << 10.0 << 300.0 << 0.0 << QSize(1, 1) << "a" << 0 << 1 << 0;
        QTest::newRow("long caption") << 200.0 << 300.0 << 0.0 << Normal << Lang << 0 << 201 << 200;
        QTest::newRow("caption with line breaks")
            << 200.0 << 300.0 << 0.0 << Normal << "a\r\nb\n\tc" << 0 << 201 << 200;
    }
    void badInput() {
        QFETCH(double, Wert);
        QFETCH(double, Max);
        QFETCH(double, Min);
        QFETCH(QSize, Groesse);
        QFETCH(QString, Caption);
        QFETCH(int, Links);
        QFETCH(int, Rechts);
        QFETCH(int, Ende);
        // Each row runs for both kinds, with a bordered second bar and a bordered chain, unlike
        // TUmgebung's defaults.
        for (const TKind Art : {bk_Bar, bk_Linie}) {
            TUmgebung U;
            U.Kette->resize(Groesse);
            U.Kette->SetKindOf(Art);
            U.Kette->SetMaxValue(Max);
            U.Kette->SetMinValue(Min);
            U.Kette->SetCaption(Caption);
            U.Kette->AddBalken(Wert, clRed, Caption);
            U.Kette->AddBalken(Wert, clBlue, Caption);
            U.Kette->BalkenListe()[1]->SetBorderStyle(bsSingle);
            U.Kette->SetBorderStyle(bsSingle);
            U.Kette->PaintImage();
            // grab() also renders through the widget's own paint path.
            U.Kette->grab();
            const TRect& R = U.Kette->BalkenListe()[0]->BalkenRect();
            QCOMPARE(R.Left, Links);
            QCOMPARE(R.Right, Art == bk_Bar ? Rechts : Ende);
            QCOMPARE(R.Bottom, Groesse.height());
            U.Betreten(QPoint(0, 0));
            U.Klicken(QPoint(0, 0));
        }
        // No row may report a message through the hook.
        QVERIFY(Meldungen.isEmpty());
    }

private:
    QStringList Meldungen;
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TstBalkenKette)
#include "tst_balkenkette.moc"

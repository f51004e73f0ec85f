/*
 * Qt Test cases for TOEEPanel, a widget split into a bar panel above a three-pixel middle strip
 * and a ring panel below it. The bar panel holds seven bar chains and the ring panel four rings,
 * all fed by thirteen figures. Most cases build a shown panel through Fenster and set figures
 * through setters or the Qt property system. They then check geometry, bar and ring contents, the
 * Aktualisiert signal, paint counts from PaintZaehler, or grabbed images. initTestCase runs once
 * before every case and registers the chart's interfaces, which baseline later queries through
 * QAccessible.
 */
#include "chart/DiagrammZugang.h"
#include "chart/OEEPanelUnit.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Counts the paint events a widget receives.
class PaintZaehler : public QObject {
public:
    // Counting starts at construction, so paints that happened earlier are not included; tests
    // create it after the first paints have settled.
    explicit PaintZaehler(QWidget* Ziel) { Ziel->installEventFilter(this); }
    int Anzahl = 0;

protected:
    // Counts Paint events and hands every event on to the base filter, which does not consume it,
    // so the widget still paints normally.
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
        if (Ereignis->type() == QEvent::Paint)
            ++Anzahl;
        return QObject::eventFilter(Objekt, Ereignis);
    }
};

// A shown panel of the given size inside a window, laid out and painted.
struct Fenster {
    // The frame is sized before the panel is created, so the panel sees its owner's size at
    // construction. The geometry is set after show, and the wait for exposure lets layout and the
    // first paint happen before a case reads anything.
    explicit Fenster(int W, int H) {
        Rahmen.resize(W, H);
        Panel = new TOEEPanel(&Rahmen);
        Rahmen.show();
        Panel->setGeometry(0, 0, W, H);
        QVERIFY(QTest::qWaitForWindowExposed(&Rahmen));
    }
    // Declared before Panel; the panel is its child widget and is deleted with it.
    QWidget Rahmen;
    TOEEPanel* Panel = nullptr;
};

QRect Rechteck(int L, int T, int W, int H) {
    return QRect(L, T, W, H);
}

} // namespace

// QtTest runs the private slots in declaration order, so baseline runs before tinyPanels although
// its body is defined last.
class TstOEEPanel : public QObject {
    Q_OBJECT
private slots:
    // The chart's interfaces, as the program registers them.
    void initTestCase() { DiagrammZugangAnmelden(); }

    void constructionDefaults();
    void layout_data();
    void layout();
    void refreshOnlyOnRealChange();
    void autoAktualisierungSwitch();
    void nanAlwaysRefreshes();
    void verlustKetteVisibility_data();
    void verlustKetteVisibility();
    void chainContents();
    void centreTexts();
    void spacerClickReportsSpacerBar();
    void ringClickForwarded();
    void cursorFollowsAtNextResize();
    void foreignControlStaysOnTop();
    void badFiguresDoNotCrash_data();
    void badFiguresDoNotCrash();
    void baseline();
    void tinyPanels_data();
    void tinyPanels();
};

void TstOEEPanel::constructionDefaults() {
    QWidget Besitzer;
    Besitzer.resize(300, 200);
    // The panel takes its owner's size at construction, 300 x 200 here, while a panel without an
    // owner starts at 0 x 0.
    TOEEPanel Panel(&Besitzer);
    QCOMPARE(Panel.size(), QSize(300, 200));
    QVERIFY(Panel.AutoAktualisierung());
    // The default figures form a cascade in which each figure splits into the next ones: 1024 =
    // 964 + 60, 964 = 784 + 180, 784 = 604 + 60 + 120, 604 = 524 + 50 + 30, and 524 = 514 + 10.
    const double Erwartet[] = {1024, 964, 60, 784, 180, 604, 60, 120, 524, 50, 30, 514, 10};
    const char* Namen[] = {"Kalender",        "Auftrag",    "PlanNichtProd",   "Betrieb",
                           "Unterbrechungen", "Produktion", "Stoerungen",      "Ruesten",
                           "Nutzen",          "Stockungen", "Geschwindigkeit", "Gutmenge",
                           "Qualitaet"};
    // The figures are properties in cascade order.
    const QMetaObject* Meta = Panel.metaObject();
    for (int I = 0; I < 13; ++I) {
        const QMetaProperty Eigenschaft = Meta->property(Meta->propertyOffset() + I);
        QCOMPARE(QString(Eigenschaft.name()), QString(Namen[I]));
        QCOMPARE(Eigenschaft.read(&Panel).toDouble(), Erwartet[I]);
    }
    QCOMPARE(Panel.findChild<QWidget*>("BalkenPanel"), Panel.BalkenPanel());
    QCOMPARE(Panel.findChild<QWidget*>("MittePanel"), Panel.MittePanel());
    QCOMPARE(Panel.findChild<QWidget*>("RingPanel"), Panel.RingPanel());
    // With height 200 the middle strip starts at (200 - 3) / 2 = 98, rounded down; the bar panel
    // takes rows 0 to 97 and the ring panel the 98 rows from 101.
    QCOMPARE(Panel.MittePanel()->geometry(), Rechteck(0, 98, 300, 3));
    QCOMPARE(Panel.BalkenPanel()->geometry(), Rechteck(0, 0, 300, 98));
    QCOMPARE(Panel.RingPanel()->geometry(), Rechteck(0, 101, 300, 98));
    QCOMPARE(Panel.VF()->objectName(), QString("VF"));
    QCOMPARE(Panel.OEE()->objectName(), QString("OEE"));

    TOEEPanel OhneBesitzer;
    QCOMPARE(OhneBesitzer.size(), QSize(0, 0));
}

void TstOEEPanel::layout_data() {
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<int>("mitteOben");
    QTest::addColumn<QRect>("ersteKette");
    QTest::addColumn<QList<int>>("kettenOben");
    QTest::addColumn<QRect>("vf");
    QTest::addColumn<QRect>("lf");
    QTest::addColumn<QRect>("qf");
    QTest::addColumn<QRect>("oee");
    // 552 high: (552 - 3) / 2 = 274 rows per half. Chains are 648 - 240 = 408 wide, 120 in from
    // each side, and their tops step by 33; the OEE ring sits below the LF ring.
    QTest::newRow("main window 648x552")
        << QSize(648, 552) << 274 << Rechteck(120, 40, 408, 30)
        << QList<int>{40, 73, 106, 139, 172, 205, 238} << Rechteck(48, 0, 119, 134)
        << Rechteck(261, 0, 119, 134) << Rechteck(476, 0, 119, 134) << Rechteck(261, 134, 119, 134);
    // 400 x 700: the ring panel is 400 x 348, the width decides.
    QTest::newRow("tall 400x700") << QSize(400, 700) << 348 << Rechteck(120, 40, 160, 39)
                                  << QList<int>{40, 83, 126, 169, 212, 255, 298}
                                  << Rechteck(0, 0, 131, 148) << Rechteck(131, 0, 131, 148)
                                  << Rechteck(263, 0, 131, 148) << Rechteck(131, 148, 131, 148);
}

void TstOEEPanel::layout() {
    QFETCH(QSize, groesse);
    QFETCH(int, mitteOben);
    QFETCH(QRect, ersteKette);
    QFETCH(QList<int>, kettenOben);
    QFETCH(QRect, vf);
    QFETCH(QRect, lf);
    QFETCH(QRect, qf);
    QFETCH(QRect, oee);
    Fenster F(groesse.width(), groesse.height());
    TOEEPanel& P = *F.Panel;
    // Both halves have the same height and the strip lies between them, so the ring panel starts 3
    // rows below mitteOben.
    QCOMPARE(P.MittePanel()->geometry(), Rechteck(0, mitteOben, groesse.width(), 3));
    QCOMPARE(P.BalkenPanel()->geometry(), Rechteck(0, 0, groesse.width(), mitteOben));
    QCOMPARE(P.RingPanel()->geometry(), Rechteck(0, mitteOben + 3, groesse.width(), mitteOben));
    QCOMPARE(P.Kette(0)->geometry(), ersteKette);
    // Every chain has chain 0's size and lives on the bar panel; only their tops differ.
    for (int I = 0; I < TOEEPanel::KettenAnzahl; ++I) {
        QCOMPARE(P.Kette(I)->y(), kettenOben.at(I));
        QCOMPARE(P.Kette(I)->size(), ersteKette.size());
        QCOMPARE(P.Kette(I)->parentWidget(), P.BalkenPanel());
    }
    QCOMPARE(P.VF()->geometry(), vf);
    QCOMPARE(P.LF()->geometry(), lf);
    QCOMPARE(P.QF()->geometry(), qf);
    QCOMPARE(P.OEE()->geometry(), oee);
    QCOMPARE(P.OEE()->parentWidget(), P.RingPanel());
}

void TstOEEPanel::refreshOnlyOnRealChange() {
    Fenster F(648, 552);
    TOEEPanel& P = *F.Panel;
    QSignalSpy Refreshes(&P, &TOEEPanel::Aktualisiert);
    // Lets the paints from showing the window finish before the counters start, so they count only
    // what the setters cause.
    QTest::qWait(20);
    PaintZaehler Paints(&P);
    PaintZaehler KettenPaints(P.Kette(0));

    // 1024 is the default Kalender and a null centre text is the default, so neither counts as a
    // change: no signal and no repaint, even after pending events are processed.
    P.SetKalender(1024);
    P.SetMitteVF(QString());
    QCoreApplication::processEvents();
    QCOMPARE(Refreshes.count(), 0);
    QCOMPARE(Paints.Anzahl, 0);

    P.SetKalender(2048);
    // A real change refreshes at once, so the count is 1 right after the setter; the repaint
    // arrives later through the event loop.
    QCOMPARE(Refreshes.count(), 1);
    QTRY_VERIFY(Paints.Anzahl >= 1);
    // The chains show the new scale after the panel's repaint.
    QTRY_VERIFY(KettenPaints.Anzahl >= 1);
    // Chain 0's scale follows Kalender, now 2048.
    QCOMPARE(P.Kette(0)->MaxValue(), 2048.0);
}

void TstOEEPanel::autoAktualisierungSwitch() {
    TOEEPanel P;
    QSignalSpy Refreshes(&P, &TOEEPanel::Aktualisiert);
    // With automatic refresh off the setters only store: chain 0 keeps the default scale 1024 and
    // no signal is emitted.
    P.SetAutoAktualisierung(false);
    P.SetKalender(2000);
    P.SetBetrieb(700);
    P.SetMitteQF("x");
    QCOMPARE(Refreshes.count(), 0);
    QCOMPARE(P.Kette(0)->MaxValue(), 1024.0);
    // Switching it on applies all stored figures in one refresh: Kalender sets chain 0's scale,
    // Betrieb sets the VF ring's maximum, and the QF centre text is taken over.
    P.SetAutoAktualisierung(true);
    QCOMPARE(Refreshes.count(), 1);
    QCOMPARE(P.Kette(0)->MaxValue(), 2000.0);
    QCOMPARE(P.VF()->MaxValue(), 700.0);
    QCOMPARE(P.QF()->CaptionCenter(), QString("x"));
    // Switching on while already on, and then switching off, emit nothing further.
    P.SetAutoAktualisierung(true);
    P.SetAutoAktualisierung(false);
    QCOMPARE(Refreshes.count(), 1);
}

void TstOEEPanel::nanAlwaysRefreshes() {
    TOEEPanel P;
    QSignalSpy Refreshes(&P, &TOEEPanel::Aktualisiert);
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // NaN never compares equal to itself, so setting it twice counts as two changes and refreshes
    // twice.
    P.SetQualitaet(NaN);
    P.SetQualitaet(NaN);
    QCOMPARE(Refreshes.count(), 2);
}

void TstOEEPanel::verlustKetteVisibility_data() {
    QTest::addColumn<double>("qualitaet");
    QTest::addColumn<double>("ruesten");
    QTest::addColumn<bool>("sichtbar");
    // Chain 6 shows the sum of Qualitaet, Geschwindigkeit, Stockungen, Stoerungen and Ruesten. It
    // is hidden when that sum is 0 or negative (-5 + 1 = -4) and shown when it is positive or NaN.
    QTest::newRow("all losses 0") << 0.0 << 0.0 << false;
    QTest::newRow("positive sum") << 0.0 << 1.0 << true;
    QTest::newRow("negative sum") << -5.0 << 1.0 << false;
    QTest::newRow("NaN sum") << std::numeric_limits<double>::quiet_NaN() << 0.0 << true;
}

void TstOEEPanel::verlustKetteVisibility() {
    QFETCH(double, qualitaet);
    QFETCH(double, ruesten);
    QFETCH(bool, sichtbar);
    Fenster F(648, 552);
    TOEEPanel& P = *F.Panel;
    // Refresh is off while the five losses are set, so visibility is judged once, on the final
    // figures.
    P.SetAutoAktualisierung(false);
    P.SetStockungen(0);
    P.SetGeschwindigkeit(0);
    P.SetStoerungen(0);
    P.SetQualitaet(qualitaet);
    P.SetRuesten(ruesten);
    P.SetAutoAktualisierung(true);
    QCOMPARE(P.Kette(6)->isVisible(), sichtbar);
}

void TstOEEPanel::chainContents() {
    TOEEPanel P;
    // One expected bar: chain index, bar index within the chain, caption, value, colour and
    // border.
    struct Erwartet {
        int Kette;
        int Nummer;
        const char* Caption;
        double Wert;
        TColor Farbe;
        TBorderStyle Rand;
    };
    // Chain 6 starts with a borderless spacer bar as long as Gutmenge (514), followed by the
    // losses 10 + 30 + 50 + 60 + 120 = 270.
    const Erwartet Balken[] = {
        {0, 0, "Kalenderzeit", 1024, clAqua, bsSingle},
        {1, 0, "Auftragszeit", 964, clAqua, bsSingle},
        {1, 1, "NichtProd.", 60, clWhite, bsSingle},
        {2, 0, "Betrieb", 784, clAqua, bsSingle},
        {2, 1, "Unterbrechungen", 180, clYellow, bsSingle},
        {3, 0, "Produktion", 604, clLime, bsSingle},
        {3, 1, "Rüsten", 120, clBlue, bsSingle},
        {3, 2, "Störung", 60, clRed, bsSingle},
        {4, 0, "Nutzung", 524, clLime, bsSingle},
        {4, 1, "Geschwindigkeit", 30, clBlue, bsSingle},
        {4, 2, "Stockung", 50, clRed, bsSingle},
        {5, 0, "Gutmenge", 514, clLime, bsSingle},
        {5, 1, "Qualität", 10, clBlue, bsSingle},
        {6, 0, "", 514, clBlue, bsNone},
        {6, 1, "Verluste", 270, clBlack, bsSingle},
    };
    const int Anzahl[] = {1, 2, 2, 3, 3, 2, 2};
    // Every chain is scaled to Kalender (1024), so bars are comparable across chains; only chain 6
    // is of kind bk_Linie.
    for (int K = 0; K < TOEEPanel::KettenAnzahl; ++K) {
        QCOMPARE(P.Kette(K)->BalkenListe().Count(), Anzahl[K]);
        QCOMPARE(P.Kette(K)->MaxValue(), 1024.0);
        QCOMPARE(P.Kette(K)->BorderStyle(), bsNone);
        QCOMPARE(P.Kette(K)->KindOf(), K == 6 ? bk_Linie : bk_Bar);
    }
    for (const Erwartet& E : Balken) {
        const TBalken* B = P.Kette(E.Kette)->BalkenListe()[E.Nummer];
        QCOMPARE(B->BalkenCaption(), QString::fromUtf8(E.Caption));
        QCOMPARE(B->Value(), E.Wert);
        QCOMPARE(B->Color(), E.Farbe);
        QCOMPARE(B->BorderStyle(), E.Rand);
    }
    // Each ring shows a ratio of two cascade figures: VF is 604 of 784 (Produktion of Betrieb), LF
    // 524 of 604, QF 514 of 524, and OEE 514 of 784.
    const struct {
        TRing* Ring;
        const char* Caption;
        double Wert, Max;
    } Ringe[] = {{P.VF(), "Verfügbarkeit", 604, 784},
                 {P.LF(), "Geschwindigkeit", 524, 604},
                 {P.QF(), "Qualität", 514, 524},
                 {P.OEE(), "OEE", 514, 784}};
    for (const auto& R : Ringe) {
        QCOMPARE(R.Ring->Caption(), QString::fromUtf8(R.Caption));
        QCOMPARE(R.Ring->Value(), R.Wert);
        QCOMPARE(R.Ring->MaxValue(), R.Max);
        QVERIFY(R.Ring->AutoCaptionCenter());
    }
    // A refresh keeps the same chains and rings and only replaces the bars.
    TBalkenKette* Erste = P.Kette(0);
    TRing* Vf = P.VF();
    P.SetKalender(2000);
    QCOMPARE(P.Kette(0), Erste);
    QCOMPARE(P.VF(), Vf);
    QCOMPARE(P.Kette(0)->BalkenListe().Count(), 1);
    QCOMPARE(P.Kette(0)->BalkenListe()[0]->Value(), 2000.0);
}

void TstOEEPanel::centreTexts() {
    Fenster F(648, 552);
    TOEEPanel& P = *F.Panel;
    // Setting a centre text turns automatic centre text off for that ring alone, and the text
    // survives a repaint.
    P.SetMitteVF("gut");
    QCOMPARE(P.VF()->CaptionCenter(), QString("gut"));
    QVERIFY(!P.VF()->AutoCaptionCenter());
    QVERIFY(P.LF()->AutoCaptionCenter());
    P.VF()->PaintImage();
    QCOMPARE(P.VF()->CaptionCenter(), QString("gut"));
    // An empty text turns automatic mode back on.
    P.SetMitteVF(QString());
    QVERIFY(P.VF()->AutoCaptionCenter());
    // 604 of 784 with German settings.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    P.VF()->PaintImage();
    QCOMPARE(P.VF()->CaptionCenter(), QString("77,0 %"));
    QLocale::setDefault(QLocale::c());
}

void TstOEEPanel::spacerClickReportsSpacerBar() {
    Fenster F(648, 552);
    TOEEPanel& P = *F.Panel;
    QObject* GemeldeterSender = nullptr;
    int GemeldeteNummer = -1;
    int Aufrufe = 0;
    // The handler receives the clicked bar as Sender and its index within the chain.
    P.SetOnBalkenClick([&](QObject* Sender, int32_t Nummer) {
        GemeldeterSender = Sender;
        GemeldeteNummer = Nummer;
        ++Aufrufe;
    });
    TBalkenKette* Verluste = P.Kette(6);
    // Waits until layout has given the spacer bar more than 10 pixels, so the click at x = 5 lands
    // on it.
    QTRY_VERIFY(Verluste->BalkenListe()[0]->BalkenRect().Right > 10);
    QTest::mouseClick(Verluste, Qt::LeftButton, {}, QPoint(5, Verluste->height() / 2));
    QCOMPARE(Aufrufe, 1);
    QCOMPARE(GemeldeteNummer, 0);
    auto* Balken = qobject_cast<TBalken*>(GemeldeterSender);
    QVERIFY(Balken);
    QCOMPARE(Balken, Verluste->BalkenListe()[0]);
    QVERIFY(Balken->BalkenCaption().isEmpty());
    // The spacer bar's value is Gutmenge.
    QCOMPARE(Balken->Value(), P.Gutmenge());
}

void TstOEEPanel::ringClickForwarded() {
    Fenster F(648, 552);
    TOEEPanel& P = *F.Panel;
    // Unassigned: a click has no effect and does not fail.
    QTest::mouseClick(P.QF(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(P.QF()->cursor().shape(), Qt::ArrowCursor);
    TRing* Geklickt = nullptr;
    P.SetOnRingeClick([&](TRing* Ring) { Geklickt = Ring; });
    QTest::mouseClick(P.QF(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(Geklickt, P.QF());
}

void TstOEEPanel::cursorFollowsAtNextResize() {
    Fenster F(648, 552);
    TOEEPanel& P = *F.Panel;
    // Assigning handlers leaves the cursors unchanged; the pointing-hand cursor appears only after
    // the next resize.
    P.SetOnBalkenClick([](QObject*, int32_t) {});
    P.SetOnRingeClick([](TRing*) {});
    QCOMPARE(P.Kette(0)->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(P.OEE()->cursor().shape(), Qt::ArrowCursor);
    P.resize(640, 552);
    QCOMPARE(P.Kette(0)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(P.Kette(6)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(P.OEE()->cursor().shape(), Qt::PointingHandCursor);
}

void TstOEEPanel::foreignControlStaysOnTop() {
    Fenster F(648, 552);
    TOEEPanel& P = *F.Panel;
    // A child the panel did not create, placed at the lower right over the ring panel's area.
    auto* Knopf = new QPushButton("Berechnen", &P);
    Knopf->setGeometry(496, 480, 120, 62);
    Knopf->show();
    // A resize and a refresh must not put the panel's own children above it.
    P.resize(648, 550);
    P.SetKalender(3000);
    // The button is the topmost child where it lies and still belongs to
    // whoever made it.
    QCOMPARE(P.childAt(QPoint(550, 500)), Knopf);
    // The case deletes the button itself; the refresh after it runs with the button gone.
    delete Knopf;
    P.SetKalender(3001);
}

void TstOEEPanel::badFiguresDoNotCrash_data() {
    QTest::addColumn<double>("wert");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("negative") << -500.0;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("huge") << 1e300;
}

void TstOEEPanel::badFiguresDoNotCrash() {
    QFETCH(double, wert);
    Fenster F(648, 552);
    TOEEPanel& P = *F.Panel;
    const QMetaObject* Meta = P.metaObject();
    // Writes each of the thirteen properties in turn while keeping the earlier ones, and grabs an
    // image after each write, so every intermediate mix gets painted.
    for (int I = 0; I < 13; ++I) {
        Meta->property(Meta->propertyOffset() + I).write(&P, wert);
        const QImage Bild = P.grab().toImage();
        QVERIFY(!Bild.isNull());
    }
}

void TstOEEPanel::tinyPanels_data() {
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("0x0") << QSize(0, 0);
    QTest::newRow("1x1") << QSize(1, 1);
    QTest::newRow("100x50") << QSize(100, 50);
}

void TstOEEPanel::tinyPanels() {
    QFETCH(QSize, groesse);
    QWidget Rahmen;
    Rahmen.resize(200, 200);
    auto* P = new TOEEPanel(&Rahmen);
    Rahmen.show();
    P->resize(groesse.width() + 1, groesse.height() + 1);
    P->resize(groesse);
    QCOMPARE(P->size(), groesse);
    // A panel too small for its margins gives chains and rings of size 0.
    QCOMPARE(P->Kette(0)->width(), 0);
    QVERIFY(P->VF()->width() >= 0);
    // The VF ring gets at most a third of the panel's width and never a negative width.
    QVERIFY(P->VF()->width() <= qMax(0, groesse.width() / 3));
    P->SetKalender(5);
    // Only an empty size may give a null grab.
    QVERIFY(!P->grab().isNull() || groesse.isEmpty());
}

// A baseline reaches every chain and ring; dropped again, the chart is the
// same picture as before it was set.
void TstOEEPanel::baseline() {
    const QLocale Vorher = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The guard restores the previous default locale whenever the function is left, including the
    // early return of a failed check.
    const auto Zurueck = qScopeGuard([&] { QLocale::setDefault(Vorher); });
    Fenster F(648, 552);
    TOEEPanel& P = *F.Panel;
    // The picture without a baseline, compared with the final grab at the end.
    const QImage Ohne = P.grab().toImage();
    QVERIFY(!P.HatVergleich());

    // Starts from the current figures and moves 100 from Produktion into Ruesten, so Betrieb stays
    // 784 while Nutzen and Gutmenge also drop by 100.
    TKaskade V = P.Figuren();
    V.Ruesten = 220;
    V.Produktion = 504;
    V.Nutzen = 424;
    V.Gutmenge = 414;
    P.SetVergleich(V);
    P.SetVergleichZeile("Vergleich: gemerkt 13.12.2026 14:05");
    QVERIFY(P.HatVergleich());
    // Each chain's baseline end is the sum of its baseline bars: chain 3 is 504 + 220 + 60 = 784,
    // and chain 6 is 414 plus all five losses, also 784.
    const double Enden[] = {1024,
                            964 + 60,
                            784 + 180,
                            504 + 220 + 60,
                            424 + 30 + 50,
                            414 + 10,
                            414 + 10 + 50 + 30 + 60 + 220};
    for (int K = 0; K < TOEEPanel::KettenAnzahl; ++K) {
        QVERIFY(P.Kette(K)->HatVergleich());
        QCOMPARE(P.Kette(K)->VergleichEnde(), Enden[K]);
    }
    const TRing* Ringe[] = {P.VF(), P.LF(), P.QF(), P.OEE()};
    // Baseline ratios: VF 504 / 784, LF 424 / 504, QF 414 / 424, OEE 414 / 784.
    const double Werte[][2] = {{504, 784}, {424, 504}, {414, 424}, {414, 784}};
    for (int R = 0; R < 4; ++R) {
        QCOMPARE(Ringe[R]->VergleichValue(), Werte[R][0]);
        QCOMPARE(Ringe[R]->VergleichMaxValue(), Werte[R][1]);
    }
    // VF now 604 of 784 = 77,0 %, the baseline 504 of 784 = 64,3 %.
    QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(P.VF());
    QVERIFY(Zugang);
    // 504 / 784 = 0.6429 reads 64,3 %, and 77,0 - 64,3 gives +12,7 percentage points.
    QCOMPARE(Zugang->text(QAccessible::Description),
             QString("77,0 %, Vergleich: 64,3 % (+12,7 Pp)"));
    // Sending the enter event directly sets the ring's hint without moving a real cursor; the
    // baseline text follows a CRLF.
    QEnterEvent Eintritt(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(P.VF(), &Eintritt);
    QVERIFY(P.VF()->Hint().endsWith("\r\nVergleich: 64,3 % (+12,7 Pp)"));

    auto* Zeile = P.findChild<QLabel*>("VergleichZeile");
    QVERIFY(Zeile && Zeile->isVisible());
    QCOMPARE(Zeile->text(), QString("Vergleich: gemerkt 13.12.2026 14:05"));
    // The label sits above chain 0 and inside the panel.
    QVERIFY(Zeile->geometry().bottom() < P.Kette(0)->y());
    QVERIFY(Zeile->geometry().top() >= 0);
    QVERIFY(P.grab().toImage() != Ohne);

    // Both the baseline and the label text are dropped; after that the grab must equal the first
    // one pixel for pixel.
    P.VergleichAufheben();
    P.SetVergleichZeile(QString());
    QVERIFY(!Zeile->isVisible());
    for (int K = 0; K < TOEEPanel::KettenAnzahl; ++K)
        QVERIFY(!P.Kette(K)->HatVergleich());
    QCOMPARE(Zugang->text(QAccessible::Description), QString("77,0 %"));
    QCOMPARE(P.grab().toImage(), Ohne);
}

QTEST_MAIN(TstOEEPanel)
#include "tst_oeepanel.moc"

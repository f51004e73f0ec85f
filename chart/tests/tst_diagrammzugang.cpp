#include "chart/DiagrammZugang.h"
#include "chart/OEEPanelUnit.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The events the chart announces, as an assistive technology receives them.
struct TEmpfangen {
    QAccessible::Event Art;
    QObject* Objekt;
    QVariant Wert;
};
QList<TEmpfangen> Empfangen;

void Empfaenger(QAccessibleEvent* Ereignis) {
    QVariant Wert;
    if (Ereignis->type() == QAccessible::ValueChanged)
        Wert = static_cast<QAccessibleValueChangeEvent*>(Ereignis)->value();
    Empfangen.append({Ereignis->type(), Ereignis->object(), Wert});
}

// What the platform does when a screen reader starts or ends listening.
void ZuhoererDa(bool Da) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(Da);
}

QAccessibleInterface* Zugang(QObject* Objekt) {
    return QAccessible::queryAccessibleInterface(Objekt);
}

// Names and descriptions of the accessible children of a chain.
QStringList Balken(TBalkenKette* Kette) {
    QStringList Ergebnis;
    QAccessibleInterface* K = Zugang(Kette);
    for (int I = 0; I < K->childCount(); ++I) {
        QAccessibleInterface* B = K->child(I);
        Ergebnis << B->text(QAccessible::Name) + '|' + B->text(QAccessible::Description);
        if (B->parent() != K || K->indexOfChild(B) != I)
            Ergebnis << "falsche Verknüpfung";
    }
    return Ergebnis;
}

// Every object of the tree below an interface: its role and name.
void Sammeln(QAccessibleInterface* Wurzel, QList<QPair<QAccessible::Role, QString>>& Objekte) {
    for (int I = 0; I < Wurzel->childCount(); ++I) {
        QAccessibleInterface* Kind = Wurzel->child(I);
        Objekte.append({Kind->role(), Kind->text(QAccessible::Name)});
        Sammeln(Kind, Objekte);
    }
}

} // namespace

// Found by QCOMPARE through the rectangle's namespace.
char* toString(const TRect& R) {
    return QTest::toString(
        QStringLiteral("(%1, %2, %3, %4)").arg(R.Left).arg(R.Top).arg(R.Right).arg(R.Bottom));
}

// What screen readers see of the chart: rings, visible bars and the panel,
// read through Qt's accessibility interfaces.
class TstDiagrammZugang : public QObject {
    Q_OBJECT
private slots:
    // The chart's interfaces, as the program registers them.
    void initTestCase() { DiagrammZugangAnmelden(); }

    void init() {
        Rahmen = std::make_unique<QWidget>();
        Rahmen->resize(648, 552);
        Panel = new TOEEPanel(Rahmen.get());
        Rahmen->show();
        QVERIFY(QTest::qWaitForWindowExposed(Rahmen.get()));
        Empfangen.clear();
    }
    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        ZuhoererDa(false);
        Rahmen.reset();
    }

    void panel() {
        QAccessibleInterface* P = Zugang(Panel);
        QVERIFY(P);
        QCOMPARE(P->text(QAccessible::Name), QString("OEE-Diagramm"));
        QList<QPair<QAccessible::Role, QString>> Objekte;
        Sammeln(P, Objekte);
        for (const char* Ring : {"Verfügbarkeit", "Geschwindigkeit", "Qualität", "OEE"})
            QVERIFY(Objekte.contains({QAccessible::ProgressBar, QString::fromUtf8(Ring)}));
        QVERIFY(Objekte.contains({QAccessible::Graphic, "Rüsten"}));
        QVERIFY(Objekte.contains({QAccessible::Chart, "Kette 1"}));
        QVERIFY(Objekte.contains({QAccessible::Chart, "Kette 7"}));
        // Seven chains of 1, 2, 2, 3, 3, 2 and 1 visible bars, four rings.
        int Balken = 0, Ringe = 0;
        for (const auto& Objekt : Objekte) {
            Balken += Objekt.first == QAccessible::Graphic;
            Ringe += Objekt.first == QAccessible::ProgressBar;
        }
        QCOMPARE(Balken, 14);
        QCOMPARE(Ringe, 4);
    }

    // The panel's start figures: Betrieb 784, Produktion 604, Nutzen 524,
    // Gutmenge 514.
    void ringe_data() {
        QTest::addColumn<int>("Nummer");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<double>("Prozent");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Hinweis");
        QTest::newRow("VF") << 0 << "Verfügbarkeit" << 604 * 100.0 / 784 << "77,0 %"
                            << "Verfügbarkeit: 77,0 % (Weltklasse: 90,0 %)";
        QTest::newRow("LF") << 1 << "Geschwindigkeit" << 524 * 100.0 / 604 << "86,8 %"
                            << "Geschwindigkeit: 86,8 % (Weltklasse: 95,0 %)";
        QTest::newRow("QF") << 2 << "Qualität" << 514 * 100.0 / 524 << "98,1 %"
                            << "Qualität: 98,1 % (Weltklasse: 99,9 %)";
        QTest::newRow("OEE") << 3 << "OEE" << 514 * 100.0 / 784 << "65,6 %"
                             << "OEE: 65,6 % (Weltklasse: 85,0 %)";
    }
    void ringe() {
        QFETCH(int, Nummer);
        QFETCH(QString, Name);
        QFETCH(double, Prozent);
        QFETCH(QString, Text);
        QFETCH(QString, Hinweis);
        TRing* Ring = std::array{Panel->VF(), Panel->LF(), Panel->QF(), Panel->OEE()}.at(Nummer);
        QAccessibleInterface* R = Zugang(Ring);
        QCOMPARE(R->role(), QAccessible::ProgressBar);
        QCOMPARE(R->text(QAccessible::Name), Name);
        QCOMPARE(R->text(QAccessible::Description), Text);
        QAccessibleValueInterface* Wert = R->valueInterface();
        QVERIFY(Wert);
        QCOMPARE(Wert->currentValue().toDouble(), Prozent);
        QCOMPARE(R->parent()->object(), Panel->RingPanel());

        // The hint appears when the pointer arrives.
        QVERIFY(Ring->Hint().isEmpty());
        const QPointF Punkt(Ring->width() / 2.0, Ring->height() / 2.0);
        QEnterEvent Betreten(Punkt, Ring->mapTo(Rahmen.get(), Punkt), Ring->mapToGlobal(Punkt));
        QApplication::sendEvent(Ring, &Betreten);
        QCOMPARE(Ring->Hint(), Hinweis);
        QCOMPARE(Ring->toolTip(), Hinweis);
    }

    // Only bars that leave a mark are objects; the loss chain's invisible
    // spacer is none, and a bar of length 0 disappears.
    void balken() {
        QCOMPARE(Balken(Panel->Kette(0)), QStringList{"Kalenderzeit|Kalenderzeit=1024 min."});
        QCOMPARE(Balken(Panel->Kette(3)),
                 (QStringList{"Produktion|Produktion=604 min.", "Rüsten|Rüsten=120 min.",
                              "Störung|Störung=60 min."}));
        QCOMPARE(Balken(Panel->Kette(6)), QStringList{"Verluste|Verluste=270 min."});
        Panel->SetRuesten(0);
        QCOMPARE(Balken(Panel->Kette(3)),
                 (QStringList{"Produktion|Produktion=604 min.", "Störung|Störung=60 min."}));
        // No losses at all: the loss chain is hidden, and so are its bars.
        Panel->SetStoerungen(0);
        Panel->SetStockungen(0);
        Panel->SetGeschwindigkeit(0);
        Panel->SetQualitaet(0);
        QCOMPARE(Balken(Panel->Kette(6)), QStringList{});
    }

    // A bar without caption is named by its chain's and its own position.
    void balkenOhneCaption() {
        QWidget Eltern;
        new TBalkenKette(&Eltern);
        auto* Zweite = new TBalkenKette(&Eltern);
        Zweite->AddBalken(40, clRed, "A");
        Zweite->AddBalken(0);
        Zweite->AddBalken(50);
        QCOMPARE(Balken(Zweite), (QStringList{"A|A=40 min.", "Kette 2, Balken 3|=50 min."}));
        QCOMPARE(Zugang(Zweite)->text(QAccessible::Name), QString("Kette 2"));
        QVERIFY(Zugang(Zweite->BalkenListe()[0])->rect().width() > 0);
    }

    // A screen reader's frame around a bar is the bar as painted: its
    // BalkenRect after a real paint, on screen and cut to the client area.
    void rechteckWieGemalt_data() {
        QTest::addColumn<int>("Breite");
        QTest::addColumn<bool>("Rahmen");
        QTest::addColumn<int>("Art");
        QTest::addColumn<double>("Anfang");
        QTest::addColumn<double>("Ende");
        QTest::addColumn<QList<double>>("Werte");
        QTest::addColumn<int>("Nummer");
        QTest::addColumn<int>("Links");
        QTest::addColumn<int>("Rechts");
        // Thirds: 33.3 and 66.7 columns; the filled bar keeps its closing
        // column, so the second bar ends at 67, not at trunc(66.7).
        QTest::newRow("Drittel, zweiter")
            << 100 << false << int(bk_Bar) << 0.0 << 3.0 << QList<double>{1, 1} << 1 << 33 << 67;
        QTest::newRow("Drittel, erster")
            << 100 << false << int(bk_Bar) << 0.0 << 3.0 << QList<double>{1, 1} << 0 << 0 << 34;
        QTest::newRow("Drittel, Linie")
            << 100 << false << int(bk_Linie) << 0.0 << 3.0 << QList<double>{1, 1} << 1 << 33 << 66;
        QTest::newRow("Drittel, Rahmen")
            << 100 << true << int(bk_Bar) << 0.0 << 3.0 << QList<double>{1, 1} << 1 << 33 << 67;
        QTest::newRow("über den Rahmen") << 100 << true << int(bk_Bar) << 0.0 << 100.0
                                         << QList<double>{60, 50} << 1 << 60 << 111;
        QTest::newRow("links vor dem Anfang")
            << 100 << false << int(bk_Bar) << -5.0 << 10.0 << QList<double>{8} << 0 << -50 << 31;
        QTest::newRow("Verlustkette") << 643 << false << int(bk_Bar) << 0.0 << 1024.0
                                      << QList<double>{604, 120, 60} << 2 << 454 << 492;
        QTest::newRow("ungerade Breite") << 97 << false << int(bk_Bar) << 0.0 << 7.0
                                         << QList<double>{2.5, 1.7, 3} << 2 << 58 << 100;
        QTest::newRow("Linie, Panelmaß") << 643 << false << int(bk_Linie) << 0.0 << 1024.0
                                         << QList<double>{514, 270} << 1 << 322 << 491;
    }
    void rechteckWieGemalt() {
        QFETCH(int, Breite);
        QFETCH(bool, Rahmen);
        QFETCH(int, Art);
        QFETCH(double, Anfang);
        QFETCH(double, Ende);
        QFETCH(QList<double>, Werte);
        QFETCH(int, Nummer);
        QFETCH(int, Links);
        QFETCH(int, Rechts);
        constexpr int Hoehe = 20;
        const TColor Farben[] = {clRed, clLime, clBlue};

        QWidget Eltern;
        Eltern.resize(Breite + 20, Hoehe + 20);
        auto* Kette = new TBalkenKette(&Eltern);
        Kette->setGeometry(7, 5, Breite, Hoehe);
        Kette->SetBorderStyle(Rahmen ? bsSingle : bsNone);
        Kette->SetKindOf(static_cast<TKind>(Art));
        Kette->SetMinValue(Anfang);
        Kette->SetMaxValue(Ende);
        for (int I = 0; I < Werte.size(); ++I) {
            Kette->AddBalken(Werte[I], Farben[I]);
            Kette->BalkenListe().Last()->SetBorderStyle(Art == bk_Linie ? bsSingle : bsNone);
        }
        Eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Eltern));
        // Asked before the paint: where the next paint puts the bar.
        TBalken* Balken = Kette->BalkenListe()[Nummer];
        const QRect Angekuendigt = Zugang(Balken)->rect();
        Kette->repaint();

        const TRect Gemalt = Balken->BalkenRect();
        QCOMPARE(Gemalt, (TRect{Links, 0, Rechts, Hoehe}));
        const QRect Client = Kette->contentsRect();
        const QRect Sichtbar =
            QRect(QPoint(Gemalt.Left, Gemalt.Top), QPoint(Gemalt.Right - 1, Gemalt.Bottom - 1))
                .translated(Client.topLeft())
                .intersected(Client);
        QVERIFY(!Sichtbar.isEmpty());
        const QRect Erwartet(Kette->mapToGlobal(Sichtbar.topLeft()), Sichtbar.size());
        QCOMPARE(Angekuendigt, Erwartet);
        QCOMPARE(Zugang(Balken)->rect(), Erwartet);
        // The frame finds the bar back.
        QCOMPARE(Zugang(Kette)->childAt(Erwartet.center().x(), Erwartet.center().y()),
                 Zugang(Balken));

        // The last filled bar's outer columns carry its colour, the column
        // after it does not.
        if (Art != bk_Bar || Nummer != Werte.size() - 1)
            return;
        const QImage& Bild = Kette->Image();
        const qreal Dpr = Bild.devicePixelRatio();
        const auto Pixel = [&](int GlobalX) {
            const int X = Kette->mapFromGlobal(QPoint(GlobalX, 0)).x() - Client.left();
            return Bild.pixel(int(X * Dpr), int(Hoehe / 2 * Dpr));
        };
        QCOMPARE(Pixel(Erwartet.left()), ColorToRgb(Farben[Nummer]));
        QCOMPARE(Pixel(Erwartet.right()), ColorToRgb(Farben[Nummer]));
        if (Sichtbar.right() < Client.right())
            QVERIFY(Pixel(Erwartet.right() + 1) != ColorToRgb(Farben[Nummer]));
    }

    // A ring without a sayable figure: the announced value is the one the
    // ring gives when asked, never a NaN or an infinity.
    void ringOhneZahl_data() {
        QTest::addColumn<double>("Produktion");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("unendlich") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus unendlich") << -std::numeric_limits<double>::infinity();
    }
    void ringOhneZahl() {
        QFETCH(double, Produktion);
        QAccessible::installUpdateHandler(Empfaenger);
        ZuhoererDa(true);
        QVERIFY(Zugang(Panel));
        Empfangen.clear();
        Panel->SetProduktion(Produktion);
        QCoreApplication::processEvents();

        QAccessibleValueInterface* Wert = Zugang(Panel->VF())->valueInterface();
        QVERIFY(Wert);
        QCOMPARE(Wert->currentValue().toDouble(), 0.0);
        int Werte = 0;
        for (const TEmpfangen& E : Empfangen) {
            if (E.Art != QAccessible::ValueChanged || E.Objekt != Panel->VF())
                continue;
            ++Werte;
            QVERIFY2(std::isfinite(E.Wert.toDouble()), qPrintable(E.Wert.toString()));
            QCOMPARE(E.Wert, Wert->currentValue());
        }
        QCOMPARE(Werte, 1);
    }

    // While a listener is there, each evaluation is announced once: new
    // values of the rings, and the chains' bars anew.
    void aenderungenGemeldet() {
        QAccessible::installUpdateHandler(Empfaenger);
        ZuhoererDa(true);
        QVERIFY(QAccessible::isActive());
        QVERIFY(Zugang(Panel));
        Empfangen.clear();
        Panel->SetProduktion(484);
        Panel->SetRuesten(300);
        Panel->SetStoerungen(0);
        // Announced after the refreshes, at the next turn of the event loop.
        QCoreApplication::processEvents();

        int Werte = 0, Umbauten = 0, Namen = 0;
        for (const TEmpfangen& E : Empfangen) {
            if (E.Art == QAccessible::ValueChanged && E.Objekt == Panel->VF()) {
                ++Werte;
                QCOMPARE(E.Wert.toDouble(), 484 * 100.0 / 784);
            }
            Umbauten += E.Art == QAccessible::ObjectReorder && E.Objekt == Panel->Kette(3);
            Namen += E.Art == QAccessible::DescriptionChanged && E.Objekt == Panel->OEE();
        }
        QCOMPARE(Werte, 1);
        QCOMPARE(Umbauten, 1);
        QCOMPARE(Namen, 1);
        QCOMPARE(Zugang(Panel->VF())->text(QAccessible::Description), QString("61,7 %"));
        QCOMPARE(Balken(Panel->Kette(3)),
                 (QStringList{"Produktion|Produktion=484 min.", "Rüsten|Rüsten=300 min."}));
    }

private:
    std::unique_ptr<QWidget> Rahmen;
    TOEEPanel* Panel = nullptr;
};

int main(int argc, char** argv) {
    QApplication Anwendung(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TstDiagrammZugang Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "tst_diagrammzugang.moc"

#include "chart/OEEPanelUnit.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest>

#include <array>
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

// What screen readers see of the chart: rings, visible bars and the panel,
// read through Qt's accessibility interfaces.
class TstDiagrammZugang : public QObject {
    Q_OBJECT
private slots:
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

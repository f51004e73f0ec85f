#include "app/tests/FormFixture.h"
#include "chart/OEEPanelUnit.h"
#include "platform/DateEdit.h"
#include "platform/DateTimeEdits.h"
#include "platform/EingabeHinweis.h"
#include "platform/TimeEdit.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

// The fields right after start with German settings.
const std::pair<const char*, const char*> Startwerte[] = {
    {"KalZtEdit", "1440"},
    {"NiProdZtEdit", "480"},
    {"BetrZtEdit", "900"},
    {"ProdZtEdit", "520"},
    {"GeschVerlZtEdit", "112"},
    {"StockVerlZtEdit", "113"},
    {"LeistVerlZtEdit", "225"},
    {"NutzZtEdit", "295"},
    {"AusVerlZtEdit", "30"},
    {"GutMngZtEdit", "265"},
    {"AusGesMngEdit", "2700"},
    {"GesamtMngEdit", "26540"},
    {"GutMngEdit", "23840"},
    {"LieferMngEdit", "23840"},
    {"DurchTaktEdit", "51"},
    {"EffektivTaktEdit", "38"},
    {"SollTaktEdit", "38"},
    {"MaximalTaktEdit", "89"},
    {"MaschTaktEdit", "65"},
    {"StandTaktEdit", "90"},
    {"VerFaktorEdit", "57,8 %"},
    {"LeistFaktorEdit", "56,7 %"},
    {"QualiFaktorEdit", "89,8 %"},
    {"OEEEdit", "29,4 %"},
    // Entries of the calculation's constructor.
    {"AuftragZtEdit", "960"},
    {"UnterbZtEdit", "60"},
    {"RueZtEdit", "200"},
    {"StoerZtEdit", "180"},
    {"GezMngEdit", "25040"},
    {"AusVorSensoEdit", "1500"},
    {"AusNachSensorEdit", "1200"},
};

// The order in which an evaluation writes the fields and then the chart.
const char* const Ausgabefolge[] = {
    "VonDateEdit",     "VonTimeEdit",   "BisDateEdit",     "BisTimeEdit",      "AuftragZtEdit",
    "UnterbZtEdit",    "RueZtEdit",     "StoerZtEdit",     "GezMngEdit",       "AusNachSensorEdit",
    "AusVorSensoEdit", "LieferMngEdit", "MaschTaktEdit",   "StandTaktEdit",    "AusGesMngEdit",
    "AusVerlZtEdit",   "BetrZtEdit",    "DurchTaktEdit",   "EffektivTaktEdit", "MaximalTaktEdit",
    "SollTaktEdit",    "NiProdZtEdit",  "GesamtMngEdit",   "GeschVerlZtEdit",  "GutMngEdit",
    "GutMngZtEdit",    "KalZtEdit",     "LeistVerlZtEdit", "NutzZtEdit",       "ProdZtEdit",
    "StockVerlZtEdit", "VerFaktorEdit", "LeistFaktorEdit", "QualiFaktorEdit",  "OEEEdit",
    "Kalender",        "PlanNichtProd", "Auftrag",         "Betrieb",          "Unterbrechungen",
    "Stoerungen",      "Ruesten",       "Produktion",      "Nutzen",           "Stockungen",
    "Geschwindigkeit", "Qualitaet",     "Gutmenge",
};

// Chart property and the figure of TOEE it shows, in minutes.
struct TKaskadenProbe {
    const char* Eigenschaft;
    double TOEE::*Figur;
};
const TKaskadenProbe Kaskade[] = {
    {"Kalender", &TOEE::Kalenderzeit},
    {"PlanNichtProd", &TOEE::Nichtproduktionszeit},
    {"Auftrag", &TOEE::Auftragszeit},
    {"Betrieb", &TOEE::Betriebszeit},
    {"Unterbrechungen", &TOEE::Unterbrechungszeit},
    {"Stoerungen", &TOEE::Stoerzeit},
    {"Ruesten", &TOEE::Ruestzeit},
    {"Produktion", &TOEE::Produktionszeit},
    {"Nutzen", &TOEE::Nutzungszeit},
    {"Stockungen", &TOEE::Stockungsverlustzeit},
    {"Geschwindigkeit", &TOEE::Geschwindigkeitsverlustzeit},
    {"Qualitaet", &TOEE::Ausschusszeit},
    {"Gutmenge", &TOEE::Gutmengenzeit},
};

// The entries of TOEE that a take-over writes.
struct TEingaben {
    explicit TEingaben(const TOEE& O)
        : Werte{O.Startzeitpunkt,
                O.Endezeitpunkt,
                O.Auftragszeit,
                O.Unterbrechungszeit,
                O.Ruestzeit,
                O.Stoerzeit,
                double(O.GezaehlteMenge),
                double(O.AusschussNachSensor),
                double(O.AusschussVorSensor),
                double(O.Liefermenge),
                O.Maschinentakt,
                O.Standardtakt} {}
    bool operator==(const TEingaben& Andere) const { return Werte == Andere.Werte; }
    std::vector<double> Werte;
};

} // namespace

// What the window does when the user types, leaves fields and presses
// "Berechnen": real keys and clicks on the real window.
class TstFormAblauf : public QObject, private TFormFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(Starten()); }
    void cleanup() { Beenden(); }

    void startwerte_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Text");
        for (const auto& [Name, Text] : Startwerte)
            QTest::newRow(Name) << Name << Text;
    }

    void startwerte() {
        QFETCH(QString, Name);
        QFETCH(QString, Text);
        QCOMPARE(Feld(Name)->text(), Text);
    }

    // Today's and tomorrow's date, both with the current time.
    void startZeitraum() {
        Beenden();
        const QDateTime Vorher = QDateTime::currentDateTime();
        QVERIFY(Starten());
        const QDateTime Nachher = QDateTime::currentDateTime();
        const QDateTime Von(Feld<TDateEdit>("VonDateEdit")->date(),
                            Feld<TTimeEdit>("VonTimeEdit")->time());
        const QDateTime Bis(Feld<TDateEdit>("BisDateEdit")->date(),
                            Feld<TTimeEdit>("BisTimeEdit")->time());
        // The time fields hold whole minutes.
        const QDateTime Minute(Vorher.date(), QTime(Vorher.time().hour(), Vorher.time().minute()));
        QVERIFY2(Minute <= Von && Von <= Nachher, qPrintable(Von.toString()));
        QCOMPARE(Bis, Von.addDays(1));
        QCOMPARE(Feld<TDateEdit>("VonDateEdit")->text(), Von.date().toString("dd.MM.yyyy"));
        QCOMPARE(Feld<TTimeEdit>("VonTimeEdit")->text(), Von.time().toString("HH:mm"));
    }

    // The chart shows the constructor's evaluation, unrounded.
    void startDiagramm() {
        auto* Panel = Feld<TOEEPanel>("OEEPanel1");
        for (const TKaskadenProbe& K : Kaskade)
            QCOMPARE(Panel->property(K.Eigenschaft).toDouble(), OEEBerechnung->*K.Figur);
    }

    void ungueltigeEingabe_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Text");
        QTest::newRow("abc Auftragszeit") << "AuftragZtEdit"
                                          << "abc";
        QTest::newRow("leer Auftragszeit") << "AuftragZtEdit"
                                           << "";
        QTest::newRow("Dezimalbruch Rüstzeit") << "RueZtEdit"
                                               << "1,5";
        QTest::newRow("zu groß gezählte Menge") << "GezMngEdit"
                                                << "2147483648";
        QTest::newRow("Ziffer und Text Maschinentakt") << "MaschTaktEdit"
                                                       << "65x";
        QTest::newRow("nur Minus Solltakt") << "SollTaktEdit"
                                            << "-";
        QTest::newRow("xyz Liefermenge") << "LieferMngEdit"
                                         << "xyz";
        QTest::newRow("leer Liefermenge") << "LieferMngEdit"
                                          << "";
        QTest::newRow("-30 Rüstzeit") << "RueZtEdit"
                                      << "-30";
        QTest::newRow("-1 gezählte Menge") << "GezMngEdit"
                                           << "-1";
        QTest::newRow("kleinste Zahl Standardtakt") << "StandTaktEdit"
                                                    << "-2147483648";
    }

    // The field gets back the text it had when it was entered; nothing is
    // taken over and no message box shows, but a balloon at the field says
    // why while the focus goes on.
    void ungueltigeEingabe() {
        QFETCH(QString, Name);
        QFETCH(QString, Text);
        // Entering the field first, so that leaving the period field that
        // had the focus at start is over before the snapshot.
        QTest::mouseClick(Feld(Name), Qt::LeftButton);
        const QString Alt = Feld(Name)->text();
        const auto TexteVorher = Texte();
        const TEingaben EingabenVorher(*OEEBerechnung);
        QVERIFY(Eingeben(Name, Text));
        QCOMPARE(Feld(Name)->text(), Alt);
        QCOMPARE(Texte(), TexteVorher);
        QVERIFY(TEingaben(*OEEBerechnung) == EingabenVorher);
        QVERIFY(Meldungen.isEmpty());
        const TEingabeHinweis* Hinweis = TEingabeHinweis::Sichtbarer(*Fenster);
        QVERIFY(Hinweis);
        QCOMPARE(Hinweis->text(), QString("Bitte eine ganze Zahl von 0 bis 2147483647 eingeben."));
        QCOMPARE(Hinweis->Feld(), Feld(Name));
        QVERIFY(!Feld(Name)->hasFocus());
    }

    void taktAngehoben_data() {
        QTest::addColumn<QString>("Menge");
        QTest::addColumn<QString>("Maschinentakt");
        QTest::addColumn<QString>("Standardtakt");
        QTest::addColumn<QString>("Ballon"); // empty: none
        QTest::newRow("keiner") << "25040"
                                << "65"
                                << "90"
                                << "";
        // 41500 pieces in 520 minutes: 79,8 a minute.
        QTest::newRow("Maschinentakt")
            << "40000"
            << "81"
            << "90"
            << "Maschinentakt auf 81 angehoben: Der Durchschnittstakt lag darüber.";
        // 61500 in 520: 118,3 a minute; the standard rate follows.
        QTest::newRow("beide") << "60000"
                               << "119"
                               << "119"
                               << "Maschinentakt auf 119 angehoben: Der Durchschnittstakt lag "
                                  "darüber.";
    }

    // A rate the evaluation raises is kept, and said: a balloon at the
    // field, and its hint keeps the figure the user entered.
    void taktAngehoben() {
        QFETCH(QString, Menge);
        QFETCH(QString, Maschinentakt);
        QFETCH(QString, Standardtakt);
        QFETCH(QString, Ballon);
        const QString MaschHinweis = Feld("MaschTaktEdit")->toolTip();
        const QString StandHinweis = Feld("StandTaktEdit")->toolTip();
        QVERIFY(Eingeben("GezMngEdit", Menge));
        Berechnen();
        QVERIFY(Meldungen.isEmpty());
        QCOMPARE(Feld("MaschTaktEdit")->text(), Maschinentakt);
        QCOMPARE(Feld("StandTaktEdit")->text(), Standardtakt);
        const TEingabeHinweis* Hinweis = TEingabeHinweis::Sichtbarer(*Fenster);
        QCOMPARE(Hinweis ? Hinweis->text() : QString(), Ballon);
        if (Hinweis)
            QCOMPARE(Hinweis->Feld(), Feld("MaschTaktEdit"));
        const auto Zeile = [](const QString& Eingegeben, const QString& Jetzt) {
            return Eingegeben == Jetzt
                       ? QString()
                       : "\r\nEingegeben: " + Eingegeben + " Stk/min, von der Auswertung auf " +
                             Jetzt + " angehoben.";
        };
        QCOMPARE(Feld("MaschTaktEdit")->toolTip(), MaschHinweis + Zeile("65", Maschinentakt));
        QCOMPARE(Feld("StandTaktEdit")->toolTip(), StandHinweis + Zeile("90", Standardtakt));
    }

    // Zero and the largest whole number are entries like any other.
    void grenzenWerdenUebernommen() {
        QVERIFY(Eingeben("RueZtEdit", "0"));
        QCOMPARE(OEEBerechnung->Ruestzeit, 0.0);
        QVERIFY(Eingeben("GezMngEdit", "2147483647"));
        QCOMPARE(OEEBerechnung->GezaehlteMenge, 2147483647);
        QVERIFY(!TEingabeHinweis::Sichtbarer(*Fenster));
    }

    // Under Swedish settings a minus is typed as U+2212 or as '-': both are
    // refused, and the next entry is taken over without complaint.
    void minusUnterSchwedisch() {
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        const bool Strich = Eingeben("RueZtEdit", "-30");
        const QString NachStrich = Feld("RueZtEdit")->text();
        // U+2212 comes from an input method, not from a key of its own.
        TLabeledEdit* Ruesten = Feld("RueZtEdit");
        QTest::mouseClick(Ruesten, Qt::LeftButton);
        QTest::keyClick(Ruesten, Qt::Key_A, Qt::ControlModifier);
        Ruesten->insert(QString(QChar(0x2212)) + "30");
        QTest::keyClick(Ruesten, Qt::Key_Tab);
        const bool Minus = !Ruesten->hasFocus();
        const QString NachMinus = Feld("RueZtEdit")->text();
        const bool Weiter = Eingeben("StoerZtEdit", "150");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(Strich && Minus && Weiter);
        QCOMPARE(NachStrich, QString("200"));
        QCOMPARE(NachMinus, QString("200"));
        QCOMPARE(Meldungen, QStringList());
        QCOMPARE(OEEBerechnung->Ruestzeit, 200.0);
        QCOMPARE(OEEBerechnung->Stoerzeit, 150.0);
    }

    // Return finishes the field too: the entry is taken over at once.
    void returnUebernimmt() {
        TLabeledEdit* Edit = Feld("StoerZtEdit");
        QTest::mouseClick(Edit, Qt::LeftButton);
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, "150");
        QCOMPARE(OEEBerechnung->Stoerzeit, 180.0);
        QTest::keyClick(Edit, Qt::Key_Return);
        QCOMPARE(OEEBerechnung->Stoerzeit, 150.0);
        QVERIFY(Edit->hasFocus());
    }

    // An entry is taken over, but neither result fields nor chart change
    // until "Berechnen".
    void keineAuswertungOhneBerechnen() {
        auto* Panel = Feld<TOEEPanel>("OEEPanel1");
        QTest::mouseClick(Feld("AuftragZtEdit"), Qt::LeftButton);
        auto TexteVorher = Texte();
        std::vector<double> DiagrammVorher;
        for (const TKaskadenProbe& K : Kaskade)
            DiagrammVorher.push_back(Panel->property(K.Eigenschaft).toDouble());
        const double BetriebVorher = OEEBerechnung->Betriebszeit;

        QVERIFY(Eingeben("AuftragZtEdit", "900"));
        QCOMPARE(OEEBerechnung->Auftragszeit, 900.0);
        QCOMPARE(OEEBerechnung->Betriebszeit, BetriebVorher);
        TexteVorher["AuftragZtEdit"] = "900";
        QCOMPARE(Texte(), TexteVorher);
        std::vector<double> DiagrammNachher;
        for (const TKaskadenProbe& K : Kaskade)
            DiagrammNachher.push_back(Panel->property(K.Eigenschaft).toDouble());
        QVERIFY(DiagrammNachher == DiagrammVorher);

        Berechnen();
        QCOMPARE(Feld("BetrZtEdit")->text(), QString("840"));
        QCOMPARE(Panel->Auftrag(), 900.0);
        QVERIFY(Meldungen.isEmpty());
    }

    void ueberschrieben_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Danach");
        QTest::newRow("Solltakt 50") << "SollTaktEdit"
                                     << "50"
                                     << "38";
        QTest::newRow("Maximaltakt 10") << "MaximalTaktEdit"
                                        << "10"
                                        << "89";
        QTest::newRow("Maximaltakt 500") << "MaximalTaktEdit"
                                         << "500"
                                         << "89";
        QTest::newRow("Liefermenge 5") << "LieferMngEdit"
                                       << "5"
                                       << "23840";
        QTest::newRow("Liefermenge 30000") << "LieferMngEdit"
                                           << "30000"
                                           << "23840";
    }

    // Solltakt and Maximaltakt are never read; the delivered quantity
    // becomes the good quantity.
    void ueberschrieben() {
        QFETCH(QString, Name);
        QFETCH(QString, Text);
        QFETCH(QString, Danach);
        QVERIFY(Eingeben(Name, Text));
        QCOMPARE(Feld(Name)->text(), Text);
        Berechnen();
        QCOMPARE(Feld(Name)->text(), Danach);
        Berechnen();
        QCOMPARE(Feld(Name)->text(), Danach);
        QVERIFY(Meldungen.isEmpty());
    }

    // Rates below the average cycle are raised: both fields show 52.
    void takteAngehoben() {
        QVERIFY(Eingeben("MaschTaktEdit", "40"));
        QVERIFY(Eingeben("StandTaktEdit", "45"));
        QCOMPARE(OEEBerechnung->Maschinentakt, 40.0);
        QCOMPARE(OEEBerechnung->Standardtakt, 45.0);
        Berechnen();
        QCOMPARE(Feld("MaschTaktEdit")->text(), QString("52"));
        QCOMPARE(Feld("StandTaktEdit")->text(), QString("52"));
        QVERIFY(Meldungen.isEmpty());
    }

    // End a year before start: the fields are written (the calendar time is
    // the span), then the message of code 1 shows.
    void endeVorStart() {
        auto* VonDatum = Feld<TDateEdit>("VonDateEdit");
        const QString Meldung1 = QString::fromStdString(TOEE::FehlerText(1));
        QTest::mouseClick(VonDatum, Qt::LeftButton, {}, QPoint(5, 11));
        QVERIFY(VonDatum->hasFocus());
        // The time's hours and minutes; then the end date's year, reached
        // with the separator key.
        TabTasten(1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("VonTimeEdit"));
        QTest::keyClicks(QApplication::focusWidget(), "0600");
        TabTasten(1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("BisDateEdit"));
        QTest::keyClicks(QApplication::focusWidget(), "..");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        TabTasten(1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("BisTimeEdit"));
        QTest::keyClicks(QApplication::focusWidget(), "0600");
        TabTasten(1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("AuftragZtEdit"));

        const QDate Von = VonDatum->date();
        const QDate Bis = Feld<TDateEdit>("BisDateEdit")->date();
        QCOMPARE(Von, QDate::currentDate());
        QVERIFY(Bis < Von);
        QCOMPARE(Feld<TTimeEdit>("VonTimeEdit")->time(), QTime(6, 0));
        QCOMPARE(OEEBerechnung->Endezeitpunkt, DatumZeitAus(Bis, QTime(6, 0)));

        QString KalenderzeitBeiMeldung;
        BeiMeldung = [&](const QString&) { KalenderzeitBeiMeldung = Feld("KalZtEdit")->text(); };
        auto TexteErwartet = Texte();
        Berechnen();
        const QString Spanne = QString::number(qint64(Bis.daysTo(Von)) * 1440);
        QCOMPARE(Meldungen, QStringList{Meldung1});
        QCOMPARE(KalenderzeitBeiMeldung, Spanne);
        TexteErwartet["KalZtEdit"] = Spanne;
        QCOMPARE(Texte(), TexteErwartet);
    }

    void keineVerlorenenEingaben_data() {
        QTest::addColumn<QString>("Text");
        QTest::newRow("xyz") << "xyz";
        QTest::newRow("leer") << "";
        QTest::newRow("Dezimalbruch") << "1,5";
    }

    // A refused delivered quantity does not block later entries: the rates
    // typed after it are taken over, and "Berechnen" evaluates them.
    void keineVerlorenenEingaben() {
        QFETCH(QString, Text);
        QVERIFY(Eingeben("LieferMngEdit", Text));
        QCOMPARE(Feld("LieferMngEdit")->text(), QString("23840"));
        QVERIFY(Eingeben("MaschTaktEdit", "70"));
        QVERIFY(Eingeben("StandTaktEdit", "95"));
        QCOMPARE(OEEBerechnung->Maschinentakt, 70.0);
        QCOMPARE(OEEBerechnung->Standardtakt, 95.0);
        // Still in the field when "Berechnen" is clicked.
        TLabeledEdit* Liefermenge = Feld("LieferMngEdit");
        QTest::mouseClick(Liefermenge, Qt::LeftButton);
        QTest::keyClick(Liefermenge, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Liefermenge, Text);
        Berechnen();
        QVERIFY2(Meldungen.isEmpty(), qPrintable(Meldungen.join('|')));
        QCOMPARE(Feld("MaschTaktEdit")->text(), QString("70"));
        QCOMPARE(Feld("StandTaktEdit")->text(), QString("95"));
        QCOMPARE(Feld("LieferMngEdit")->text(), QString("23840"));
        QCOMPARE(Feld("DurchTaktEdit")->text(), QString("51"));
    }

    void zuletztUebernommen_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Neu");
        QTest::addColumn<QString>("Falsch");
        QTest::newRow("Rüstzeit") << "RueZtEdit"
                                  << "300"
                                  << "abc";
        QTest::newRow("Liefermenge") << "LieferMngEdit"
                                     << "5"
                                     << "x";
        QTest::newRow("Auftragszeit leer") << "AuftragZtEdit"
                                           << "900"
                                           << "";
    }

    // Accepted with Return and taken over, then a refused entry in the same
    // visit: the field returns to the accepted text, which stays stored.
    void zuletztUebernommen() {
        QFETCH(QString, Name);
        QFETCH(QString, Neu);
        QFETCH(QString, Falsch);
        TLabeledEdit* Edit = Feld(Name);
        QTest::mouseClick(Edit, Qt::LeftButton);
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, Neu);
        QTest::keyClick(Edit, Qt::Key_Return);
        const TEingaben Uebernommen(*OEEBerechnung);
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Edit, Qt::Key_Backspace);
        QTest::keyClicks(Edit, Falsch);
        QTest::keyClick(Edit, Qt::Key_Return);
        QCOMPARE(Edit->text(), Neu);
        QTest::keyClick(Edit, Qt::Key_Tab);
        QVERIFY(!Edit->hasFocus());
        QCOMPARE(Edit->text(), Neu);
        QVERIFY(TEingaben(*OEEBerechnung) == Uebernommen);
        QVERIFY(Meldungen.isEmpty());
    }

    void returnAufBerechnen_data() {
        QTest::addColumn<int>("Taste");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Leertaste") << int(Qt::Key_Space);
    }

    // The focused button is pressed by Return and Enter as by Space.
    void returnAufBerechnen() {
        QFETCH(int, Taste);
        QVERIFY(Eingeben("AuftragZtEdit", "900"));
        TLabeledEdit* Letztes = Feld("MaximalTaktEdit");
        QTest::mouseClick(Letztes, Qt::LeftButton);
        QTest::keyClick(Letztes, Qt::Key_Tab);
        QVERIFY(Knopf()->hasFocus());
        QTest::keyClick(Knopf(), Qt::Key(Taste));
        QCOMPARE(Feld("BetrZtEdit")->text(), QString("840"));
        QVERIFY(Meldungen.isEmpty());
    }

    // The period's four fields are four tab stops, forwards and backwards.
    void zeitraumVierTabs() {
        const QStringList Folge{"VonDateEdit", "VonTimeEdit", "BisDateEdit", "BisTimeEdit",
                                "AuftragZtEdit"};
        QTest::mouseClick(Feld<TDateEdit>("VonDateEdit"), Qt::LeftButton);
        QStringList Vor{QApplication::focusWidget()->objectName()};
        for (int I = 1; I < Folge.size(); ++I) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Vor << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(Vor, Folge);
        QStringList Zurueck{QApplication::focusWidget()->objectName()};
        for (int I = 1; I < Folge.size(); ++I) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            Zurueck.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(Zurueck, Folge);
    }

    void matheFehler_data() {
        QTest::addColumn<bool>("NullDurchNull");
        QTest::addColumn<QString>("Operation");
        QTest::newRow("Division durch null") << false << "Division durch Null: 26540 / 0";
        QTest::newRow("null durch null") << true << "Ungültige Gleitkommaoperation: 0 / 0";
    }

    // Negative figures that make a divisor zero, which the fields refuse,
    // planted in the calculation itself: the error report names the
    // operation, no field changes, and the window goes on working.
    void matheFehler() {
        QFETCH(bool, NullDurchNull);
        QFETCH(QString, Operation);
        TOEE& O = *OEEBerechnung;
        if (NullDurchNull) {
            O.AusschussVorSensor = -25040;
            O.Maschinentakt = 0;
            O.Standardtakt = 0;
        } else {
            O.Ruestzeit = 900;
            O.Stoerzeit = -100;
        }
        const auto TexteVorher = Texte();
        // Clicked from code: the focus stays, so no field takes its entries over.
        Knopf()->click();
        QCOMPARE(Meldungen.size(), 1);
        QVERIFY2(Meldungen.first().contains(Operation), qPrintable(Meldungen.first()));
        QCOMPARE(Texte(), TexteVorher);

        // Finishing any entry takes the window's entries over again.
        QVERIFY(Eingeben("RueZtEdit", "200"));
        Berechnen();
        QCOMPARE(Meldungen.size(), 1);
        for (const auto& [Name, Text] : Startwerte)
            QCOMPARE(Feld(Name)->text(), QString(Text));
    }

    // An evaluation writes the 35 fields in their order, then the thirteen
    // chart figures in theirs; writing raises no handler of the window.
    void ausgabeReihenfolge() {
        Berechnen();
        auto* Panel = Feld<TOEEPanel>("OEEPanel1");
        QObject Kontext;
        QStringList Folge;
        std::vector<std::unique_ptr<QSignalSpy>> Handlerspione;
        for (auto* Edit : Fenster->findChildren<TLabeledEdit*>()) {
            Edit->setText("x");
            connect(Edit, &QLineEdit::textChanged, &Kontext,
                    [&Folge, Edit] { Folge << Edit->objectName(); });
            Handlerspione.push_back(std::make_unique<QSignalSpy>(Edit, &TLabeledEdit::EditingDone));
            Handlerspione.push_back(std::make_unique<QSignalSpy>(Edit, &TLabeledEdit::Entered));
        }
        for (auto* Edit : Fenster->findChildren<TDateEdit*>()) {
            Edit->setDate(QDate(2000, 1, 1));
            connect(Edit, &QDateEdit::dateChanged, &Kontext,
                    [&Folge, Edit] { Folge << Edit->objectName(); });
            Handlerspione.push_back(std::make_unique<QSignalSpy>(Edit, &TDateEdit::EditingDone));
        }
        for (auto* Edit : Fenster->findChildren<TTimeEdit*>()) {
            Edit->setTime(QTime(0, 0, 0, 1));
            connect(Edit, &QTimeEdit::timeChanged, &Kontext,
                    [&Folge, Edit] { Folge << Edit->objectName(); });
            Handlerspione.push_back(std::make_unique<QSignalSpy>(Edit, &TTimeEdit::EditingDone));
        }
        for (const TKaskadenProbe& K : Kaskade)
            Panel->setProperty(K.Eigenschaft, -1.0);
        connect(Panel, &TOEEPanel::Aktualisiert, &Kontext, [&] {
            for (const TKaskadenProbe& K : Kaskade)
                if (Panel->property(K.Eigenschaft).toDouble() != -1.0 &&
                    !Folge.contains(K.Eigenschaft))
                    Folge << K.Eigenschaft;
        });
        const TEingaben EingabenVorher(*OEEBerechnung);

        QVERIFY(Knopf()->hasFocus());
        Berechnen();

        QStringList Erwartet;
        for (const char* Name : Ausgabefolge)
            Erwartet << Name;
        QCOMPARE(Folge, Erwartet);
        for (const auto& Spion : Handlerspione)
            QCOMPARE(Spion->size(), 0);
        QVERIFY(TEingaben(*OEEBerechnung) == EingabenVorher);
        for (const TKaskadenProbe& K : Kaskade)
            QCOMPARE(Panel->property(K.Eigenschaft).toDouble(), OEEBerechnung->*K.Figur);
    }

    // Shut-down frees the globals first; destroying the window with an
    // unfinished entry in focus must not run a handler that uses them.
    void zerstoerenRuftKeinenHandler() {
        TLabeledEdit* Edit = Feld("AuftragZtEdit");
        QTest::mouseClick(Edit, Qt::LeftButton);
        QTest::keyClicks(Edit, "5");
        QVERIFY(Edit->hasFocus());
        VInfoFinalisieren();
        OEEUnitFinalisieren();
        Fenster.reset();
        QVERIFY2(Meldungen.isEmpty(), qPrintable(Meldungen.join('|')));
    }

private:
    static void TabTasten(int Anzahl) {
        for (int I = 0; I < Anzahl; ++I)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
};

OEE_FORM_TEST_MAIN(TstFormAblauf)
#include "tst_form_ablauf.moc"

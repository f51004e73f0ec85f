#include "app/tests/FormFixture.h"
#include "oeefile/OeeDatei.h"
#include "oeefile/tests/OeeBeispiel.h"
#include "series/VerlaufModell.h"
#include "series/VerlaufTabelle.h"
#include "series/VerlaufTrend.h"
#include "series/VerlustPareto.h"
#include "window/Dialoge.h"
#include "window/FormAktionen.h"
#include "window/VerlaufFenster.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>

// The series window "OEE-Verlauf" as the main window opens it: files from
// the folder dialog and from a drop, groups, removing, the copy, and a
// double-click that opens a row in the main window.
class TstVerlaufFenster : public QObject, private TFormFixture {
    Q_OBJECT

    QTemporaryDir Ordner;
    QStringList Fragen;
    TVerlaufFenster* Verlauf = nullptr;

    // An eight-hour shift from the given start on Linie.
    QString Datei(const QString& Name, int Tag, int Stunde, const QString& Linie, int Stunden = 8) {
        TOeeEintraege E = BeispielEintraege(Stunden * 60 - 60);
        E.Startzeitpunkt = Punkt(2026, 12, Tag, Stunde, 0);
        E.Endezeitpunkt =
            Punkt(2026, 12, Tag + (Stunde + Stunden) / 24, (Stunde + Stunden) % 24, 0);
        E.Unterbrechungszeit = 20;
        E.Ruestzeit = 30;
        E.Stoerzeit = 10 * Tag;
        E.GezaehlteMenge = 12000 + Tag;
        E.AusschussVorSensor = 100;
        E.AusschussNachSensor = 50;
        const QString Pfad = Ordner.filePath(Name);
        const QString Fehler = OeeDatei::Schreiben(Pfad, E, {Linie, QString(), QString()});
        if (!Fehler.isEmpty())
            qFatal("%s", qPrintable(Fehler));
        return Pfad;
    }

    QStringList ErsteSpalte() const {
        QStringList Liste;
        for (int Z = 0; Z < Verlauf->Modell().rowCount(); ++Z)
            Liste << Verlauf->Modell().index(Z, 0).data().toString();
        return Liste;
    }

    bool Laden(QAction* Befehl) {
        QSignalSpy Geladen(Verlauf, &TVerlaufFenster::Geladen);
        Befehl->trigger();
        return Geladen.wait(30000);
    }

private slots:
    void initTestCase() {
        QVERIFY(Ordner.isValid());
        Datei("montag-frueh.oee", 7, 6, "Linie 3");
        Datei("montag-spaet.oee", 7, 14, "Linie 3");
        Datei("dienstag.oee", 8, 6, "Linie 1");
        QFile Kaputt(Ordner.filePath("kaputt.oee"));
        QVERIFY(Kaputt.open(QIODevice::WriteOnly));
        Kaputt.write("[]");
        Kaputt.close();
        TDialogHooks Hooks;
        Hooks.Ordner = [this](const QString&) { return Ordner.path(); };
        Hooks.Frage = [this](const QString& Frage) {
            Fragen << Frage;
            return TAntwort::Verwerfen;
        };
        SetDialogHooks(Hooks);
        QVERIFY(Starten());
        auto* Aktionen = Fenster->findChild<TFormAktionen*>();
        QVERIFY(Aktionen);
        Aktionen->Verlauf()->trigger();
        for (QWidget* Oben : QApplication::topLevelWidgets())
            if (auto* Gefunden = qobject_cast<TVerlaufFenster*>(Oben))
                Verlauf = Gefunden;
        QVERIFY(Verlauf);
        QVERIFY(QTest::qWaitForWindowExposed(Verlauf));
        QCOMPARE(Verlauf->windowTitle(), QString("OEE-Verlauf"));
        QCOMPARE(&Aktionen->VerlaufZeigen(), Verlauf);
    }
    void cleanupTestCase() {
        Beenden();
        SetDialogHooks({});
    }

    // "Ordner hinzufügen…" reads the folder; the caption counts the files,
    // the broken one included, which comes last and counts in no sum.
    void ordnerHinzufuegen() {
        QVERIFY(Laden(Verlauf->OrdnerHinzufuegen()));
        QCOMPARE(ErsteSpalte(), (QStringList{"montag-frueh.oee", "montag-spaet.oee", "dienstag.oee",
                                             "kaputt.oee", "Gesamt"}));
        QCOMPARE(Verlauf->windowTitle(), QString("OEE-Verlauf – 4 Auswertungen"));
        QCOMPARE(Verlauf->Modell().Verlauf().Gesamt().Anzahl(), 3);
        QVERIFY(Verlauf->Ueberschneidungshinweis().isHidden());
        // The same folder again adds nothing.
        QVERIFY(Laden(Verlauf->OrdnerHinzufuegen()));
        QCOMPARE(Verlauf->Modell().rowCount(), 5);
    }

    // Below the table, the trend of the evaluations that count and the
    // losses; a click on a point selects its row.
    void diagramme() {
        TVerlaufTrend& Trend = Verlauf->Trend();
        QCOMPARE(Trend.Punkte().size(), 3);
        QVERIFY(Trend.isVisible() && Verlauf->Pareto().isVisible());
        QVERIFY2(Verlauf->Pareto().accessibleDescription().contains("Störungen 220 min, "),
                 qPrintable(Verlauf->Pareto().accessibleDescription()));
        const QPointF Stelle = Trend.PunktPosition(1);
        QVERIFY(!Stelle.isNull());
        QTest::mouseClick(&Trend, Qt::LeftButton, Qt::NoModifier, Stelle.toPoint());
        const QModelIndexList Gewaehlt = Verlauf->Tabelle().selectionModel()->selectedRows();
        QCOMPARE(Gewaehlt.size(), 1);
        QCOMPARE(Gewaehlt.front().row(), Trend.Punkte().at(1).Zeile);
        QCOMPARE(Gewaehlt.front().data().toString(), QString("montag-spaet.oee"));
        QCOMPARE(Trend.Auswahl(), Gewaehlt.front().row());
    }

    void gruppieren() {
        Verlauf->Gruppen().setCurrentIndex(Verlauf->Gruppen().findText("Linie"));
        QCOMPARE(ErsteSpalte(),
                 (QStringList{"dienstag.oee", "Summe Linie 1", "montag-frueh.oee",
                              "montag-spaet.oee", "Summe Linie 3", "kaputt.oee", "Gesamt"}));
        Verlauf->SetGruppierung(TGruppierung::Keine);
        QCOMPARE(Verlauf->Gruppen().currentText(), QString("keine"));
        QCOMPARE(Verlauf->Modell().rowCount(), 5);
    }

    // "Als Excel-Tabelle speichern…", "Als CSV speichern…" and "Als PDF
    // exportieren…" write where
    // the dialog says, the name offered beside the folder read; a place that
    // cannot be written gets the reason in a box and no file. (What the files
    // hold, a spreadsheet's reader checks end to end.)
    void exportieren_data() {
        QTest::addColumn<QString>("Endung");
        QTest::addColumn<QString>("Ziel");
        QTest::addColumn<bool>("Geschrieben");
        QTest::newRow("csv") << "csv"
                             << "verlauf.csv" << true;
        QTest::newRow("csv, kein Ordner") << "csv"
                                          << "fehlt/verlauf.csv" << false;
        QTest::newRow("xlsx") << "xlsx"
                              << "verlauf.xlsx" << true;
        QTest::newRow("xlsx, kein Ordner") << "xlsx"
                                           << "fehlt/verlauf.xlsx" << false;
        QTest::newRow("pdf") << "pdf"
                             << "verlauf.pdf" << true;
    }
    void exportieren() {
        QFETCH(QString, Endung);
        QFETCH(QString, Ziel);
        QFETCH(bool, Geschrieben);
        QStringList Vorschlaege;
        TDialogHooks Hooks = SetDialogHooks({});
        TDialogHooks Alt = Hooks;
        Hooks.Datei = [&](const TDateiWahl& Wahl) {
            Vorschlaege << Wahl.Vorschlag;
            return Ordner.filePath(Ziel);
        };
        SetDialogHooks(Hooks);
        Meldungen.clear();
        QAction* Befehl = Endung == "csv"   ? Verlauf->CsvSpeichern()
                          : Endung == "pdf" ? Verlauf->PdfExportieren()
                                            : Verlauf->XlsxSpeichern();
        QVERIFY(Befehl->isEnabled());
        Befehl->trigger();
        SetDialogHooks(Alt);
        QCOMPARE(Vorschlaege,
                 QStringList{QFileInfo(Ordner.path()).absolutePath() + "/OEE-Verlauf." + Endung});
        QFile Datei(Ordner.filePath(Ziel));
        QCOMPARE(Datei.exists(), Geschrieben);
        QCOMPARE(Meldungen.size(), Geschrieben ? 0 : 1);
        if (!Geschrieben) {
            QVERIFY2(Meldungen.front().contains("lässt sich nicht speichern"),
                     qPrintable(Meldungen.front()));
            return;
        }
        QVERIFY(Datei.open(QIODevice::ReadOnly));
        const QByteArray Inhalt = Datei.readAll();
        if (Endung == "xlsx") {
            QVERIFY(Inhalt.startsWith("PK\x03\x04")); // a zip, as every workbook
            return;
        }
        if (Endung == "pdf") {
            QVERIFY(Inhalt.startsWith("%PDF-"));
            return;
        }
        const QStringList Zeilen = QString::fromUtf8(Inhalt).split("\r\n");
        QVERIFY(Zeilen.front().startsWith("\xEF\xBB\xBF"
                                          "Datei;Linie;Schicht;Von;Bis;"));
        // The header, every row as shown, and the empty rest after the last
        // line end.
        QCOMPARE(Zeilen.size(), Verlauf->Modell().rowCount() + 2);
    }

    // Ctrl+Shift+C copies the table as shown.
    void kopieren() {
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(Verlauf, QKeySequence("Ctrl+Shift+C"));
        const QString Text = QGuiApplication::clipboard()->text();
        QCOMPARE(Text, VerlaufTabelle::AlsText(Verlauf->Modell().Verlauf()));
        QVERIFY(Text.startsWith("Datei\tLinie\tSchicht\tVon\tBis\tKalenderzeit"));
        QCOMPARE(Text.count("\r\n"), 6);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains("<td>Gesamt</td>"));
    }

    // A double-click opens the row's file in the main window, through the
    // usual path: changes there are asked about first.
    void doppelklick() {
        Fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
        QVERIFY(Eingeben("RueZtEdit", "123"));
        Verlauf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Verlauf));
        QTableView& Tabelle = Verlauf->Tabelle();
        const QRect Zelle = Tabelle.visualRect(Verlauf->Modell().index(1, 0));
        // A double-click follows the click of its first press.
        QTest::mouseClick(Tabelle.viewport(), Qt::LeftButton, Qt::NoModifier, Zelle.center());
        QTest::mouseDClick(Tabelle.viewport(), Qt::LeftButton, Qt::NoModifier, Zelle.center());
        QTRY_VERIFY2(Fenster->windowTitle().endsWith(" – montag-spaet.oee"),
                     qPrintable(Fenster->windowTitle() + Fragen.join('|') + Meldungen.join('|')));
        QCOMPARE(Fragen, QStringList{"Änderungen an „Unbenannt“ speichern?"});
        // Sum rows and unreadable files open nothing.
        const QRect Summe = Tabelle.visualRect(Verlauf->Modell().index(4, 0));
        QTest::mouseClick(Tabelle.viewport(), Qt::LeftButton, Qt::NoModifier, Summe.center());
        QTest::mouseDClick(Tabelle.viewport(), Qt::LeftButton, Qt::NoModifier, Summe.center());
        QTest::qWait(20);
        QVERIFY(Fenster->windowTitle().endsWith(" – montag-spaet.oee"));
    }

    // Delete removes the selected evaluations; a sum row is no evaluation.
    void entfernen() {
        Verlauf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Verlauf));
        QTableView& Tabelle = Verlauf->Tabelle();
        Tabelle.selectRow(4);
        Verlauf->Entfernen()->trigger();
        QCOMPARE(Verlauf->Modell().rowCount(), 5);
        Tabelle.selectRow(3);
        Tabelle.setFocus();
        QTest::keyClick(&Tabelle, Qt::Key_Delete);
        QCOMPARE(ErsteSpalte(),
                 (QStringList{"montag-frueh.oee", "montag-spaet.oee", "dienstag.oee", "Gesamt"}));
        Verlauf->Leeren()->trigger();
        QCOMPARE(ErsteSpalte(), QStringList{"Gesamt"});
        QCOMPARE(Verlauf->windowTitle(), QString("OEE-Verlauf"));
        QVERIFY(!Verlauf->Entfernen()->isEnabled());
    }

    // Dropped files are read like chosen ones; periods of one line that
    // overlap show the line about the sums.
    void ablegen() {
        const QString Lang = Datei("lang.oee", 7, 10, "Linie 3", 10);
        QMimeData Daten;
        Daten.setUrls(
            {QUrl::fromLocalFile(Lang), QUrl::fromLocalFile(Ordner.filePath("montag-frueh.oee"))});
        const QPoint Punkt = Verlauf->Tabelle().geometry().center();
        QDragEnterEvent Betreten(Punkt, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Verlauf, &Betreten);
        QVERIFY(Betreten.isAccepted());
        QSignalSpy Geladen(Verlauf, &TVerlaufFenster::Geladen);
        QDropEvent Ablegen(Punkt, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Verlauf, &Ablegen);
        QVERIFY(Geladen.wait(30000));
        QCOMPARE(ErsteSpalte(), (QStringList{"montag-frueh.oee", "lang.oee", "Gesamt"}));
        QVERIFY(!Verlauf->Ueberschneidungshinweis().isHidden());
        QCOMPARE(Verlauf->Modell().index(0, VerlaufTabelle::Hinweis).data().toString(),
                 QString("überschneidet sich mit lang.oee"));
    }
};

QTEST_MAIN(TstVerlaufFenster)
#include "tst_verlauf_fenster.moc"

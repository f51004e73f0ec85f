/*
 * Saves the evaluation on show as a workbook through the real window's action, reads it back with
 * a Python script using openpyxl, and compares each cell with a fresh calculation of the shown
 * entries. One window serves both data rows: it is started in initTestCase, and the file hook
 * always returns the same path, so each row overwrites the workbook. Rows run in the order added,
 * so the row without a baseline comes first; the second row notes a baseline and lowers set-up
 * time to 100 before saving, which adds two columns.
 */
#include "app/tests/FormFixture.h"
#include "calc/OEEUnit.h"
#include "oeefile/Felder.h"
#include "report/Vergleich.h"
#include "window/Dialoge.h"
#include "window/FormAktionen.h"

#include <QDateTimeEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The workbook as openpyxl reads it: sheets of rows of [value, number
// format, bold]; an empty object with a failed check.
QJsonObject Gelesen(const QString& Datei) {
    QProcess Python;
    Python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(OEE_TESTS_DIR "/mappe_lesen.py"), Datei});
    // On timeout after 60 seconds or a nonzero exit, the script's stderr is logged and an empty
    // object is returned, which the isEmpty check in mappe turns into a failure. Output that is
    // not JSON also yields an empty object.
    if (!Python.waitForFinished(60000) || Python.exitCode() != 0) {
        qWarning("mappe_lesen.py: %s", Python.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(Python.readAllStandardOutput()).object();
}

} // namespace

// Datei → "Als Excel-Tabelle speichern…" on the real window: the workbook,
// read by openpyxl, holds every figure of the evaluation on show as a
// number, the factors as fractions formatted "0.0 %", the period as dates,
// and with a baseline its figures and the changes.
class TstFormXlsx : public QObject, private TFormFixture {
    Q_OBJECT
    QTemporaryDir Ordner;

private slots:
    void initTestCase() {
        QVERIFY(Ordner.isValid());
        TDialogHooks Hooks;
        Hooks.Datei = [this](const TDateiWahl&) { return Ordner.filePath("Auswertung.xlsx"); };
        SetDialogHooks(Hooks);
        QVERIFY(Starten());
    }
    void cleanupTestCase() {
        Beenden();
        SetDialogHooks({});
    }

    void mappe_data() {
        QTest::addColumn<bool>("MitVergleich");
        QTest::newRow("ohne Vergleich") << false;
        QTest::newRow("mit Vergleich") << true;
    }
    void mappe() {
        QFETCH(bool, MitVergleich);
        auto* Aktionen = Fenster->findChild<TFormAktionen*>();
        QVERIFY(Aktionen);
        if (MitVergleich) {
            QTest::keyClick(Knopf(), Qt::Key_M, Qt::ControlModifier);
            QVERIFY(Fenster->Vergleich());
            QVERIFY(Eingeben("RueZtEdit", "100"));
            Berechnen();
        }
        Meldungen.clear();
        Aktionen->XlsxSpeichern()->trigger();
        QVERIFY2(Meldungen.isEmpty(), qPrintable(Meldungen.join('|')));
        const QJsonObject Mappe = Gelesen(Ordner.filePath("Auswertung.xlsx"));
        QVERIFY(!Mappe.isEmpty());
        QCOMPARE(Mappe["creator"].toString(), QString("OEE-Rechner " OEE_PROJECT_VERSION));
        const QJsonObject Blaetter = Mappe["blaetter"].toObject();
        QCOMPARE(Blaetter.keys(), QStringList{"Auswertung"});
        const QJsonArray Zeilen = Blaetter["Auswertung"].toArray();
        QStringList Kopf;
        // Header cells with a null value are skipped, so only the filled headings are compared.
        for (const QJsonValue& Zelle : Zeilen.at(0).toArray())
            if (!Zelle.toArray().at(0).isNull())
                Kopf << Zelle.toArray().at(0).toString();
        QStringList KopfSoll{"Bezeichnung", "Wert", "Einheit"};
        if (MitVergleich)
            KopfSoll << "Vergleich"
                     << "Änderung";
        QCOMPARE(Kopf, KopfSoll);
        // Row by caption: [value, format] of Wert, and of Vergleich and Änderung.
        QMap<QString, QJsonArray> Zeile;
        // Rows are keyed by their first cell's value, the caption; every cell is an array of
        // value, number format and bold.
        for (const QJsonValue& Z : Zeilen)
            Zeile.insert(Z.toArray().at(0).toArray().at(0).toString(), Z.toArray());
        const auto Zelle = [&](const QString& Caption, int Spalte) {
            return Zeile.value(Caption).at(Spalte).toArray();
        };
        // The start of the period is expected as ISO date text with the minute, built from the
        // date and time fields.
        const QString Von = Feld<QDateTimeEdit>("VonDateEdit")->date().toString(Qt::ISODate) + 'T' +
                            Feld<QDateTimeEdit>("VonTimeEdit")->time().toString("HH:mm");
        QCOMPARE(Zelle("Betrachtungszeitraum von", 1).at(0).toString(), Von);
        QCOMPARE(Zelle("Betrachtungszeitraum von", 1).at(1).toString(),
                 QString("DD.MM.YYYY hh:mm"));

        TOEE Gezeigt;
        // Recalculating the window's entries in a fresh object gives the expected figures; a
        // nonzero result would mean the shown figures came from a failed check.
        Fenster->EintraegeUebernehmen().In(Gezeigt);
        QCOMPARE(Gezeigt.Berechne(), 0);
        int Zahlen = 0;
        for (const TFeld& F : Felder) {
            const double Soll =
                F.Art == TFeldArt::Menge ? double(Gezeigt.*F.Anzahl) : Gezeigt.*F.Zahl;
            const QJsonArray Wert = Zelle(F.Beschriftung(), 1);
            QVERIFY2(Wert.at(0).isDouble(), qPrintable(F.Beschriftung()));
            // A relative tolerance of 1e-9 applies, absolute once the expected value is below 1.
            QVERIFY2(std::abs(Wert.at(0).toDouble() - Soll) <= 1e-9 * std::max(1.0, std::abs(Soll)),
                     qPrintable(F.Beschriftung()));
            if (F.Art == TFeldArt::Faktor)
                QCOMPARE(Wert.at(1).toString(), QString("0.0 %"));
            QCOMPARE(Zelle(F.Beschriftung(), 2).at(0).toString(), F.Einheit());
            if (MitVergleich) {
                const TOEE& Alt = Fenster->Vergleich()->Figuren;
                const double AltWert =
                    F.Art == TFeldArt::Menge ? double(Alt.*F.Anzahl) : Alt.*F.Zahl;
                // The baseline column must match the baseline's figure exactly; only the change
                // allows rounding.
                QCOMPARE(Zelle(F.Beschriftung(), 3).at(0).toDouble(), AltWert);
                QVERIFY(std::abs(Zelle(F.Beschriftung(), 4).at(0).toDouble() - (Soll - AltWert)) <
                        1e-9 * std::max(1.0, std::abs(Soll)));
            }
            ++Zahlen;
        }
        // Every field in Felder must have produced one checked row.
        QCOMPARE(Zahlen, int(FeldAnzahl));
        // 100 minutes of set-up less: VF 11.1 points up (as the window shows).
        if (MitVergleich)
            for (const TFeld& F : Felder)
                if (F.Zahl == &TOEE::Verfuegbarkeitsfaktor)
                    QCOMPARE(std::round(Zelle(F.Beschriftung(), 4).at(0).toDouble() * 1000), 111.0);
    }
};

OEE_FORM_TEST_MAIN(TstFormXlsx)
#include "tst_form_xlsx.moc"

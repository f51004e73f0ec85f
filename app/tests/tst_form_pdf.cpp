/*
 * Drives the main window's PDF export with Ctrl+P and reads the result back through poppler's
 * command-line tools. The Datei dialog hook answers with whatever Ziel holds at that moment and
 * records the proposed file name in Vorschlag, so each test picks its output path by setting Ziel
 * before the shortcut. initTestCase writes Blatt.pdf once, and the later slots text, schriften,
 * diagrammAufloesung and ringfarben read that file. QtTest runs the slots in declaration order, so
 * mitVergleich puts Ziel back to Blatt.pdf before those slots run, while dateiName,
 * einDatumsformat and volleDisk each write their own sheet.
 */
#include "app/tests/FormFixture.h"
#include "oeefile/OeeDatei.h"
#include "platform/DateiSchreiben.h"
#include "platform/tests/KleinesDateisystem.h"
#include "platform/tests/Poppler.h"
#include "window/Dialoge.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>

// "Als PDF exportieren…" on the real window, read back with poppler's tools.
class TstFormPdf : public QObject, private TFormFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(Ordner.isValid());
        TDialogHooks Hooks;
        // The hook is called when the window asks for a path, so a Ziel set before the shortcut
        // decides where the sheet goes. Only the file-name part of the proposal is kept, which is
        // what vorschlag and dateiName compare.
        Hooks.Datei = [this](const TDateiWahl& Wahl) {
            Vorschlag = QFileInfo(Wahl.Vorschlag).fileName();
            return Ziel;
        };
        // Opening a file after the figures were changed asks first.
        Hooks.Frage = [](const QString&) { return TAntwort::Verwerfen; };
        SetDialogHooks(Hooks);
        QVERIFY(Starten());
        // Ziel is set before Ctrl+P because the dialog hook reads it during the export, not when
        // the hook is installed.
        Ziel = Ordner.filePath("Blatt.pdf");
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+P"));
        QVERIFY(Meldungen.isEmpty());
        // A non-empty file shows that the export wrote something, not only that it raised no
        // message.
        QVERIFY(QFileInfo(Ziel).size() > 0);
    }
    void cleanupTestCase() {
        Beenden();
        SetDialogHooks({});
    }

    void vorschlag() {
        // No file is open yet, so the proposal comes from the start date in ISO form. For example,
        // a start on 13.12.2026 gives "OEE 2026-12-13.pdf".
        QCOMPARE(Vorschlag,
                 "OEE " + Feld<QDateEdit>("VonDateEdit")->date().toString(Qt::ISODate) + ".pdf");
    }

    // The heading, the period as the window shows it, the program and every
    // figure with its unit, for the start figures.
    void text() {
        // "-layout" keeps each table row on one text line, and "-" sends the text to standard
        // output rather than to a file.
        const QString Text = QString::fromUtf8(Poppler("pdftotext", {"-layout", Ziel, "-"}));
        QVERIFY(!Text.isEmpty());
        // The period is built from the fields' displayed text, so the expected string follows
        // whatever display format the fields have.
        const QString Von =
            Feld<QDateEdit>("VonDateEdit")->text() + ' ' + Feld<QTimeEdit>("VonTimeEdit")->text();
        const QString Bis =
            Feld<QDateEdit>("BisDateEdit")->text() + ' ' + Feld<QTimeEdit>("BisTimeEdit")->text();
        for (const QString& Teil :
             {QString("OEE-Auswertung"), Von + " bis " + Bis,
              QString("OEE-Rechner " OEE_PROJECT_VERSION),
              QString("Exportiert am: ") + QDate::currentDate().toString("dd.MM.yyyy"),
              QString("29,4 %"), QString("Gesamtmenge"), QString("26540"), QString("Stück/min")})
            QVERIFY2(Text.contains(Teil), qPrintable(Teil + " fehlt in:\n" + Text));
        // The "Datei:" line appears only while a file is open; dateiName checks the opposite case.
        QVERIFY2(!Text.contains("Datei:"), "keine Datei geöffnet");
        QVERIFY2(!Text.contains("Vergleich") && !Text.contains("Änderung"), "kein Vergleich");
    }

    // With a baseline: its line in the head, and both columns for every row.
    void mitVergleich() {
        // The baseline is remembered before the change, so the comparison column holds the old
        // figures. Setting RueZtEdit to 100 then gives "100 min" now, 200 in the baseline and an
        // Änderung of 100 − 200 = −100.
        Fenster->VergleichMerken();
        QVERIFY(Eingeben("RueZtEdit", "100"));
        Berechnen();
        const QString Frueher = Ziel;
        Ziel = Ordner.filePath("Vergleich.pdf");
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+P"));
        QVERIFY(Meldungen.isEmpty());
        // The text is read before the comparison is cleared, but the PDF is already written, so
        // the order of these lines does not change its content.
        const QString Text = QString::fromUtf8(Poppler("pdftotext", {"-layout", Ziel, "-"}));
        // Clearing the baseline and restoring Ziel lets the later slots read Blatt.pdf, which was
        // written without a comparison.
        Fenster->VergleichAufheben();
        Ziel = Frueher;
        // " +" accepts any run of spaces that the layout mode puts between columns. Percent rows
        // show their change in percentage points: 68,9 − 57,8 = +11,1 Pp. An unchanged amount
        // shows "±0".
        const QRegularExpression Zeilen[] = {
            QRegularExpression("Vergleich: gemerkt \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d"),
            QRegularExpression("Vergleich +Änderung"),
            QRegularExpression("Rüstzeiten +100 +min +200 +-100"),
            QRegularExpression("Gutstückmenge +23840 +Stück +23840 +±0"),
            QRegularExpression("VF +68,9 % +57,8 % +\\+11,1 Pp"),
            QRegularExpression("LF +47,6 % +56,7 % +-9,1 Pp")};
        for (const QRegularExpression& Zeile : Zeilen)
            QVERIFY2(Zeile.match(Text).hasMatch(),
                     qPrintable(Zeile.pattern() + " fehlt in:\n" + Text));
    }

    // Every font is embedded.
    void schriften() {
        const QStringList Zeilen =
            QString::fromUtf8(Poppler("pdffonts", {Ziel})).split('\n', Qt::SkipEmptyParts);
        // pdffonts prints a header line and a dashed line before the font rows, so more than two
        // lines means at least one font is listed.
        QVERIFY2(Zeilen.size() > 2, qPrintable(Zeilen.join('\n')));
        // The "emb" column is found by its position in the header, and each font row carries "yes"
        // or "no" at that position.
        const int Spalte = Zeilen.front().indexOf("emb");
        QVERIFY(Spalte > 0);
        for (const QString& Zeile : Zeilen.mid(2))
            QVERIFY2(Zeile.mid(Spalte, 3) == "yes", qPrintable(Zeile));
    }

    // The chart is an image of at least 300 dpi at its printed size.
    void diagrammAufloesung() {
        // pdfimages -list also prints a header and a dashed line; each row after them is one image
        // or mask.
        const QStringList Zeilen = QString::fromUtf8(Poppler("pdfimages", {"-list", Ziel}))
                                       .split('\n', Qt::SkipEmptyParts);
        QVERIFY2(Zeilen.size() >= 3, qPrintable(Zeilen.join('\n')));
        int Bilder = 0;
        for (const QString& Zeile : Zeilen.mid(2)) {
            const QStringList Spalten = Zeile.split(' ', Qt::SkipEmptyParts);
            // Split on spaces, index 2 is the type, and indexes 12 and 13 are the x and y pixels
            // per inch at the printed size; 14 fields are needed to reach index 13.
            QVERIFY(Spalten.size() >= 14);
            // Rows whose type is not "image", such as masks, are skipped so that only real
            // pictures are counted.
            if (Spalten.at(2) != "image")
                continue;
            ++Bilder;
            QVERIFY2(Spalten.at(12).toInt() >= 300 && Spalten.at(13).toInt() >= 300,
                     qPrintable(Zeile));
        }
        // Exactly one image is allowed, so the chart must be the only raster picture on the page.
        QCOMPARE(Bilder, 1);
    }

    // Rendered, the page shows the rings in their start colours.
    void ringfarben() {
        const QString Bild = Ordner.filePath("seite");
        // With -singlefile, pdftoppm adds ".png" to the given name without a page number. At 60
        // dpi the pixel loop below stays small.
        Poppler("pdftoppm", {"-r", "60", "-png", "-singlefile", Ziel, Bild});
        const QImage Seite(Bild + ".png");
        QVERIFY(!Seite.isNull());
        QCOMPARE(Seite.width() > Seite.height(), true); // landscape
        int Gelb = 0, Gruen = 0, Rot = 0;
        for (int Y = 0; Y < Seite.height(); ++Y)
            for (int X = 0; X < Seite.width(); ++X) {
                const QColor F = Seite.pixelColor(X, Y);
                // A channel counts as full above 200 and as empty below 60. Any pixel with blue
                // above 60 is ignored, so white paper and grey text never count. For example,
                // (230, 220, 20) counts as yellow, (30, 210, 40) as green, and (220, 40, 30) as
                // red.
                const bool Voll = F.red() > 200, Leer = F.red() < 60;
                const bool GruenVoll = F.green() > 200, GruenLeer = F.green() < 60;
                if (F.blue() > 60)
                    continue;
                Gelb += Voll && GruenVoll;
                Gruen += Leer && GruenVoll;
                Rot += Voll && GruenLeer;
            }
        // Three rings are partly yellow, QF partly green, OEE partly red.
        QVERIFY2(Gelb > 200 && Gruen > 50 && Rot > 50,
                 qPrintable(QString("gelb %1, grün %2, rot %3").arg(Gelb).arg(Gruen).arg(Rot)));
    }

    // With a file open, its name, line, shift and remark are on the sheet; a
    // long remark takes three lines at most.
    void dateiName() {
        const QString Datei = Ordner.filePath("Linie 4.oee");
        // The remark is a first line followed by 150 words and "ENDE", far more than three printed
        // lines can hold.
        const QString Bemerkung = "Anlauf nach Umbau\n" + QString("Wort ").repeated(150) + "ENDE";
        // An empty string from Schreiben means the file was written.
        QCOMPARE(OeeDatei::Schreiben(Datei, TOeeEintraege::Aus(*OEEBerechnung),
                                     {"Linie 4", "Früh", Bemerkung}),
                 QString());
        // The open dialog also goes through the Datei hook, so Ziel first names the .oee file to
        // open and then the PDF to write.
        Ziel = Datei;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        Ziel = Ordner.filePath("Linie 4.pdf");
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+P"));
        QVERIFY(Meldungen.isEmpty());
        // This call has no "-layout", so the text flows in reading order, and the remark's own
        // line break shows up as the "\n" before "Wort Wort".
        const QString Text = QString::fromUtf8(Poppler("pdftotext", {Ziel, "-"}));
        for (const char* Teil : {"Datei: Linie 4.oee", "Linie: Linie 4", "Schicht: Früh",
                                 "Bemerkung: Anlauf nach Umbau\nWort Wort", "…"})
            QVERIFY2(Text.contains(QString::fromUtf8(Teil)), qPrintable(Teil + ("\n" + Text)));
        // The remark is cut with "…" after three lines, so its last word "ENDE" must not appear.
        QVERIFY2(!Text.contains("ENDE"), qPrintable(Text));
        // The sheet is proposed beside the file, under its name.
        QCOMPARE(Vorschlag, QString("Linie 4.pdf"));
    }

    // The sheet writes every date as the period fields do, whatever the
    // regional settings (here as under English ones).
    void einDatumsformat() {
        // Switching both period fields to a month-first format shows whether the sheet copies the
        // field format rather than a fixed one.
        for (const char* Name : {"VonDateEdit", "BisDateEdit"})
            Feld<QDateEdit>(Name)->setDisplayFormat("M/d/yyyy");
        Ziel = Ordner.filePath("Englisch.pdf");
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+P"));
        QVERIFY(Meldungen.isEmpty());
        const QString Text = QString::fromUtf8(Poppler("pdftotext", {Ziel, "-"}));
        const QString Von = Feld<QDateEdit>("VonDateEdit")->date().toString("M/d/yyyy");
        QVERIFY2(Text.contains("Betrachtungszeitraum: " + Von), qPrintable(Text));
        QVERIFY2(Text.contains("Exportiert am: " + QDate::currentDate().toString("M/d/yyyy")),
                 qPrintable(Text));
        // The day-first format is put back so later checks see the fields as the other slots
        // expect.
        for (const char* Name : {"VonDateEdit", "BisDateEdit"})
            Feld<QDateEdit>(Name)->setDisplayFormat("dd.MM.yyyy");
    }

    // Writing onto a full disk: a message with the system's reason, the
    // old sheet byte for byte, and nothing half-written beside it.
    void volleDisk() {
        const QString Voll = Ordner.filePath("voll");
        QVERIFY(QDir(Ordner.path()).mkdir("voll"));
        // The small file system is mounted at "voll"; where it cannot be mounted, the slot is
        // skipped and its reason is shown.
        TKleinesDateisystem Disk(Voll);
        if (!Disk.Eingehaengt())
            QSKIP(qPrintable(Disk.Fehler()));
        Ziel = Voll + "/Blatt.pdf";
        // An existing sheet with known bytes is written first, so the check can tell whether the
        // failed export damaged it.
        QCOMPARE(DateiSchreiben(Ziel, "altes Blatt"), QString());
        Disk.Fuellen();
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+P"));
        QCOMPARE(Meldungen.size(), 1);
        // qt_error_string(ENOSPC) is the system's text for "no space left on device", and the
        // message must quote it.
        QVERIFY2(Meldungen.front().contains("lässt sich nicht speichern") &&
                     Meldungen.front().contains(qt_error_string(ENOSPC)),
                 qPrintable(Meldungen.front()));
        // The message is cleared so it does not count against any later check of Meldungen.
        Meldungen.clear();
        QFile Alt(Ziel);
        QVERIFY(Alt.open(QIODevice::ReadOnly));
        QCOMPARE(Alt.readAll(), QByteArray("altes Blatt"));
        // QDir::Hidden also lists dot-files, so a hidden temporary file left behind by the failed
        // write would make this exact two-name list differ.
        QCOMPARE(QDir(Voll).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"Blatt.pdf", "Füller"}));
    }

private:
    // The temporary folder and everything in it are removed when the test object is destroyed.
    QTemporaryDir Ordner;
    // Ziel is the path the dialog hook returns for both open and save.
    QString Ziel;
    QString Vorschlag;
};

OEE_FORM_TEST_MAIN(TstFormPdf)
#include "tst_form_pdf.moc"

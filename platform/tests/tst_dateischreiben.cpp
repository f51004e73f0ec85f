/*
 * Tests DateiSchreiben, which returns an empty string on success and otherwise a message naming
 * the file and the system's reason. Each test gets a fresh temporary directory. The disk tests
 * also set up TKleinesDateisystem on that path and are skipped when it cannot be mounted. After
 * writing, each test checks the file's bytes and lists the directory, so a stray file, hidden ones
 * included, would show.
 */
#include "platform/DateiSchreiben.h"
#include "platform/tests/KleinesDateisystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

// Writing a file on real file systems: a small tmpfs that is full or
// mounted read-only must leave the old file as it was, byte for byte.
class TstDateiSchreiben : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(Ordner->isValid());
    }
    void cleanup() {
        // Reset in reverse order of creation, since the small file system was set up on Ordner's
        // path.
        Disk.reset();
        Ordner.reset();
    }

    void schreibtUndErsetzt() {
        const QString Pfad = Ordner->filePath(QStringLiteral("a.oee"));
        // An empty message means the write succeeded.
        QCOMPARE(DateiSchreiben(Pfad, "alt"), QString());
        QCOMPARE(Inhalt(Pfad), QByteArray("alt"));
        QCOMPARE(DateiSchreiben(Pfad, "neu und länger"), QString());
        QCOMPARE(Inhalt(Pfad), QByteArray("neu und länger"));
        // Only the target remains; nothing else is left in the folder, hidden files included.
        QCOMPARE(Dateien(), QStringList{"a.oee"});
    }

    void ordnerFehlt() {
        const QString Pfad = Ordner->filePath(QStringLiteral("fehlt/a.oee"));
        const QString Meldung = DateiSchreiben(Pfad, "x");
        QVERIFY2(Meldung.startsWith(QStringLiteral("Die Datei „%1“ lässt sich nicht speichern:\n")
                                        .arg(QDir::toNativeSeparators(Pfad))),
                 qPrintable(Meldung));
        // The system's reason, as opening the file for writing gives it.
        QFile Probe(Pfad);
        // Opening the same missing path directly gives the system reason the message must contain.
        QVERIFY(!Probe.open(QIODevice::WriteOnly));
        QVERIFY2(Meldung.contains(Probe.errorString()), qPrintable(Meldung));
        QVERIFY(Dateien().isEmpty());
    }

    void istOrdner() {
        // A folder stands where the file should go.
        QVERIFY(QDir(Ordner->path()).mkdir(QStringLiteral("a.oee")));
        const QString Meldung = DateiSchreiben(Ordner->filePath(QStringLiteral("a.oee")), "x");
        QVERIFY2(Meldung.endsWith(QStringLiteral("Das ist ein Ordner, keine Datei.")),
                 qPrintable(Meldung));
    }

    void volleDisk_data() {
        QTest::addColumn<int>("Groesse");
        // Small enough for Qt's write buffer, which only the flush empties,
        // and larger than it.
        QTest::newRow("klein") << 600;
        QTest::newRow("groß") << 200 * 1024;
    }

    void volleDisk() {
        QFETCH(int, Groesse);
        Disk = std::make_unique<TKleinesDateisystem>(Ordner->path());
        if (!Disk->Eingehaengt())
            QSKIP(qPrintable(Disk->Fehler()));
        const QString Pfad = Ordner->filePath(QStringLiteral("Linie 3.oee"));
        // 300 bytes are written before the disk is filled, so a later failure must leave exactly
        // these bytes.
        const QByteArray Alt(300, 'a');
        QCOMPARE(DateiSchreiben(Pfad, Alt), QString());
        // The remaining space is taken by the file that shows up below as Füller.
        Disk->Fuellen();

        const QString Meldung = DateiSchreiben(Pfad, QByteArray(Groesse, 'n'));
        // ENOSPC's system text is the reason when the disk is full.
        QVERIFY2(Meldung.contains(qt_error_string(ENOSPC)), qPrintable(Meldung));
        QVERIFY2(Meldung.contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(Pfad))),
                 qPrintable(Meldung));
        QVERIFY(Meldung.endsWith(
            QStringLiteral("Die bisherige Fassung der Datei bleibt unverändert.")));
        QCOMPARE(Inhalt(Pfad), Alt);
        // Only the filler and the target remain, with no second copy of the file.
        QCOMPARE(Dateien(), (QStringList{"Füller", "Linie 3.oee"}));
    }

    void nurLesbar() {
        Disk = std::make_unique<TKleinesDateisystem>(Ordner->path());
        if (!Disk->Eingehaengt())
            QSKIP(qPrintable(Disk->Fehler()));
        const QString Pfad = Ordner->filePath(QStringLiteral("a.oee"));
        QCOMPARE(DateiSchreiben(Pfad, "alt"), QString());
        // Making the file system read-only must succeed; otherwise the test cannot go on.
        QVERIFY(Disk->NurLesbar());
        const QString Meldung = DateiSchreiben(Pfad, "neu");
        // EROFS's system text is the reason for a read-only file system.
        QVERIFY2(Meldung.contains(qt_error_string(EROFS)), qPrintable(Meldung));
        QCOMPARE(Inhalt(Pfad), QByteArray("alt"));
        QCOMPARE(Dateien(), QStringList{"a.oee"});
    }

private:
    // Lists files, hidden ones included, sorted by name, so any file left beside the target shows
    // up in the comparison.
    QStringList Dateien() const {
        return QDir(Ordner->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    static QByteArray Inhalt(const QString& Pfad) {
        QFile Datei(Pfad);
        // An unreadable file gives a marker text, so a comparison shows that instead of an empty
        // result.
        return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray("(nicht lesbar)");
    }

    std::unique_ptr<QTemporaryDir> Ordner;
    std::unique_ptr<TKleinesDateisystem> Disk;
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstDateiSchreiben)
#include "tst_dateischreiben.moc"

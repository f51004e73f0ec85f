#include "app/tests/FormFixture.h"
#include "window/Dialoge.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// The sheet's font, read from the PDF itself, so that the check runs on
// every platform: one face, the regular one, embedded.
class TstPdfSchriften : public QObject, private TFormFixture {
    Q_OBJECT
private slots:
    void eineRegulaereSchrift() {
        QTemporaryDir Ordner;
        QVERIFY(Ordner.isValid());
        const QString Ziel = Ordner.filePath("Blatt.pdf");
        TDialogHooks Hooks;
        Hooks.Datei = [&](const TDateiWahl&) { return Ziel; };
        SetDialogHooks(Hooks);
        QVERIFY(Starten());
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+P"));
        Beenden();
        SetDialogHooks({});
        QFile Datei(Ziel);
        QVERIFY(Datei.open(QIODevice::ReadOnly));
        const QByteArray Pdf = Datei.readAll();

        // Embedded fonts carry a subset tag before their PostScript name.
        QSet<QString> Schriften;
        const QRegularExpression Name("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/<>\\[\\]()]+)");
        for (auto Treffer = Name.globalMatch(QString::fromLatin1(Pdf)); Treffer.hasNext();)
            Schriften << Treffer.next().captured(1);
        const QString Liste = QStringList(Schriften.values()).join(", ");
        QVERIFY2(Schriften.size() == 1, qPrintable(Liste));
        QVERIFY2(!Liste.contains("Bold", Qt::CaseInsensitive), qPrintable(Liste));
        QVERIFY2(Pdf.contains("/FontFile2"), qPrintable(Liste + ": nicht eingebettet"));
    }
};

OEE_FORM_TEST_MAIN(TstPdfSchriften)
#include "tst_pdf_schriften.moc"

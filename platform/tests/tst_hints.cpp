/*
 * Tests HinweiseMitCrLf, which walks a widget tree and rewrites each tool tip so that every lone
 * LF becomes CR LF. Existing CR LF pairs stay as they are, and a second pass changes nothing.
 * Widgets without a tool tip stay empty, and a null root is accepted.
 */
#include "platform/Hints.h"

#include <QLabel>
#include <QtTest>

// Tool tips of a whole widget tree get CR LF line breaks, once.
class TstHints : public QObject {
    Q_OBJECT
private slots:
    // Every lone LF gains a CR, whether at the start, at the end or doubled. Pairs that are
    // already CR LF stay untouched.
    void zeilenumbrueche_data() {
        QTest::addColumn<QString>("Vorher");
        QTest::addColumn<QString>("Nachher");
        QTest::newRow("eine Zeile") << "Leistungsfaktor"
                                    << "Leistungsfaktor";
        QTest::newRow("LF") << "Zeile eins \nZeile zwei"
                            << "Zeile eins \r\nZeile zwei";
        QTest::newRow("schon CR LF") << "a\r\nb"
                                     << "a\r\nb";
        QTest::newRow("gemischt") << "a\nb\r\nc\n"
                                  << "a\r\nb\r\nc\r\n";
        QTest::newRow("LF am Anfang") << "\nx"
                                      << "\r\nx";
        QTest::newRow("zwei LF") << "a\n\nb"
                                 << "a\r\n\r\nb";
        QTest::newRow("leer") << ""
                              << "";
    }

    void zeilenumbrueche() {
        QFETCH(QString, Vorher);
        QFETCH(QString, Nachher);
        // Three levels deep, so the walk must reach past direct children. Mitte has no tool tip of
        // its own.
        QWidget Wurzel;
        auto* Mitte = new QWidget(&Wurzel);
        auto* Blatt = new QLabel(Mitte);
        Wurzel.setToolTip(Vorher);
        Blatt->setToolTip(Vorher);
        HinweiseMitCrLf(&Wurzel);
        QCOMPARE(Wurzel.toolTip(), Nachher);
        QCOMPARE(Blatt->toolTip(), Nachher);
        QCOMPARE(Mitte->toolTip(), QString());
        // A second pass must not turn CR LF into CR CR LF.
        HinweiseMitCrLf(&Wurzel);
        QCOMPARE(Blatt->toolTip(), Nachher);
    }

    // Passes as long as the call returns without crashing.
    void ohneWurzel() { HinweiseMitCrLf(nullptr); }
};

QTEST_MAIN(TstHints)
#include "tst_hints.moc"

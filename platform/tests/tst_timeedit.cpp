/*
 * Exercises TTimeEdit in a shown, active 400x100 window beside a QLineEdit, built afresh for each
 * test by init and destroyed by cleanup. The tests cover the field's size and HH:mm format and the
 * dropping of seconds and milliseconds. They also cover typed input, arrows that show only while
 * the field has focus, and how often EditingDone fires when the field is left, tabbed out of or
 * confirmed with Return. Setting the time from code must never emit EditingDone.
 */
#include "platform/TimeEdit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The period's time field in a real window.
class TstTimeEdit : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every test function, so each starts from 07:05:42 set before the
    // window is shown.
    void init() {
        Fenster = std::make_unique<QWidget>();
        Fenster->resize(400, 100);
        // Both widgets are children of Fenster and die with it in cleanup, so Edit and Nachbar
        // dangle until the next init.
        Edit = new TTimeEdit(Fenster.get());
        Edit->move(166, 4);
        Edit->setTime(QTime(7, 5, 42));
        Nachbar = new QLineEdit(Fenster.get());
        Nachbar->setGeometry(300, 4, 50, 23);
        Fenster->show();
        Fenster->activateWindow();
        // Mouse clicks and focus changes need the window to be active; the test fails if it never
        // becomes so.
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    }
    void cleanup() { Fenster.reset(); }

    void stundenUndMinuten() {
        QCOMPARE(Edit->size(), QSize(60, 23));
        QCOMPARE(Edit->displayFormat(), QString("HH:mm"));
        QCOMPARE(Edit->text(), QString("07:05"));
        // What the field does not show, it does not keep either.
        QCOMPARE(Edit->time(), QTime(7, 5));
    }

    void nurGanzeMinuten_data() {
        QTest::addColumn<QTime>("Gesetzt");
        QTest::addColumn<QTime>("Gehalten");
        // Truncation, not rounding: even 23:59:59.999 is kept as 23:59.
        QTest::newRow("Sekunden") << QTime(13, 23, 19) << QTime(13, 23);
        QTest::newRow("Millisekunden") << QTime(6, 0, 0, 1) << QTime(6, 0);
        QTest::newRow("kurz vor Mitternacht") << QTime(23, 59, 59, 999) << QTime(23, 59);
        QTest::newRow("ganze Minute") << QTime(8, 30) << QTime(8, 30);
    }

    void nurGanzeMinuten() {
        QFETCH(QTime, Gesetzt);
        QFETCH(QTime, Gehalten);
        // The spy exists before setTime, so a signal from setting the value would be counted.
        QSignalSpy Fertig(Edit, &TTimeEdit::EditingDone);
        Edit->setTime(Gesetzt);
        QCOMPARE(Edit->time(), Gehalten);
        QCOMPARE(Edit->text(), Gehalten.toString("HH:mm"));
        QCOMPARE(Fertig.size(), 0);
    }

    // Typed hours and minutes are the whole value once the field is finished.
    void eingetippt() {
        // The click gives the field focus; the expected 06:15 shows that typing then begins with
        // the hours.
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(5, 11));
        QVERIFY(Edit->hasFocus());
        // "06" fills the hours and "15" the minutes.
        QTest::keyClicks(Edit, "0615");
        QTest::keyClick(Edit, Qt::Key_Return);
        QCOMPARE(Edit->time(), QTime(6, 15));
    }

    void knoepfeNurMitFokus() {
        // The first click takes focus away from the field, which may hold it after init, before
        // the no-buttons state is checked.
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QCOMPARE(Edit->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(5, 11));
        QVERIFY(Edit->hasFocus());
        QCOMPARE(Edit->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QCOMPARE(Edit->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }

    // Verlassen: a click into the neighbouring field.
    void fertig_data() {
        QTest::addColumn<QList<int>>("Tasten");
        QTest::addColumn<int>("Erwartet");
        // Verlassen (-1) is no Qt::Key value; in fertig it means a click into Nachbar instead of a
        // key press.
        QTest::newRow("verlassen") << QList<int>{Verlassen} << 1;
        QTest::newRow("Tab") << QList<int>{Qt::Key_Tab} << 1;
        QTest::newRow("Return") << QList<int>{Qt::Key_Return} << 1;
        // Return followed by leaving reports only once. In the last row Key_Up changes the value
        // after Return, so leaving reports a second time.
        QTest::newRow("Return, dann verlassen") << QList<int>{Qt::Key_Return, Verlassen} << 1;
        QTest::newRow("Return, geaendert, verlassen")
            << QList<int>{Qt::Key_Return, Qt::Key_Up, Verlassen} << 2;
    }

    void fertig() {
        QFETCH(QList<int>, Tasten);
        QFETCH(int, Erwartet);
        QSignalSpy Fertig(Edit, &TTimeEdit::EditingDone);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(5, 11));
        // Each row starts from a changed value: Up on the hours turns 07:05 into 08:05.
        QTest::keyClick(Edit, Qt::Key_Up);
        QCOMPARE(Edit->time(), QTime(8, 5));
        for (int Taste : Tasten) {
            if (Taste == Verlassen)
                QTest::mouseClick(Nachbar, Qt::LeftButton);
            else
                QTest::keyClick(Edit, static_cast<Qt::Key>(Taste));
        }
        QCOMPARE(Fertig.size(), Erwartet);
        // The signal's first argument is the field that emitted it.
        QCOMPARE(Fertig.at(0).at(0).value<TTimeEdit*>(), Edit);
    }

    void zeitAusCodeMeldetNichts() {
        QSignalSpy Fertig(Edit, &TTimeEdit::EditingDone);
        Edit->setTime(QTime(23, 59));
        QCOMPARE(Edit->text(), QString("23:59"));
        QCOMPARE(Fertig.size(), 0);
    }

private:
    static constexpr int Verlassen = -1;

    std::unique_ptr<QWidget> Fenster;
    TTimeEdit* Edit = nullptr;
    QLineEdit* Nachbar = nullptr;
};

QTEST_MAIN(TstTimeEdit)
#include "tst_timeedit.moc"

#include "platform/DateEdit.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// The earliest date of the period's date field: 30 December 1899, by every
// way a date gets in.
class TstDateEditEarliest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init() {
        Fenster = std::make_unique<QWidget>();
        Fenster->resize(400, 100);
        Edit = new TDateEdit(Fenster.get());
        Edit->move(72, 4);
        Edit->setDate(QDate(1900, 1, 5));
        Nachbar = new QLineEdit(Fenster.get());
        Nachbar->setGeometry(300, 4, 50, 23);
        Fenster->show();
        Fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    }
    void cleanup() { Fenster.reset(); }

    void range() {
        QCOMPARE(Edit->minimumDate(), QDate(1899, 12, 30));
        Edit->setDate(QDate(1752, 9, 14));
        QCOMPARE(Edit->date(), QDate(1899, 12, 30));
        Edit->setDate(QDate(1899, 12, 29));
        QCOMPARE(Edit->date(), QDate(1899, 12, 30));
    }

    void calendarStartsThere() {
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(5, 11));
        QCalendarWidget* Kalender = Edit->calendarWidget();
        QVERIFY(Kalender);
        QCOMPARE(Kalender->minimumDate(), QDate(1899, 12, 30));
        Kalender->setSelectedDate(QDate(1899, 12, 29));
        QCOMPARE(Kalender->selectedDate(), QDate(1899, 12, 30));
    }

    // Two digits fill a section and move on to the next. Typing an earlier
    // date leaves no date before the earliest in the field, whichever way
    // the field is left.
    void typing_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<bool>("MitReturn");
        QTest::newRow("29.12.1899, Tab") << "29121899" << false;
        QTest::newRow("29.12.1899, Return") << "29121899" << true;
        QTest::newRow("01.01.1800, Tab") << "01011800" << false;
        QTest::newRow("14.09.1752, Return") << "14091752" << true;
    }
    void typing() {
        QFETCH(QString, Text);
        QFETCH(bool, MitReturn);
        QVERIFY(HineinTabben());
        QTest::keyClicks(Edit, Text);
        QTest::keyClick(Edit, MitReturn ? Qt::Key_Return : Qt::Key_Tab);
        QVERIFY2(Edit->date() >= QDate(1899, 12, 30), qPrintable(Edit->date().toString()));
        QCOMPARE(Edit->text(), Edit->date().toString("dd.MM.yyyy"));
    }

    void earliestCanBeTyped() {
        QVERIFY(HineinTabben());
        QTest::keyClicks(Edit, "30121899");
        QCOMPARE(Edit->text(), QString("30.12.1899"));
        QTest::keyClick(Edit, Qt::Key_Tab);
        QCOMPARE(Edit->date(), QDate(1899, 12, 30));
    }

private:
    // Tabbing in selects the day, so that typing starts a whole new date.
    bool HineinTabben() {
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QTest::keyClick(Nachbar, Qt::Key_Tab);
        return Edit->hasFocus();
    }

    std::unique_ptr<QWidget> Fenster;
    TDateEdit* Edit = nullptr;
    QLineEdit* Nachbar = nullptr;
};

QTEST_MAIN(TstDateEditEarliest)
#include "tst_dateedit_earliest.moc"

/*
 * Tests TDateEdit in a shown, active window under a German default locale. init builds a fresh
 * window with the edit set to 1 January 2020 and a neighbouring line edit; clicks and Tab into
 * that neighbour move focus out of the edit. The tests check the fixed size and the locale-derived
 * display format, and that the calendar exists only while the edit has focus. They also check that
 * EditingDone fires once per edit the user finishes, and never for dates set from code or picked
 * in the calendar, and that incomplete text is refused with a visible hint.
 */
#include "platform/DateEdit.h"
#include "platform/EingabeHinweis.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <memory>

// The period's date field in a real window with German settings.
class TstDateEdit : public QObject {
    Q_OBJECT
private slots:
    // Set once before all tests, so each new edit starts with the German format.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // A new window for each test, so no focus or popup state carries over.
    void init() {
        Fenster = std::make_unique<QWidget>();
        Fenster->resize(400, 100);
        Edit = new TDateEdit(Fenster.get());
        Edit->move(72, 4);
        Edit->setDate(QDate(2020, 1, 1));
        Nachbar = new QLineEdit(Fenster.get());
        Nachbar->setGeometry(300, 4, 50, 23);
        Fenster->show();
        Fenster->activateWindow();
        // Clicks and keys below only reach the widgets once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    }
    // Deleting the window also deletes Edit and Nachbar, which it owns as children.
    void cleanup() { Fenster.reset(); }

    void einstellungen() {
        QCOMPARE(Edit->size(), QSize(90, 23));
        // Point 5,11 lies in the day section; clicking there focuses the edit, which is what
        // creates the calendar.
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(5, 11));
        QCalendarWidget* Kalender = Edit->calendarWidget();
        QVERIFY(Kalender);
        QCOMPARE(Kalender->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(Kalender->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        QCOMPARE(Kalender->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
        QVERIFY(Kalender->isNavigationBarVisible());
        QCOMPARE(Edit->displayFormat(), QString("dd.MM.yyyy"));
        Edit->setDate(QDate(2024, 3, 5));
        QCOMPARE(Edit->text(), QString("05.03.2024"));
    }

    // The drop-down button, and with it the calendar, only while focused.
    void knopfNurMitFokus() {
        // Focus goes to the neighbour first, so the edit starts unfocused.
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QVERIFY(!Edit->calendarPopup());
        QCOMPARE(Edit->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(!Edit->calendarWidget());
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(5, 11));
        QVERIFY(Edit->hasFocus());
        QVERIFY(Edit->calendarPopup());
        QVERIFY(Edit->calendarWidget());
        QCOMPARE(Edit->calendarWidget()->firstDayOfWeek(), Qt::Monday);
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QVERIFY(!Edit->calendarPopup());
    }

    // Each row pairs a locale with the display format expected from DatumsFormat: German keeps
    // dd.MM.yyyy, US English gets M/d/yyyy.
    void datumsFormat_data() {
        QTest::addColumn<QLocale>("Locale");
        QTest::addColumn<QString>("Format");
        QTest::newRow("deutsch") << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yyyy";
        QTest::newRow("amerikanisch")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "M/d/yyyy";
        QTest::newRow("schon vierstellig")
            << QLocale::c() << QLocale::c().dateFormat(QLocale::ShortFormat);
    }

    void datumsFormat() {
        QFETCH(QLocale, Locale);
        QFETCH(QString, Format);
        QCOMPARE(TDateEdit::DatumsFormat(Locale), Format);
    }

    void folgtDerLocale() {
        // Changing the edit's locale changes both the format and the text already shown.
        Edit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Edit->displayFormat(), QString("M/d/yyyy"));
        QCOMPARE(Edit->text(), QString("1/1/2020"));
    }

    void gueltigesDatum() {
        // Tabbing in selects the day, which typing then replaces.
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QSignalSpy Fertig(Edit, &TDateEdit::EditingDone);
        QTest::keyClick(Nachbar, Qt::Key_Tab);
        QVERIFY(Edit->hasFocus());
        // The day section was selected by tabbing in, so "15" replaces the day.
        QTest::keyClicks(Edit, "15");
        QCOMPARE(Edit->text(), QString("15.01.2020"));
        // Typing alone does not finish the edit; leaving the field does.
        QCOMPARE(Fertig.size(), 0);
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QCOMPARE(Edit->date(), QDate(2020, 1, 15));
        QCOMPARE(Fertig.size(), 1);
        // The signal's argument is the edit itself.
        QCOMPARE(Fertig.at(0).at(0).value<TDateEdit*>(), Edit);
    }

    // A text that is no complete date is refused: the last date comes back,
    // the field says why, and it is finished all the same.
    void unvollstaendigWirdAbgelehnt_data() {
        QTest::addColumn<bool>("MitReturn");
        QTest::newRow("Return") << true;
        QTest::newRow("Tab") << false;
    }

    void unvollstaendigWirdAbgelehnt() {
        QFETCH(bool, MitReturn);
        QSignalSpy Fertig(Edit, &TDateEdit::EditingDone);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(5, 11));
        // End and Backspace remove the year's last digit, leaving 01.01.202.
        QTest::keyClick(Edit, Qt::Key_End);
        QTest::keyClick(Edit, Qt::Key_Backspace);
        QCOMPARE(Edit->text(), QString("01.01.202"));
        QTest::keyClick(Edit, MitReturn ? Qt::Key_Return : Qt::Key_Tab);
        // On Return or Tab the last valid date comes back.
        QCOMPARE(Edit->date(), QDate(2020, 1, 1));
        QCOMPARE(Edit->text(), QString("01.01.2020"));
        // The hint is looked up as the one visible in the window.
        const TEingabeHinweis* Hinweis = TEingabeHinweis::Sichtbarer(*Fenster);
        QVERIFY(Hinweis);
        QCOMPARE(Hinweis->text(), QString("Bitte ein gültiges Datum eingeben."));
        // A refused edit still emits EditingDone once.
        QCOMPARE(Fertig.size(), 1);
    }

    void kalenderPerTaste_data() {
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Modifikatoren");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Pfeil ab") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }

    // The Windows keys for a drop-down open the calendar and leave the date.
    void kalenderPerTaste() {
        QFETCH(int, Taste);
        QFETCH(int, Modifikatoren);
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QTest::keyClick(Nachbar, Qt::Key_Tab);
        QVERIFY(Edit->hasFocus());
        // The data columns hold plain ints, cast back here to key and modifiers.
        QTest::keyClick(Edit, Qt::Key(Taste), Qt::KeyboardModifiers(Modifikatoren));
        QCalendarWidget* Kalender = Edit->calendarWidget();
        QVERIFY(Kalender);
        // Waits, because the popup becomes visible only after the key event is handled.
        QTRY_VERIFY(Kalender->isVisible());
        // Opening the calendar changes no date; the calendar preselects the edit's date.
        QCOMPARE(Edit->date(), QDate(2020, 1, 1));
        QCOMPARE(Kalender->selectedDate(), QDate(2020, 1, 1));
    }

    void leerenHaeltDasDatum() {
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(5, 11));
        // Clearing the inner line edit directly leaves the shown date as it was.
        Edit->findChild<QLineEdit*>()->clear();
        QCOMPARE(Edit->text(), QString("01.01.2020"));
    }

    // Opening the calendar and picking a day does not finish the field;
    // leaving it afterwards does, once.
    void kalender() {
        QSignalSpy Fertig(Edit, &TDateEdit::EditingDone);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(5, 11));
        // The drop-down button sits at the right end.
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(Edit->width() - 6, Edit->height() / 2));
        QCalendarWidget* Kalender = Edit->calendarWidget();
        QTRY_VERIFY(Kalender->isVisible());
        QCOMPARE(Fertig.size(), 0);
        Kalender->setSelectedDate(QDate(2020, 1, 20));
        auto* Tabelle = Kalender->findChild<QTableView*>();
        QVERIFY(Tabelle);
        // Return in the day table accepts the selected day and closes the popup.
        QTest::keyClick(Tabelle, Qt::Key_Return);
        QTRY_VERIFY(!Kalender->isVisible());
        QCOMPARE(Edit->date(), QDate(2020, 1, 20));
        // Picking a day in the calendar does not emit EditingDone.
        QCOMPARE(Fertig.size(), 0);
        // Focus returns to the edit after the popup closes, which may take event-loop turns.
        QTRY_VERIFY(Edit->hasFocus());
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QCOMPARE(Fertig.size(), 1);
    }

    void datumAusCodeMeldetNichts() {
        QSignalSpy Fertig(Edit, &TDateEdit::EditingDone);
        // A date set from code updates the text without emitting EditingDone.
        Edit->setDate(QDate(2021, 6, 7));
        QCOMPARE(Edit->text(), QString("07.06.2021"));
        QCOMPARE(Fertig.size(), 0);
    }

private:
    // Owns the window; Edit and Nachbar are its children and are deleted with it.
    std::unique_ptr<QWidget> Fenster;
    TDateEdit* Edit = nullptr;
    QLineEdit* Nachbar = nullptr;
};

QTEST_MAIN(TstDateEdit)
#include "tst_dateedit.moc"

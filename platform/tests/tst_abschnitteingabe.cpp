/*
 * Drives the period's date and time fields with simulated clicks and keys in a real window under a
 * German locale. It checks what each field shows afterwards, where the focus lands and whether a
 * refusal note appears. Each test gets a fresh window from init, with a plain line edit before and
 * after the two fields so that Tab order can be observed; cleanup destroys the window. Data-driven
 * cases give typing as a click position plus a key string, and pasting as clipboard text, each
 * with the expected field text.
 */
#include "platform/DateEdit.h"
#include "platform/EingabeHinweis.h"
#include "platform/TimeEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <memory>

// Keys and clicks on the period's date and time fields as a user gives
// them: typing after a click, separator keys, and Tab between the fields.
class TstAbschnittEingabe : public QObject {
    Q_OBJECT
private slots:
    // The simulated keys and focus changes only reach the fields once the window is active; a
    // failed wait fails the current test.
    void init() {
        Fenster = std::make_unique<QWidget>();
        Fenster->resize(400, 100);
        // The line edits around the two fields give Tab a place to come from and go to, so leaving
        // a field can be seen.
        Vorher = new QLineEdit(Fenster.get());
        Vorher->setGeometry(4, 4, 50, 23);
        Datum = new TDateEdit(Fenster.get());
        Datum->move(72, 4);
        // These start values are what the data rows expect a refused entry to fall back to.
        Datum->setDate(QDate(2024, 5, 24));
        Zeit = new TTimeEdit(Fenster.get());
        Zeit->move(166, 4);
        Zeit->setTime(QTime(7, 5));
        Nachher = new QLineEdit(Fenster.get());
        Nachher->setGeometry(300, 4, 50, 23);
        Fenster->show();
        Fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    }
    // Resetting the window deletes all four child widgets, so the raw pointers dangle until init
    // sets them again.
    void cleanup() { Fenster.reset(); }

    void tippen_data() {
        QTest::addColumn<bool>("IstDatum");
        QTest::addColumn<int>("Zeichen");
        QTest::addColumn<QString>("Getippt");
        QTest::addColumn<QString>("Danach");
        // The date field starts at 24.05.2024, the time field at 07:05;
        // Zeichen is where the click goes, "<" stands for Backspace.
        const auto Datum = [](const char* Name, int Zeichen, const char* Getippt,
                              const char* Danach) {
            QTest::newRow(Name) << true << Zeichen << QString(Getippt) << QString(Danach);
        };
        const auto Zeit = [](const char* Name, int Zeichen, const char* Getippt,
                             const char* Danach) {
            QTest::newRow(Name) << false << Zeichen << QString(Getippt) << QString(Danach);
        };
        // Character positions in 24.05.2024: 0 and 1 are the day, 3 and 4 the month, 6 to 9 the
        // year; in 07:05, 0 and 1 are the hour, 3 and 4 the minute.
        Datum("Tag", 0, "15", "15.05.2024");
        Datum("Monat", 4, "07", "24.07.2024");
        Datum("Jahr", 8, "2031", "24.05.2031");
        Datum("Tag, Punkt, Monat", 1, "3.4", "03.04.2024");
        Datum("ganzes Datum, Tag zweistellig", 0, "12.12.2026", "12.12.2026");
        Datum("ganzes Datum ohne führende Nullen", 0, "4.5.2027", "04.05.2027");
        Datum("ganzes Datum mit führenden Nullen", 0, "01.02.2027", "01.02.2027");
        Datum("ganzes Datum, einstellig mit Punkten", 0, "1.1.2027", "01.01.2027");
        Datum("Ziffern ohne Trenner", 0, "01022027", "01.02.2027");
        Datum("Jahr zweistellig", 0, "4.5.27", "04.05.2027");
        Datum("Monat und Jahr", 3, "6.2025", "24.06.2025");
        // The Backspace removes the 2 of 12, so the day typed is 13.
        Datum("Rücktaste im Tag", 0, "12<3.6.2026", "13.06.2026");
        // Two Backspaces take the dot and the 4 back out, leaving 7.8.2026.
        Datum("Rücktaste über den Punkt", 0, "4.<<7.8.2026", "07.08.2026");
        // A row whose Danach equals the starting text is a refusal; tippen expects a note for
        // exactly these rows.
        Datum("Tag, den es nicht gibt", 0, "31.02.2027", "24.05.2024");
        Datum("Tag 31 im Juni", 0, "31.6", "24.05.2024");
        Datum("Jahr vor dem Kalenderbeginn", 8, "1800", "24.05.2024");
        Datum("Monat 13", 3, "13", "24.05.2024");
        Datum("Tag geleert", 0, "<", "24.05.2024");
        // A whole date typed where the click left the cursor is that date.
        Datum("ganzes Datum im Monat", 4, "20.12.2026", "20.12.2026");
        Datum("ganzes Datum im Jahr", 8, "20.12.2026", "20.12.2026");
        Datum("4.5.2027 im Monat", 3, "4.5.2027", "04.05.2027");
        Datum("Ziffern ohne Trenner im Jahr", 8, "01022027", "01.02.2027");
        Datum("ganzes Datum im Monat, das es nicht gibt", 4, "31.02.2027", "24.05.2024");
        Zeit("Stunde", 1, "09", "09:05");
        Zeit("Minute", 4, "45", "07:45");
        Zeit("Stunde, Doppelpunkt, Minute", 0, "8:3", "08:03");
        Zeit("6:30", 0, "6:30", "06:30");
        Zeit("06:30", 0, "06:30", "06:30");
        Zeit("14:05", 0, "14:05", "14:05");
        Zeit("Ziffern ohne Trenner", 0, "0630", "06:30");
        Zeit("Stunde 25", 0, "25:00", "07:05");
        Zeit("Minute geleert", 4, "<", "07:05");
        Zeit("ganze Uhrzeit in der Minute", 4, "22:00", "22:00");
        Zeit("Ziffern ohne Trenner in der Minute", 4, "2200", "22:00");
    }

    // A click into a section, then keys: what a person types is what the
    // field holds after Tab, or its last value when that is no date or time.
    void tippen() {
        QFETCH(bool, IstDatum);
        QFETCH(int, Zeichen);
        QFETCH(QString, Getippt);
        QFETCH(QString, Danach);
        // Both field types are QDateTimeEdits, so one path handles them; the cast gives the
        // conditional operator a common type.
        QDateTimeEdit* Feld = IstDatum ? static_cast<QDateTimeEdit*>(Datum) : Zeit;
        const QString Vorher = Feld->text();
        Klicken(*Feld, Zeichen);
        Tippen(*Feld, Getippt);
        // Tab commits the typed text, so the comparison after it sees the committed value.
        QTest::keyClick(Feld, Qt::Key_Tab);
        QCOMPARE(Feld->text(), Danach);
        // After the date field Tab reaches the time field, and after the time field the trailing
        // line edit, also when the entry was refused.
        QCOMPARE(QApplication::focusWidget(), IstDatum ? static_cast<QWidget*>(Zeit) : Nachher);
        // A refused entry says why, at the field, and leaves the focus alone.
        const TEingabeHinweis* Hinweis = TEingabeHinweis::Sichtbarer(*Fenster);
        // A note shows exactly when the field kept its earlier text; no data row types an accepted
        // value equal to the starting one.
        QCOMPARE(Hinweis != nullptr, Danach == Vorher);
        if (Hinweis) {
            QCOMPARE(Hinweis->text(), IstDatum ? QString("Bitte ein gültiges Datum eingeben.")
                                               : QString("Bitte eine gültige Uhrzeit eingeben."));
            QCOMPARE(Hinweis->Feld(), Feld);
            QVERIFY(!Hinweis->hasFocus());
        }
    }

    // While typing, the field shows what was typed, not Qt's reading of it.
    void zeigtWasGetipptWird() {
        Klicken(*Datum, 0);
        QTest::keyClicks(Datum, "12.12.20");
        QCOMPARE(Datum->text(), QString("12.12.20"));
        QTest::keyClicks(Datum, "26");
        QCOMPARE(Datum->text(), QString("12.12.2026"));
        // The typed date is not yet taken over; date() keeps the old value until Return commits
        // it.
        QCOMPARE(Datum->date(), QDate(2024, 5, 24));
        QTest::keyClick(Datum, Qt::Key_Return);
        QCOMPARE(Datum->date(), QDate(2026, 12, 12));
    }

    // Escape while typing brings the last value back without a word.
    void escapeVerwirft() {
        Klicken(*Datum, 0);
        QTest::keyClicks(Datum, "3.3");
        // Escape drops the partial entry and shows no note.
        QTest::keyClick(Datum, Qt::Key_Escape);
        QCOMPARE(Datum->text(), QString("24.05.2024"));
        QVERIFY(!TEingabeHinweis::Sichtbarer(*Fenster));
    }

    // Everything selected and deleted: an empty date stands for today.
    void leerIstHeute() {
        Klicken(*Datum, 0);
        QTest::keyClick(Datum, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Datum, Qt::Key_Backspace);
        // With all text removed only the two separators remain.
        QCOMPARE(Datum->text(), QString(".."));
        // Today is read both before and after Tab, so a run crossing midnight still passes.
        const QDate Vorher = QDate::currentDate();
        QTest::keyClick(Datum, Qt::Key_Tab);
        QVERIFY(Datum->date() == Vorher || Datum->date() == QDate::currentDate());
        QVERIFY(!TEingabeHinweis::Sichtbarer(*Fenster));
    }

    void einfuegen_data() {
        QTest::addColumn<bool>("IstDatum");
        QTest::addColumn<QString>("Ablage");
        QTest::addColumn<QString>("Danach");
        QTest::newRow("Datum") << true << "12.12.2026"
                               << "12.12.2026";
        QTest::newRow("ohne führende Nullen, mit Leerraum") << true << " 4.5.2027\n"
                                                            << "04.05.2027";
        // The ISO form is accepted too, while a word such as morgen is refused.
        QTest::newRow("ISO") << true << "2027-05-04"
                             << "04.05.2027";
        QTest::newRow("Datum, das es nicht gibt") << true << "31.02.2027"
                                                  << "24.05.2024";
        QTest::newRow("Text") << true << "morgen"
                              << "24.05.2024";
        QTest::newRow("Uhrzeit") << false << "6:30"
                                 << "06:30";
        QTest::newRow("Uhrzeit, die es nicht gibt") << false << "24:00"
                                                    << "07:05";
    }

    // A pasted date replaces the whole field, whatever part was selected.
    void einfuegen() {
        QFETCH(bool, IstDatum);
        QFETCH(QString, Ablage);
        QFETCH(QString, Danach);
        QDateTimeEdit* Feld = IstDatum ? static_cast<QDateTimeEdit*>(Datum) : Zeit;
        const QString Vorher = Feld->text();
        QGuiApplication::clipboard()->setText(Ablage);
        // Index 1 puts the cursor inside the first section, so the test shows that a paste still
        // replaces the whole field.
        Klicken(*Feld, 1);
        QTest::keySequence(Feld, QKeySequence::Paste);
        QCOMPARE(Feld->text(), Danach);
        QCOMPARE(TEingabeHinweis::Sichtbarer(*Fenster) != nullptr, Danach == Vorher);
    }

    // Tab goes from control to control; the sections are no tab stops.
    void tabUeberDieFelder() {
        // The walk forward with Tab and back with Backtab checks that each field is a single stop
        // in both directions.
        Vorher->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> Folge{Vorher, Datum, Zeit, Nachher};
        for (int I = 1; I < Folge.size(); ++I) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Folge[I]);
        }
        for (int I = Folge.size() - 2; I >= 0; --I) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), Folge[I]);
        }
    }

private:
    // A QDateTimeEdit keeps its text in a child QLineEdit, so the click goes there, at the pixel
    // over the wanted character. A QVERIFY here returns only from this helper, and the calling
    // test goes on after the recorded failure.
    void Klicken(QDateTimeEdit& Feld, int Zeichen) {
        auto* Zeile = Feld.findChild<QLineEdit*>();
        QVERIFY(Zeile);
        const QPoint Punkt = PunktBeiZeichen(*Zeile, Zeichen);
        QVERIFY2(!Punkt.isNull(), "kein Punkt im Text");
        QTest::mouseClick(Zeile, Qt::LeftButton, {}, Punkt);
        QVERIFY(Feld.hasFocus());
    }

    // Each character is its own key click, with '<' turned into Backspace as the data rows write
    // it.
    static void Tippen(QWidget& Feld, const QString& Tasten) {
        for (const QChar Z : Tasten) {
            if (Z == QLatin1Char('<'))
                QTest::keyClick(&Feld, Qt::Key_Backspace);
            else
                QTest::keyClicks(&Feld, QString(Z));
        }
    }

    // A point over the character at Index of the line edit's text.
    static QPoint PunktBeiZeichen(QLineEdit& Zeile, int Index) {
        // Scans at mid-height from the left for the first x whose cursor position lies past Index;
        // one pixel to its left is over that character. For index 0 of 24.05.2024 this is the
        // first x where the cursor would land after the 2. Without such an x the null point makes
        // Klicken fail.
        const int Mitte = Zeile.height() / 2;
        for (int X = 1; X < Zeile.width(); ++X)
            if (Zeile.cursorPositionAt(QPoint(X, Mitte)) > Index)
                return QPoint(X - 1, Mitte);
        return {};
    }

    std::unique_ptr<QWidget> Fenster;
    QLineEdit* Vorher = nullptr;
    TDateEdit* Datum = nullptr;
    TTimeEdit* Zeit = nullptr;
    QLineEdit* Nachher = nullptr;
};

int main(int argc, char** argv) {
    QApplication Anwendung(argc, argv);
    // Set before qExec, so each widget that init creates is built under the German locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TstAbschnittEingabe Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "tst_abschnitteingabe.moc"

#include "platform/DateEdit.h"
#include "platform/TimeEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <memory>

// Keys and clicks on the period's date and time fields as a user gives
// them: typing after a click, separator keys, and Tab between the fields.
class TstAbschnittEingabe : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Fenster = std::make_unique<QWidget>();
        Fenster->resize(400, 100);
        Vorher = new QLineEdit(Fenster.get());
        Vorher->setGeometry(4, 4, 50, 23);
        Datum = new TDateEdit(Fenster.get());
        Datum->move(72, 4);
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
    void cleanup() { Fenster.reset(); }

    void tippen_data() {
        QTest::addColumn<bool>("IstDatum");
        QTest::addColumn<int>("Zeichen");
        QTest::addColumn<QString>("Getippt");
        QTest::addColumn<QString>("Danach");
        QTest::newRow("Tag") << true << 0 << "15"
                             << "15.05.2024";
        QTest::newRow("Monat") << true << 4 << "07"
                               << "24.07.2024";
        QTest::newRow("Jahr") << true << 8 << "2031"
                              << "24.05.2031";
        QTest::newRow("Tag, Punkt, Monat") << true << 1 << "3.4"
                                           << "03.04.2024";
        QTest::newRow("ganzes Datum mit Punkten") << true << 0 << "1.2.2030"
                                                  << "01.02.2030";
        QTest::newRow("Stunde") << false << 1 << "09"
                                << "09:05";
        QTest::newRow("Minute") << false << 4 << "45"
                                << "07:45";
        QTest::newRow("Stunde, Doppelpunkt, Minute") << false << 0 << "8:3"
                                                     << "08:03";
    }

    // A click into a section, then digits: they replace that section.
    void tippen() {
        QFETCH(bool, IstDatum);
        QFETCH(int, Zeichen);
        QFETCH(QString, Getippt);
        QFETCH(QString, Danach);
        QDateTimeEdit* Feld = IstDatum ? static_cast<QDateTimeEdit*>(Datum) : Zeit;
        auto* Zeile = Feld->findChild<QLineEdit*>();
        QVERIFY(Zeile);
        const QPoint Punkt = PunktBeiZeichen(*Zeile, Zeichen);
        QVERIFY2(!Punkt.isNull(), "kein Punkt im Text");
        QTest::mouseClick(Zeile, Qt::LeftButton, {}, Punkt);
        QVERIFY(Feld->hasFocus());
        QTest::keyClicks(Feld, Getippt);
        QTest::keyClick(Feld, Qt::Key_Tab);
        QCOMPARE(Feld->text(), Danach);
    }

    // Tab goes from control to control; the sections are no tab stops.
    void tabUeberDieFelder() {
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
    // A point over the character at Index of the line edit's text.
    static QPoint PunktBeiZeichen(QLineEdit& Zeile, int Index) {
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
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TstAbschnittEingabe Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "tst_abschnitteingabe.moc"

#include "app/tests/FormFixture.h"
#include "platform/DateEdit.h"

#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

// The window on a screen too small for it (run under a small X server with a
// window manager, or a high scale factor): it lies on the screen with its
// frame, its content scrolls, and "Berechnen" can be reached and pressed.
class TstFormBildschirm : public QObject, private TFormFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(Starten()); }
    void cleanup() { Beenden(); }

    void liegtAufDemBildschirm() {
        const QRect Verfuegbar = Fenster->screen()->availableGeometry();
        QVERIFY2(Verfuegbar.width() < 1289 || Verfuegbar.height() < 588,
                 "der Bildschirm ist groß genug: dieser Test braucht einen kleinen");
        // The window manager gives the frame after the window is shown; the
        // window then fits it, title bar and all.
        QTRY_VERIFY2(Fenster->windowHandle()->frameMargins().top() > 0,
                     "kein Fensterrahmen: dieser Test braucht eine Fensterverwaltung");
        const auto Lage = [&] {
            const QRect Rahmen = Fenster->frameGeometry();
            return QStringLiteral("Rahmen %1,%2 %3x%4 auf %5x%6")
                .arg(Rahmen.x())
                .arg(Rahmen.y())
                .arg(Rahmen.width())
                .arg(Rahmen.height())
                .arg(Verfuegbar.width())
                .arg(Verfuegbar.height());
        };
        QTRY_VERIFY2(Verfuegbar.contains(Fenster->frameGeometry()), qPrintable(Lage()));
        // It stays there once the window manager has answered.
        QTest::qWait(300);
        QVERIFY2(Verfuegbar.contains(Fenster->frameGeometry()), qPrintable(Lage()));
        QVERIFY(Fenster->frameGeometry().top() < Fenster->geometry().top());
        qInfo("%s", qPrintable(Lage()));
        auto* Rollbereich = Fenster->findChild<QScrollArea*>();
        QVERIFY(Rollbereich);
        QCOMPARE(Rollbereich->widget()->size(), QSize(1289, 588));
        // Below the menu bar, which does not scroll.
        auto* Leiste = Fenster->findChild<QMenuBar*>();
        QVERIFY(Leiste && Leiste->isVisible());
        QCOMPARE(Rollbereich->geometry(), Fenster->rect().adjusted(0, Leiste->height(), 0, 0));
        QVERIFY(Fenster->minimumSize() != Fenster->maximumSize());
        // Resizable up to its content, it still cannot be maximised, and it
        // can be minimised.
        QVERIFY(!(Fenster->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(Fenster->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // The period is still crossed with four Tabs, and Shift+Tab from its
    // first field goes round to "Berechnen", which scrolls into view and
    // calculates on Return.
    void berechnenErreichbar() {
        QVERIFY(Eingeben("AuftragZtEdit", "900"));
        auto* Von = Feld<TDateEdit>("VonDateEdit");
        QTest::mouseClick(Von, Qt::LeftButton);
        QVERIFY(Von->hasFocus());
        for (int I = 0; I < 4; ++I)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Feld("AuftragZtEdit"));
        QTest::mouseClick(Von, Qt::LeftButton);
        QTest::keyClick(Von, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(Knopf()->hasFocus());

        const QRect Global(Knopf()->mapToGlobal(QPoint(0, 0)), Knopf()->size());
        QVERIFY(Fenster->screen()->availableGeometry().contains(Global));
        auto* Sicht = Fenster->findChild<QScrollArea*>()->viewport();
        QVERIFY(QRect(Sicht->mapToGlobal(QPoint(0, 0)), Sicht->size()).contains(Global));

        QTest::keyClick(Knopf(), Qt::Key_Return);
        QCOMPARE(Feld("BetrZtEdit")->text(), QString("840"));
        QVERIFY(Meldungen.isEmpty());
    }
};

OEE_FORM_TEST_MAIN(TstFormBildschirm)
#include "tst_form_bildschirm.moc"

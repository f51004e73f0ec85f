#include "platform/FeldStil.h"

#include <QLineEdit>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// The cached line-edit background against the style drawing it directly:
// the same pixels for every state the window's fields take, also after the
// field has been visited or hovered, once the style's fades have ended.
class TstFeldStil : public QObject {
    Q_OBJECT
public:
    // What happens to the field before the picture is taken.
    enum TAblauf { Nichts, Fokus, Besucht, Maus, MausWeg };

private slots:
    // A blinking cursor would never let the picture settle.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void gleichePixel_data() {
        QTest::addColumn<QString>("Stil");
        QTest::addColumn<QSize>("Groesse");
        QTest::addColumn<bool>("Aktiv");
        QTest::addColumn<int>("Ablauf");
        QTest::addColumn<bool>("NurLesen");
        QTest::addColumn<bool>("Fuellt");
        for (const QString& Stil : QStyleFactory::keys()) {
            const auto Zeile = [&](const char* Name) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(Stil), Name);
            };
            const QSize Eintrag(50, 23);
            Zeile("entry 50x23") << Stil << Eintrag << true << int(Nichts) << false << true;
            Zeile("focused") << Stil << Eintrag << true << int(Fokus) << false << true;
            Zeile("visited") << Stil << Eintrag << true << int(Besucht) << false << true;
            Zeile("hovered") << Stil << Eintrag << true << int(Maus) << false << true;
            Zeile("hovered, left") << Stil << Eintrag << true << int(MausWeg) << false << true;
            Zeile("disabled") << Stil << Eintrag << false << int(Nichts) << false << true;
            Zeile("read-only") << Stil << QSize(60, 23) << true << int(Nichts) << true << true;
            Zeile("date 90x23") << Stil << QSize(90, 23) << true << int(Nichts) << false << true;
            Zeile("odd height 50x21")
                << Stil << QSize(50, 21) << true << int(Nichts) << false << true;
            Zeile("on the window") << Stil << Eintrag << true << int(Nichts) << false << false;
        }
    }
    void gleichePixel() {
        QFETCH(QString, Stil);
        QFETCH(QSize, Groesse);
        QFETCH(bool, Aktiv);
        QFETCH(int, Ablauf);
        QFETCH(bool, NurLesen);
        QFETCH(bool, Fuellt);
        std::unique_ptr<QStyle> Basis(QStyleFactory::create(Stil));
        QVERIFY(Basis);
        // The proxy takes its base over; the plain one is a second instance.
        auto* Proxy = new TFeldStil(QStyleFactory::create(Stil));
        std::unique_ptr<QStyle> ProxyBesitz(Proxy);

        const auto Bild = [&](QStyle* S) {
            QWidget Fenster;
            Fenster.setStyle(S);
            Fenster.resize(200, 80);
            QPalette Farben = Fenster.palette();
            Farben.setColor(QPalette::Window, QColor(0xEF, 0xEB, 0xE7));
            Fenster.setPalette(Farben);
            auto* Client = new QWidget(&Fenster);
            Client->setAutoFillBackground(Fuellt);
            Client->setGeometry(10, 10, 180, 60);
            auto* Feld = new QLineEdit(QStringLiteral("1440"), Client);
            Feld->setStyle(S);
            Feld->setAlignment(Qt::AlignRight);
            Feld->setGeometry(QRect(QPoint(20, 14), Groesse));
            Feld->setEnabled(Aktiv);
            Feld->setReadOnly(NurLesen);
            // The reference is the state's own look: Windows fades the hover
            // frame through a timer, which under Wine may never end. Qt's
            // styles skip their fades for an object with this property.
            if (S == Basis.get())
                Feld->setProperty("_q_no_animation", true);
            // At an odd place: at 150 % it starts between device pixels.
            auto* Anderes = new QLineEdit(Client);
            Anderes->setStyle(S);
            Anderes->setGeometry(125, 15, 50, 23);
            Fenster.show();
            if (!QTest::qWaitForWindowExposed(&Fenster))
                return QImage();
            if (Ablauf == Fokus || Ablauf == Besucht) {
                Fenster.activateWindow();
                Feld->setFocus();
                if (!QTest::qWaitForWindowActive(&Fenster) || !Feld->hasFocus())
                    return QImage();
                QTest::qWait(50);
                if (Ablauf == Besucht) {
                    Anderes->setFocus();
                    if (Feld->hasFocus())
                        return QImage();
                }
            }
            // The pointer starts off the fields, wherever the last picture
            // left it.
            const QPoint Abseits(195, 75);
            QTest::mouseMove(&Fenster, Abseits);
            if (Ablauf == Maus || Ablauf == MausWeg) {
                QTest::mouseMove(Feld, Feld->rect().center());
                if (!Feld->underMouse())
                    return QImage();
                QTest::qWait(50);
                if (Ablauf == MausWeg)
                    QTest::mouseMove(&Fenster, Abseits);
            }
            // A style may fade from one state to the next, in steps far
            // apart: the picture that counts is the one it keeps for 0.4 s.
            QImage Vorher = Fenster.grab().toImage();
            for (int Gleich = 0, Versuch = 0; Ablauf != Nichts && Gleich < 4 && Versuch < 30;
                 ++Versuch) {
                QTest::qWait(100);
                QImage Jetzt = Fenster.grab().toImage();
                Gleich = Jetzt == Vorher ? Gleich + 1 : 0;
                Vorher = std::move(Jetzt);
            }
            return Vorher;
        };
        const QImage Direkt = Bild(Basis.get());
        const QImage Zwischengespeichert = Bild(Proxy);
        QVERIFY(!Direkt.isNull());
        QCOMPARE(Zwischengespeichert, Direkt);
        // Twice: the second time from the cache.
        QCOMPARE(Bild(Proxy), Direkt);
    }
};

QTEST_MAIN(TstFeldStil)
#include "tst_feldstil.moc"

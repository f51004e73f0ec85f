#include "platform/FeldStil.h"

#include <QLineEdit>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// The cached line-edit background against the style drawing it directly:
// the same pixels for every state the window's fields take.
class TstFeldStil : public QObject {
    Q_OBJECT
private slots:
    void gleichePixel_data() {
        QTest::addColumn<QString>("Stil");
        QTest::addColumn<QSize>("Groesse");
        QTest::addColumn<bool>("Aktiv");
        QTest::addColumn<bool>("Fokus");
        QTest::addColumn<bool>("NurLesen");
        QTest::addColumn<bool>("Fuellt");
        for (const QString& Stil : QStyleFactory::keys()) {
            const auto Zeile = [&](const char* Name) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(Stil), Name);
            };
            Zeile("entry 50x23") << Stil << QSize(50, 23) << true << false << false << true;
            Zeile("focused") << Stil << QSize(50, 23) << true << true << false << true;
            Zeile("disabled") << Stil << QSize(50, 23) << false << false << false << true;
            Zeile("read-only") << Stil << QSize(60, 23) << true << false << true << true;
            Zeile("date 90x23") << Stil << QSize(90, 23) << true << false << false << true;
            Zeile("on the window") << Stil << QSize(50, 23) << true << false << false << false;
        }
    }
    void gleichePixel() {
        QFETCH(QString, Stil);
        QFETCH(QSize, Groesse);
        QFETCH(bool, Aktiv);
        QFETCH(bool, Fokus);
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
            Feld->setGeometry(QRect(QPoint(20, 15), Groesse));
            Feld->setEnabled(Aktiv);
            Feld->setReadOnly(NurLesen);
            Fenster.show();
            if (!QTest::qWaitForWindowExposed(&Fenster))
                return QImage();
            if (Fokus) {
                Fenster.activateWindow();
                Feld->setFocus();
                if (!QTest::qWaitForWindowActive(&Fenster) || !Feld->hasFocus())
                    return QImage();
            }
            return Fenster.grab().toImage();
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

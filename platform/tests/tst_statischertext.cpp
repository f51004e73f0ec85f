/*
 * Checks TStatischerText against a plain QLabel by rendering both onto white images and comparing
 * the box of non-white pixels. wieEinLabel gives both widgets the same text, alignment, size and
 * red WindowText colour. It then requires the probe's ink box to lie within one pixel of the
 * reference's on every side and to contain at least one exactly red pixel. wechselndeTexte cycles
 * through six texts whose last repeats the first, and checks that the pictures follow the text and
 * that clear() leaves nothing drawn.
 */
#include "platform/StatischerText.h"

#include <QtTest>

namespace {

// The box around the pixels that differ from the background.
QRect Tinte(const QImage& Bild, QRgb Grund) {
    // Uniting an empty QRect with a 1x1 rect yields that rect, so the box starts at the first
    // differing pixel; an image with no such pixel returns the empty default QRect.
    QRect Box;
    for (int Y = 0; Y < Bild.height(); ++Y)
        for (int X = 0; X < Bild.width(); ++X)
            if (Bild.pixel(X, Y) != Grund)
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

QImage Gemalt(QLabel& Label) {
    // With Format_RGB32, pixel() returns opaque values, so they compare equal to the qRgb colours
    // the tests use.
    QImage Bild(Label.size(), QImage::Format_RGB32);
    // render paints only what the widget draws, so the white fill fixes the background that Tinte
    // is told to ignore.
    Bild.fill(Qt::white);
    Label.render(&Bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return Bild;
}

} // namespace

// The label with prepared glyphs puts its text where a plain label does, in
// its colour, and shows each new text.
class TstStatischerText : public QObject {
    Q_OBJECT
private slots:
    void wieEinLabel_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Ausrichtung");
        QTest::newRow("change, right bottom")
            << "+11,1 Pp" << int(Qt::AlignRight | Qt::AlignBottom);
        QTest::newRow("line, left centre")
            << "Vergleich: gemerkt 13.12.2026 14:05" << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("zero, centred") << "±0,0 Pp" << int(Qt::AlignCenter);
    }
    void wieEinLabel() {
        QFETCH(QString, Text);
        QFETCH(int, Ausrichtung);
        QLabel Vorbild;
        TStatischerText Probe;
        // Both widgets get identical settings, so any difference in the ink box comes from how
        // each draws.
        for (QLabel* L : {&Vorbild, static_cast<QLabel*>(&Probe)}) {
            L->setText(Text);
            L->setAlignment(Qt::Alignment(Ausrichtung));
            L->resize(260, 30);
            QPalette Farben = L->palette();
            Farben.setColor(QPalette::WindowText, QColor(192, 0, 0));
            L->setPalette(Farben);
        }
        const QRect Soll = Tinte(Gemalt(Vorbild), qRgb(255, 255, 255));
        const QImage Bild = Gemalt(Probe);
        const QRect Ist = Tinte(Bild, qRgb(255, 255, 255));
        // Guards against a reference that drew nothing, where an empty box would make the edge
        // comparison below meaningless.
        QVERIFY(!Soll.isEmpty());
        // Each edge may be off by one pixel; on failure the message shows the probe's box, then
        // the reference's.
        QVERIFY2(qAbs(Ist.left() - Soll.left()) <= 1 && qAbs(Ist.right() - Soll.right()) <= 1 &&
                     qAbs(Ist.top() - Soll.top()) <= 1 && qAbs(Ist.bottom() - Soll.bottom()) <= 1,
                 qPrintable(QString("%1,%2 %3x%4 statt %5,%6 %7x%8")
                                .arg(Ist.x())
                                .arg(Ist.y())
                                .arg(Ist.width())
                                .arg(Ist.height())
                                .arg(Soll.x())
                                .arg(Soll.y())
                                .arg(Soll.width())
                                .arg(Soll.height())));
        // Drawn in the palette's text colour.
        bool Rot = false;
        // Only exact (192, 0, 0) counts: antialiased glyph edges blend with the white background,
        // so at least one fully covered pixel is needed.
        for (int Y = Ist.top(); Y <= Ist.bottom(); ++Y)
            for (int X = Ist.left(); X <= Ist.right(); ++X)
                Rot |= Bild.pixel(X, Y) == qRgb(192, 0, 0);
        QVERIFY(Rot);
    }

    // More texts than it keeps, and back: each time the right one.
    void wechselndeTexte() {
        TStatischerText Probe;
        Probe.resize(120, 30);
        QImage Erstes;
        const QStringList Texte{"+1,0 Pp", "-2,0 Pp", "±0,0 Pp", "+3,0 Pp", "-4,0 Pp", "+1,0 Pp"};
        QList<QImage> Bilder;
        for (const QString& Text : Texte) {
            Probe.setText(Text);
            Bilder << Gemalt(Probe);
        }
        QCOMPARE(Bilder.last(), Bilder.first());
        // Compares the pairs 0/1 through 3/4; the sixth picture was already checked against the
        // first.
        for (int I = 1; I < 5; ++I)
            QVERIFY(Bilder[I] != Bilder[I - 1]);
        Probe.clear();
        // After clear() no pixel differs from white, so Tinte returns the empty QRect.
        QCOMPARE(Tinte(Gemalt(Probe), qRgb(255, 255, 255)), QRect());
    }
};

QTEST_MAIN(TstStatischerText)
#include "tst_statischertext.moc"

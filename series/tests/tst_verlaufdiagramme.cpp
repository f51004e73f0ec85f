/*
 * Tests the Pareto chart of losses and the OEE trend chart. Each test drives a widget through its
 * public setters, then checks what the widget reports: the ranking, the shares, the accessible
 * description or the clicked table row. Painting is checked by rendering into an image and
 * counting pixels of one exact colour in regions taken from the widget's own Zeichenflaeche and
 * PunktPosition. Bild and Zaehlen work as a pair: Bild renders at a device pixel ratio, and
 * Zaehlen maps widget coordinates back to device pixels of that image. initTestCase sets a German
 * locale, so the expected texts use decimal commas.
 */
#include "series/VerlaufFarben.h"
#include "series/VerlaufTrend.h"
#include "series/VerlaufTrendZugang.h"
#include "series/VerlustPareto.h"

#include <QAccessible>
#include <QImage>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The widget as it paints, at the given device pixel ratio, on white.
QImage Bild(QWidget& W, qreal Dpr) {
    // The image is sized in device pixels, and setDevicePixelRatio lets render paint in widget
    // coordinates. At Dpr 2, a 300 × 200 widget gives a 600 × 400 image.
    QImage B(W.size() * Dpr, QImage::Format_ARGB32_Premultiplied);
    B.setDevicePixelRatio(Dpr);
    // Filling first gives a known background, so colours counted later come only from what the
    // widget paints.
    B.fill(Qt::white);
    W.render(&B);
    return B;
}

// Pixels of exactly this colour in a rectangle given in widget coordinates.
int Zaehlen(const QImage& B, TColor Farbe, const QRectF& Bereich) {
    const qreal D = B.devicePixelRatio();
    // Left and top round down, right and bottom round up, and one is taken off because QRect
    // corners are inclusive. At ratio 2, the range 1.5 to 3.25 covers device pixels 3 to 6.
    // Intersecting with the image keeps regions that reach past the edge from reading outside it.
    const QRect R = QRect(QPoint(qFloor(Bereich.left() * D), qFloor(Bereich.top() * D)),
                          QPoint(qCeil(Bereich.right() * D) - 1, qCeil(Bereich.bottom() * D) - 1))
                        .intersected(B.rect());
    int Anzahl = 0;
    for (int Y = R.top(); Y <= R.bottom(); ++Y)
        for (int X = R.left(); X <= R.right(); ++X)
            Anzahl += B.pixel(X, Y) == ColorToRgb(Farbe);
    return Anzahl;
}

// Builds a point field by field; trendDicht passes NaN for values that must leave no mark.
TTrendPunkt Punkt(const QDateTime& Zeit, double Oee, double Vf, double Lf, double Qf, int Zeile,
                  const QString& Name) {
    TTrendPunkt P;
    P.Zeit = Zeit;
    P.Oee = Oee;
    P.Vf = Vf;
    P.Lf = Lf;
    P.Qf = Qf;
    P.Zeile = Zeile;
    P.Name = Name;
    return P;
}

// What a screen reader is told about the widget.
QString Vorgelesen(QWidget& W) {
    // Without an interface, the fallback text differs from every expected description, so the
    // comparison fails instead of dereferencing null.
    QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(&W);
    return Zugang ? Zugang->text(QAccessible::Description)
                  : QStringLiteral("(keine Schnittstelle)");
}

QDateTime Am(int Tag, int Stunde) {
    // Year and month are fixed, so times in the tests differ only by day and hour.
    return QDateTime(QDate(2026, 12, Tag), QTime(Stunde, 0));
}

// Three shifts on three days, standing for table rows 0, 2 and 5.
QList<TTrendPunkt> DreiSchichten() {
    // The Zeile values differ from the list indices, which lets trendKlick and trendAuswahl tell a
    // reported table row from a point's position in the list.
    return {Punkt(Am(7, 6), 0.40, 0.70, 0.75, 0.80, 0, QStringLiteral("s1.oee")),
            Punkt(Am(8, 6), 0.65, 0.80, 0.85, 0.95, 2, QStringLiteral("s2.oee")),
            Punkt(Am(9, 6), 0.30, 0.60, 0.70, 0.72, 5, QStringLiteral("Summe 09.12.2026"))};
}

} // namespace

class TstVerlaufDiagramme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Sets the default locale for number formatting, so expected descriptions read like 74,8
        // %.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Called once, before any test builds a widget.
        VerlaufTrendZugangAnmelden();
    }

    // The ranking, the shares and what a screen reader hears. Minutes come in
    // halves, so the shares are worked out here in whole numbers: twice the
    // minutes, and a share rounded up from its half.
    void paretoRangfolge_data() {
        // Reihenfolge lists indices into the input in the expected ranking: largest minutes first,
        // with equal minutes keeping input order. For example, "gleich" with 400, 400, 200, 200, 0
        // gives 1, 3, 0, 2, 4.
        QTest::addColumn<QStringList>("Namen");
        QTest::addColumn<QList<double>>("Minuten");
        QTest::addColumn<QList<int>>("Reihenfolge");
        const QStringList Fuenf = {"Unterbrechungen", "Rüsten", "Störungen", "Stockungen",
                                   "Qualität"};
        QTest::newRow("fünf") << Fuenf << QList<double>{300, 900, 1250, 150, 700}
                              << QList<int>{2, 1, 4, 0, 3};
        QTest::newRow("gleich") << Fuenf << QList<double>{200, 400, 200, 400, 0}
                                << QList<int>{1, 3, 0, 2, 4};
        QTest::newRow("alle null")
            << Fuenf.mid(0, 3) << QList<double>{0, 0, 0} << QList<int>{0, 1, 2};
        QTest::newRow("nur einer")
            << QStringList{"Störungen"} << QList<double>{480} << QList<int>{0};
        // "halbe" needs 1 of 200 minutes, which is 0.5 %, to round up to 1 %. "bruchteile" checks
        // that halves survive the doubling. "negativ" checks that a negative loss adds nothing to
        // the total and ranks below the positive one.
        QTest::newRow("halbe") << QStringList{"A", "B"} << QList<double>{1, 199}
                               << QList<int>{1, 0};
        QTest::newRow("bruchteile")
            << QStringList{"A", "B"} << QList<double>{12.5, 37.5} << QList<int>{1, 0};
        QTest::newRow("negativ") << QStringList{"A", "B"} << QList<double>{-30, 60}
                                 << QList<int>{1, 0};
    }
    void paretoRangfolge() {
        QFETCH(QStringList, Namen);
        QFETCH(QList<double>, Minuten);
        QFETCH(QList<int>, Reihenfolge);
        QList<TVerlust> Verluste;
        long long Summe2 = 0; // twice the minutes that count
        for (int I = 0; I < Namen.size(); ++I) {
            Verluste.append({Namen.at(I), Minuten.at(I)});
            // Doubling makes half minutes whole, and negatives are clamped to zero so they add
            // nothing; 12.5 and 37.5 give 25 + 75 = 100.
            Summe2 += std::max(0LL, std::llround(2 * Minuten.at(I)));
        }
        TVerlustPareto W;
        W.resize(W.sizeHint());
        W.SetVerluste(Verluste);

        const QList<TVerlust> Rang = W.Rangfolge();
        QCOMPARE(Rang.size(), Reihenfolge.size());
        QStringList Erwartet;
        for (int I = 0; I < Rang.size(); ++I) {
            const TVerlust& V = Verluste.at(Reihenfolge.at(I));
            QCOMPARE(Rang.at(I).Name, V.Name);
            QCOMPARE(Rang.at(I).Minuten, V.Minuten);
            const long long M2 = std::max(0LL, std::llround(2 * V.Minuten));
            // This rounds half up in integers, since (200·M2 + Summe2) / (2·Summe2) equals
            // floor(100·M2/Summe2 + 0.5). For minutes 1 and 199, Summe2 is 400 and the first share
            // is (400 + 400) / 800 = 1. With no total, every share is 0.
            const long long Anteil = Summe2 > 0 ? (200 * M2 + Summe2) / (2 * Summe2) : 0;
            // Anteil gets the halved values, i.e. the minutes with negatives as zero, and must
            // match the integer result.
            QCOMPARE(TVerlustPareto::Anteil(M2 / 2.0, Summe2 / 2.0), static_cast<int>(Anteil));
            // One entry per bar: name, minutes rounded to whole, share. The "negativ" row thus
            // reads A -30 min, 0 %.
            Erwartet << QStringLiteral("%1 %2 min, %3 %")
                            .arg(V.Name)
                            .arg(std::lround(V.Minuten))
                            .arg(Anteil);
        }
        QCOMPARE(W.accessibleName(), QStringLiteral("Verluste"));
        QCOMPARE(W.accessibleDescription(), Erwartet.join(QStringLiteral("; ")));
        // Bars are drawn exactly when there is a total to share.
        QCOMPARE(Zaehlen(Bild(W, 1), VerlaufFarben::Verlust, W.rect()) > 0, Summe2 > 0);
    }

    void paretoAnteil_data() {
        QTest::addColumn<double>("Minuten");
        QTest::addColumn<double>("Summe");
        QTest::addColumn<int>("Anteil");
        // These rows fix the rounding. A half share rounds away from zero both ways, so 1 of 200
        // gives 1 and -1 of 200 gives -1, while 0.49 % gives 0. A total of zero or below gives 0,
        // as does a NaN minute. Values near the double limit still give 100.
        QTest::newRow("drei viertel") << 3.0 << 4.0 << 75;
        QTest::newRow("halb auf") << 1.0 << 200.0 << 1;
        QTest::newRow("halb ab") << -1.0 << 200.0 << -1;
        QTest::newRow("knapp darunter") << 0.98 << 200.0 << 0;
        QTest::newRow("summe null") << 5.0 << 0.0 << 0;
        QTest::newRow("summe negativ") << 5.0 << -3.0 << 0;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 100.0 << 0;
        QTest::newRow("riesig") << 1.0e307 << 1.0e307 << 100;
    }
    void paretoAnteil() {
        QFETCH(double, Minuten);
        QFETCH(double, Summe);
        QFETCH(int, Anteil);
        QCOMPARE(TVerlustPareto::Anteil(Minuten, Summe), Anteil);
    }

    void paretoBild_data() {
        QTest::addColumn<qreal>("Dpr");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("2x") << qreal(2);
    }
    // Given smallest first, the tallest bar still stands at the left and the
    // cumulative line ends at 100 % over the last bar, top right.
    void paretoBild() {
        QFETCH(qreal, Dpr);
        TVerlustPareto W;
        W.resize(W.sizeHint());
        W.SetVerluste({{"Stockungen", 150},
                       {"Unterbrechungen", 300},
                       {"Qualität", 700},
                       {"Rüsten", 900},
                       {"Störungen", 1250}});
        const QImage B = Bild(W, Dpr);
        const QRectF F = W.Zeichenflaeche();
        // The plot area is split in thirds and only the outer thirds are compared, so bar widths
        // and gaps need not be known.
        const double Drittel = F.width() / 3;
        const QRectF Links(F.left(), F.top(), Drittel, F.height());
        const QRectF Rechts(F.right() - Drittel, F.top(), Drittel, F.height());
        const int BalkenLinks = Zaehlen(B, VerlaufFarben::Verlust, Links);
        const int BalkenRechts = Zaehlen(B, VerlaufFarben::Verlust, Rechts);
        // Requiring more than twice the right third's pixels, not merely more, shows the bars fall
        // in height from left to right. The message gives both counts.
        QVERIFY2(BalkenRechts > 0 && BalkenLinks > 2 * BalkenRechts,
                 qPrintable(QStringLiteral("%1 / %2").arg(BalkenLinks).arg(BalkenRechts)));

        // An 8-pixel band centred on the plot top is where the cumulative line reaches 100 %. Its
        // right third of the widget width must hold line pixels and its left third none; the
        // middle is left unchecked.
        const QRectF Oben(0, F.top() - 4, W.width(), 8);
        QVERIFY(Zaehlen(B, VerlaufFarben::Kumuliert, Oben.adjusted(2 * W.width() / 3.0, 0, 0, 0)) >
                0);
        QCOMPARE(Zaehlen(B, VerlaufFarben::Kumuliert, Oben.adjusted(0, 0, -2 * W.width() / 3.0, 0)),
                 0);
    }

    void trendBeschreibung() {
        TVerlaufTrend W;
        // Both points share one time, so the description must list each point rather than each
        // distinct time. Values are rounded to one decimal, so 0.748 gives 74,8 %.
        W.SetPunkte({Punkt(Am(7, 6), 0.748, 0.88, 0.901, 0.943, 0, QStringLiteral("s1.oee")),
                     Punkt(Am(7, 6), 0.6, 0.75, 0.8, 1.0, 3, QStringLiteral("Summe KW 50/2026"))});
        QCOMPARE(W.accessibleName(), QStringLiteral("OEE-Verlauf"));
        QCOMPARE(Vorgelesen(W),
                 QStringLiteral("s1.oee: OEE 74,8 %, VF 88,0 %, LF 90,1 %, QF 94,3 %; "
                                "Summe KW 50/2026: OEE 60,0 %, VF 75,0 %, LF 80,0 %, QF 100,0 %"));
    }

    // A click on or near an OEE point reports that point's table row;
    // elsewhere nothing.
    void trendKlick_data() {
        QTest::addColumn<int>("Index");
        QTest::addColumn<QPointF>("Versatz");
        QTest::addColumn<QList<int>>("Zeilen");
        // Index picks a point by list position, while Zeilen expects its Zeile field, so index 2
        // reports row 5. A 4-pixel horizontal miss still hits and a 9-pixel vertical one does not,
        // so the accepted distance lies between these along those directions.
        QTest::newRow("erster") << 0 << QPointF(0, 0) << QList<int>{0};
        QTest::newRow("letzter") << 2 << QPointF(0, 0) << QList<int>{5};
        QTest::newRow("daneben") << 1 << QPointF(4, 0) << QList<int>{2};
        QTest::newRow("zu weit") << 1 << QPointF(0, 9) << QList<int>{};
        QTest::newRow("fern") << 0 << QPointF(60, -50) << QList<int>{};
    }
    void trendKlick() {
        QFETCH(int, Index);
        QFETCH(QPointF, Versatz);
        QFETCH(QList<int>, Zeilen);
        TVerlaufTrend W;
        W.resize(W.sizeHint());
        W.SetPunkte(DreiSchichten());
        // Shown and exposed so that the simulated click reaches the widget as a mouse event.
        W.show();
        QVERIFY(QTest::qWaitForWindowExposed(&W));
        QSignalSpy Spion(&W, &TVerlaufTrend::ZeileGewaehlt);
        QTest::mouseClick(&W, Qt::LeftButton, {}, (W.PunktPosition(Index) + Versatz).toPoint());
        QList<int> Gemeldet;
        // Every emitted signal is collected, so a second emission for one click also fails the
        // comparison.
        for (const QList<QVariant>& Signal : std::as_const(Spion))
            Gemeldet << Signal.at(0).toInt();
        QCOMPARE(Gemeldet, Zeilen);
    }

    // The chosen row's point gets a ring in the highlight colour, the others
    // none.
    void trendAuswahl() {
        TVerlaufTrend W;
        W.resize(W.sizeHint());
        W.SetPunkte(DreiSchichten());
        // Selection is by table row: row 2 is the second point, index 1.
        W.SetAuswahl(2);
        const QImage B = Bild(W, 1);
        const TColor Markiert = QColorToColor(W.palette().color(QPalette::Highlight));
        // An 18 × 18 box centred on a point, which must hold the ring's pixels.
        const auto Umgebung = [&](int I) {
            return QRectF(W.PunktPosition(I) - QPointF(9, 9), QSizeF(18, 18));
        };
        QVERIFY(Zaehlen(B, Markiert, Umgebung(1)) > 0);
        QCOMPARE(Zaehlen(B, Markiert, Umgebung(0)) + Zaehlen(B, Markiert, Umgebung(2)), 0);
    }

    // The dashed mark lies at 85 % of an axis that ends at 100 %, or at the
    // next 20 % step above a larger factor.
    void trendWeltklasse_data() {
        QTest::addColumn<qreal>("Dpr");
        QTest::addColumn<double>("Groesster");
        QTest::addColumn<double>("Oben");
        // Oben is the axis top: 1.0 while every factor stays at or below 100 %, and 1.4 once a
        // factor of 1.3 is present.
        QTest::newRow("1x") << qreal(1) << 0.95 << 1.0;
        QTest::newRow("2x") << qreal(2) << 0.95 << 1.0;
        QTest::newRow("über 100 %") << qreal(1) << 1.3 << 1.4;
        QTest::newRow("über 100 %, 2x") << qreal(2) << 1.3 << 1.4;
    }
    void trendWeltklasse() {
        QFETCH(qreal, Dpr);
        QFETCH(double, Groesster);
        QFETCH(double, Oben);
        QList<TTrendPunkt> Punkte = DreiSchichten();
        // Raising one quality factor is what pushes the axis top above 100 %.
        Punkte[1].Qf = Groesster;
        TVerlaufTrend W;
        W.resize(W.sizeHint());
        W.SetPunkte(Punkte);
        const QImage B = Bild(W, Dpr);
        const QRectF F = W.Zeichenflaeche();
        // The mark's expected height in widget coordinates; with Oben 1.4 it lies 0.85 / 1.4 ≈
        // 0.61 of the plot height above the bottom.
        const double Y = F.bottom() - 0.85 / Oben * F.height();

        // Every row that holds a good part of a line in the mark's colour
        // lies within the mark's two pixels of width.
        const int Genug = qRound(F.width() * Dpr * 0.3);
        int Zeilen = 0;
        for (int Zeile = 0; Zeile < B.height(); ++Zeile) {
            // This is the centre of device row Zeile in widget coordinates, and the 0.2-high
            // rectangle around it maps back to that one row. For example, row 5 at ratio 2 gives
            // 2.75, covering 2.65 to 2.85, which is device row 5 only.
            const double Mitte = (Zeile + 0.5) / Dpr;
            if (Zaehlen(B, VerlaufFarben::Marke, QRectF(0, Mitte - 0.1, W.width(), 0.2)) < Genug)
                continue;
            // 1.5 widget pixels of tolerance allow for the mark's width and for rounding at either
            // ratio.
            QVERIFY2(std::abs(Mitte - Y) <= 1.5,
                     qPrintable(QStringLiteral("Zeile bei %1, erwartet %2").arg(Mitte).arg(Y)));
            ++Zeilen;
        }
        // Without this, an image with no mark at all would pass.
        QVERIFY(Zeilen > 0);
    }

    // Thousands of points on a few hundred pixels: every pixel column shows
    // the whole swing between 20 % and 80 %, and a stretch without values
    // stays empty.
    void trendDicht_data() {
        QTest::addColumn<int>("LueckeVon");
        QTest::addColumn<int>("LueckeBis");
        QTest::newRow("durchgehend") << -1 << -1;
        QTest::newRow("mit Lücke") << 1000 << 1400;
    }
    void trendDicht() {
        QFETCH(int, LueckeVon);
        QFETCH(int, LueckeBis);
        // 3000 points, ten minutes apart, with OEE alternating between 0.2 and 0.8 and the other
        // factors NaN. In the gap, OEE is NaN too.
        constexpr int Anzahl = 3000;
        const double Leer = std::numeric_limits<double>::quiet_NaN();
        QList<TTrendPunkt> Punkte;
        for (int I = 0; I < Anzahl; ++I) {
            const bool InLuecke = I >= LueckeVon && I < LueckeBis;
            Punkte << Punkt(Am(1, 0).addSecs(600LL * I), InLuecke ? Leer : (I % 2 ? 0.8 : 0.2),
                            Leer, Leer, Leer, I, QString());
        }
        TVerlaufTrend W;
        W.resize(W.sizeHint());
        W.SetPunkte(Punkte);
        const QImage B = Bild(W, 1);
        const QRectF F = W.Zeichenflaeche();
        // Counts OEE-coloured pixels in a column 1 pixel wide and 4 tall, centred on the height of
        // Wert.
        const auto Band = [&](double X, double Wert) {
            const double Y = F.bottom() - Wert * F.height();
            return Zaehlen(B, VerlaufFarben::Oee, QRectF(X, Y - 2.0, 1.0, 4.0));
        };
        // LueckeLinks is the last point before the gap and LueckeRechts the first after it.
        // Without a gap both equal Rechts, which the loop never reaches, so every column is
        // checked as drawn.
        const double Links = W.PunktPosition(0).x(), Rechts = W.PunktPosition(Anzahl - 1).x();
        const double LueckeLinks = LueckeVon < 0 ? Rechts : W.PunktPosition(LueckeVon - 1).x();
        const double LueckeRechts = LueckeVon < 0 ? Rechts : W.PunktPosition(LueckeBis).x();
        // Starts one pixel inside the first point and stops one before the last, leaving the
        // line's ends unchecked.
        for (double X = std::ceil(Links) + 1.0; X < Rechts - 1.0; X += 1.0) {
            const bool Frei = X > LueckeLinks + 2.0 && X < LueckeRechts - 2.0;
            // Columns within a pixel or two of the gap's edges are skipped, since the line may end
            // partway there.
            if (X > LueckeLinks - 1.0 && X < LueckeRechts + 1.0 && !Frei)
                continue; // the edges of the gap
            const QString Wo = QStringLiteral("x = %1").arg(X);
            if (Frei) {
                QVERIFY2(Band(X, 0.2) + Band(X, 0.5) + Band(X, 0.8) == 0, qPrintable(Wo));
            } else {
                // Hits at 0.5 as well as at both extremes show that each column draws the full
                // vertical swing, not just a sample of the points.
                QVERIFY2(Band(X, 0.2) > 0, qPrintable(Wo));
                QVERIFY2(Band(X, 0.5) > 0, qPrintable(Wo));
                QVERIFY2(Band(X, 0.8) > 0, qPrintable(Wo));
            }
        }
    }

    void trendLeer() {
        TVerlaufTrend W;
        W.resize(W.sizeHint());
        W.SetPunkte(DreiSchichten());
        // Points are set and then cleared, so this also checks that an empty list replaces earlier
        // data.
        W.SetPunkte({});
        QCOMPARE(Vorgelesen(W), QString());
        // Only the note, in the middle: nothing in the top and bottom thirds.
        const QImage B = Bild(W, 1);
        const auto Gezeichnet = [&](int Von, int Bis) {
            int Anzahl = 0;
            for (int Y = Von; Y < Bis; ++Y)
                for (int X = 0; X < B.width(); ++X)
                    Anzahl += B.pixel(X, Y) != B.pixel(0, 0);
            return Anzahl;
        };
        QVERIFY(Gezeichnet(B.height() / 3, 2 * B.height() / 3) > 0);
        QCOMPARE(Gezeichnet(0, B.height() / 3) + Gezeichnet(2 * B.height() / 3, B.height()), 0);
    }
};

QTEST_MAIN(TstVerlaufDiagramme)
#include "tst_verlaufdiagramme.moc"

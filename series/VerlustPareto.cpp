#include "series/VerlustPareto.h"

#include "platform/NumberTexts.h"
#include "series/VerlaufFarben.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double Rand = 8.0;

QColor Farbe(TColor F) {
    return QColor::fromRgb(ColorToRgb(F));
}

// What a loss counts for: its minutes, or 0 for what valid data never holds.
double Gewicht(double Minuten) {
    return std::isfinite(Minuten) && Minuten > 0.0 ? Minuten : 0.0;
}

// The sort key: a NaN would break the ordering, so it goes last.
double Schluessel(double Minuten) {
    return std::isnan(Minuten) ? -std::numeric_limits<double>::infinity() : Minuten;
}

QString MinutenText(double Minuten) {
    return FormatWhole(Minuten) + QStringLiteral(" min");
}

QString AnteilText(int Prozent) {
    return IntToStr(Prozent) + QStringLiteral(" %");
}

} // namespace

TVerlustPareto::TVerlustPareto(QWidget* Eltern) : QWidget(Eltern) {
    setAccessibleName(QStringLiteral("Verluste"));
}

void TVerlustPareto::SetVerluste(QList<TVerlust> Verluste) {
    std::stable_sort(Verluste.begin(), Verluste.end(), [](const TVerlust& A, const TVerlust& B) {
        return Schluessel(A.Minuten) > Schluessel(B.Minuten);
    });
    FRangfolge = std::move(Verluste);
    FSumme = 0.0;
    for (const TVerlust& V : std::as_const(FRangfolge))
        FSumme += Gewicht(V.Minuten);

    QStringList Beschreibung;
    for (const TVerlust& V : std::as_const(FRangfolge))
        Beschreibung << V.Name + QLatin1Char(' ') + MinutenText(V.Minuten) + QStringLiteral(", ") +
                            AnteilText(Anteil(Gewicht(V.Minuten), FSumme));
    setAccessibleDescription(Beschreibung.join(QStringLiteral("; ")));
    update();
}

int TVerlustPareto::Anteil(double Minuten, double Summe) {
    if (!(Summe > 0.0))
        return 0;
    // Minutes times 100 first: whole minutes then give exact halves.
    double Prozent = Minuten * 100.0 / Summe;
    if (!std::isfinite(Prozent))
        Prozent = Minuten / Summe * 100.0;
    if (!std::isfinite(Prozent))
        return 0;
    // Held within what a long holds on every platform.
    return static_cast<int>(std::lround(std::clamp(Prozent, -1.0e9, 1.0e9)));
}

QRectF TVerlustPareto::Zeichenflaeche() const {
    const QFontMetricsF M(font());
    const double Rechts = Rand + M.horizontalAdvance(QStringLiteral("100 %")) + 6.0;
    const double Breite = std::max(1.0, width() - Rand - Rechts);
    const double Oben = Rand + 2.0 * M.height() + 4.0; // minutes and share above the tallest bar
    const double Unten = (NamenVersetzt(Breite) ? 2.0 : 1.0) * M.height() + Rand + 4.0;
    return QRectF(Rand, Oben, Breite, std::max(1.0, height() - Oben - Unten));
}

// Whether a name is wider than its bar's share of Breite: then the names
// take two lines in turn, each with the room of two bars.
bool TVerlustPareto::NamenVersetzt(double Breite) const {
    if (FRangfolge.size() < 2)
        return false;
    const QFontMetricsF M(font());
    const double Fach = Breite / static_cast<double>(FRangfolge.size());
    return std::any_of(FRangfolge.cbegin(), FRangfolge.cend(),
                       [&](const TVerlust& V) { return M.horizontalAdvance(V.Name) > Fach - 4.0; });
}

void TVerlustPareto::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(rect(), palette().color(QPalette::Base));
    P.setPen(palette().color(QPalette::Text));
    if (FRangfolge.isEmpty()) {
        P.drawText(rect(), Qt::AlignCenter, QStringLiteral("Keine Verluste"));
        return;
    }
    const QRectF Flaeche = Zeichenflaeche();
    AchseZeichnen(P, Flaeche);
    BalkenZeichnen(P, Flaeche);
    if (FSumme > 0.0 && std::isfinite(FSumme)) {
        SummenlinieZeichnen(P, Flaeche);
    } else {
        P.setPen(palette().color(QPalette::Text));
        P.drawText(Flaeche, Qt::AlignCenter, QStringLiteral("Keine Verluste"));
    }
}

// Gridlines every 20 % of the cumulative share, labelled on the right. The
// bars have no axis: they carry their minutes.
void TVerlustPareto::AchseZeichnen(QPainter& P, const QRectF& Flaeche) const {
    const QFontMetricsF M(font());
    for (int Prozent = 0; Prozent <= 100; Prozent += 20) {
        const double Y = Flaeche.bottom() - Prozent / 100.0 * Flaeche.height();
        P.setPen(QPen(Farbe(Prozent == 0 ? VerlaufFarben::Achse : VerlaufFarben::Gitter), 1.0));
        P.drawLine(QPointF(Flaeche.left(), Y), QPointF(Flaeche.right(), Y));
        P.setPen(palette().color(QPalette::Text));
        P.drawText(QRectF(Flaeche.right() + 6.0, Y - M.height() / 2.0,
                          width() - Flaeche.right() - 6.0, M.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, AnteilText(Prozent));
    }
}

// The bars scaled to the largest, so that it fills the height.
void TVerlustPareto::BalkenZeichnen(QPainter& P, const QRectF& Flaeche) const {
    const QFontMetricsF M(font());
    const double Fach = Flaeche.width() / static_cast<double>(FRangfolge.size());
    const double Breite = std::min(Fach * 0.6, 64.0);
    const bool Versetzt = NamenVersetzt(Flaeche.width());
    double Hoechst = 0.0;
    for (const TVerlust& V : FRangfolge)
        Hoechst = std::max(Hoechst, Gewicht(V.Minuten));
    const QColor Text = palette().color(QPalette::Text);
    for (int I = 0; I < FRangfolge.size(); ++I) {
        const TVerlust& V = FRangfolge.at(I);
        const double Mitte = Flaeche.left() + (I + 0.5) * Fach;
        const double Hoehe = Hoechst > 0.0 ? Gewicht(V.Minuten) / Hoechst * Flaeche.height() : 0.0;
        const double Oben = Flaeche.bottom() - Hoehe;
        P.fillRect(QRectF(Mitte - Breite / 2.0, Oben, Breite, Hoehe),
                   Farbe(VerlaufFarben::Verlust));

        // Share and minutes above the bar, the name below the axis. Where
        // the bars stand too close the minutes give way (the description
        // still has them) and a name is shortened with "…".
        struct TBeschriftung {
            QString Text;
            double Oben, Platz;
        };
        QList<TBeschriftung> Beschriftungen{
            {AnteilText(Anteil(Gewicht(V.Minuten), FSumme)), Oben - 2.0 - M.height(), Fach - 2.0},
            {V.Name, Flaeche.bottom() + 4.0 + (Versetzt && I % 2 == 1 ? M.height() : 0.0),
             Versetzt ? 2.0 * Fach - 4.0 : Fach - 2.0}};
        const QString Minuten = MinutenText(V.Minuten);
        if (M.horizontalAdvance(Minuten) <= Fach - 2.0)
            Beschriftungen.append({Minuten, Oben - 2.0 - 2.0 * M.height(), Fach - 2.0});
        P.setPen(Text);
        for (const TBeschriftung& B : std::as_const(Beschriftungen))
            P.drawText(QRectF(Mitte - B.Platz / 2.0, B.Oben, B.Platz, M.height()),
                       Qt::AlignHCenter | Qt::AlignTop,
                       M.elidedText(B.Text, Qt::ElideRight, B.Platz));
    }
}

// The share of the total up to and including each bar, a point at each.
void TVerlustPareto::SummenlinieZeichnen(QPainter& P, const QRectF& Flaeche) const {
    const double Fach = Flaeche.width() / static_cast<double>(FRangfolge.size());
    QPainterPath Linie;
    QList<QPointF> Punkte;
    double Bisher = 0.0;
    for (int I = 0; I < FRangfolge.size(); ++I) {
        Bisher += Gewicht(FRangfolge.at(I).Minuten);
        const double Kumuliert = std::clamp(Bisher / FSumme, 0.0, 1.0);
        const QPointF Stelle(Flaeche.left() + (I + 0.5) * Fach,
                             Flaeche.bottom() - Kumuliert * Flaeche.height());
        if (I == 0)
            Linie.moveTo(Stelle);
        else
            Linie.lineTo(Stelle);
        Punkte.append(Stelle);
    }
    const QColor Farbe_ = Farbe(VerlaufFarben::Kumuliert);
    P.setPen(QPen(Farbe_, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Linie);
    P.setPen(QPen(palette().color(QPalette::Base), 1.0));
    P.setBrush(Farbe_);
    for (const QPointF& Stelle : std::as_const(Punkte))
        P.drawEllipse(Stelle, 3.5, 3.5);
}

QSize TVerlustPareto::sizeHint() const {
    return QSize(360, 240);
}

QSize TVerlustPareto::minimumSizeHint() const {
    return QSize(240, 160);
}

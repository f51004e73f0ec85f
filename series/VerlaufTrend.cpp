#include "series/VerlaufTrend.h"

#include "platform/NumberTexts.h"
#include "series/VerlaufFarben.h"

#include <QAccessible>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double Rand = 8.0;
constexpr double Einzug = 10.0;    // keeps the first and last point off the plot's edges
constexpr double Fangradius = 6.0; // how near a click must come to a point
constexpr double Weltklasse = 0.85;
// Beyond this the axis would only squash the other points; larger figures
// are drawn at the top.
constexpr double GroessteObergrenze = 1.0e6;

QColor Farbe(TColor F) {
    return QColor::fromRgb(ColorToRgb(F));
}

QColor LinienFarbe(double TTrendPunkt::*Faktor) {
    if (Faktor == &TTrendPunkt::Vf)
        return Farbe(VerlaufFarben::Vf);
    if (Faktor == &TTrendPunkt::Lf)
        return Farbe(VerlaufFarben::Lf);
    if (Faktor == &TTrendPunkt::Qf)
        return Farbe(VerlaufFarben::Qf);
    return Farbe(VerlaufFarben::Oee);
}

QString FaktorText(double Wert) {
    return std::isfinite(Wert) ? FormatFactor(Wert) : QStringLiteral("–");
}

QString ProzentText(double Anteil) {
    return FormatWhole(Anteil * 100.0) + QStringLiteral(" %");
}

// The midnight that begins Tag, in the time zone Zeit is given in.
QDateTime Mitternacht(const QDate& Tag, const QDateTime& Zeit) {
    if (Zeit.timeSpec() == Qt::TimeZone)
        return Tag.startOfDay(Zeit.timeZone());
    return Tag.startOfDay(Zeit.timeSpec(), Zeit.offsetFromUtc());
}

} // namespace

TVerlaufTrend::TVerlaufTrend(QWidget* Eltern) : QWidget(Eltern) {
    setAccessibleName(QStringLiteral("OEE-Verlauf"));
}

void TVerlaufTrend::SetPunkte(QList<TTrendPunkt> Punkte) {
    FPunkte = std::move(Punkte);
    FGedrueckt = -1;
    FFlaecheGueltig = false;

    double Groesster = 0.0;
    bool AlleGueltig = true;
    FMillisekunden.clear();
    FMillisekunden.reserve(static_cast<std::size_t>(FPunkte.size()));
    for (const TTrendPunkt& P : std::as_const(FPunkte)) {
        FMillisekunden.push_back(static_cast<double>(P.Zeit.toMSecsSinceEpoch()));
        for (const double Wert : {P.Oee, P.Vf, P.Lf, P.Qf})
            if (std::isfinite(Wert))
                Groesster = std::max(Groesster, Wert);
        AlleGueltig = AlleGueltig && P.Zeit.isValid();
    }
    FNachZeit = AlleGueltig && FPunkte.size() > 1 && FMillisekunden.front() < FMillisekunden.back();

    // Gridlines every 20 %, or a doubled step once more than ten would crowd.
    // The small allowance keeps a sum such as 0.2 * 3 (0.6000…1) from adding
    // a step.
    Groesster = std::min(Groesster, GroessteObergrenze);
    FSchritt = 0.2;
    const auto Aufrunden = [&] { return std::ceil(Groesster / FSchritt - 1e-9) * FSchritt; };
    while (Aufrunden() / FSchritt > 10.0 + 1e-9)
        FSchritt *= 2.0;
    FOben = std::max(1.0, Aufrunden());
    FFlaecheGueltig = false;

    if (QAccessible::isActive()) {
        QAccessibleEvent Ereignis(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Ereignis);
    }
    update();
}

QString TVerlaufTrend::Beschreibung() const {
    QStringList Teile;
    Teile.reserve(FPunkte.size());
    for (const TTrendPunkt& P : FPunkte)
        Teile << P.Name + QStringLiteral(": OEE ") + FaktorText(P.Oee) + QStringLiteral(", VF ") +
                     FaktorText(P.Vf) + QStringLiteral(", LF ") + FaktorText(P.Lf) +
                     QStringLiteral(", QF ") + FaktorText(P.Qf);
    return Teile.join(QStringLiteral("; "));
}

void TVerlaufTrend::SetAuswahl(int Zeile) {
    if (Zeile == FAuswahl)
        return;
    FAuswahl = Zeile;
    update();
}

void TVerlaufTrend::resizeEvent(QResizeEvent* Ereignis) {
    FFlaecheGueltig = false;
    QWidget::resizeEvent(Ereignis);
}

void TVerlaufTrend::changeEvent(QEvent* Ereignis) {
    if (Ereignis->type() == QEvent::FontChange)
        FFlaecheGueltig = false;
    QWidget::changeEvent(Ereignis);
}

QRectF TVerlaufTrend::Zeichenflaeche() const {
    if (FFlaecheGueltig)
        return FFlaeche;
    const QFontMetricsF M(font());
    const double Links = Rand + M.horizontalAdvance(ProzentText(FOben)) + 6.0;
    const double Oben = Rand + M.height() * 1.5 + 6.0; // the legend, then half a label
    const double Unten = M.height() + Rand + 4.0;      // the dates
    const double Rechts = Rand + M.horizontalAdvance(QStringLiteral("00.00.")) / 2.0;
    FFlaeche = QRectF(Links, Oben, std::max(1.0, width() - Links - Rechts),
                      std::max(1.0, height() - Oben - Unten));
    FFlaecheGueltig = true;
    return FFlaeche;
}

// Where along the x axis the point at Index lies, 0 at the left.
double TVerlaufTrend::XAnteil(int Index) const {
    const auto Anzahl = FPunkte.size();
    if (Anzahl <= 1)
        return 0.5;
    if (!FNachZeit)
        return static_cast<double>(Index) / static_cast<double>(Anzahl - 1);
    // As doubles: the difference of two far-apart times would overflow.
    const double Anfang = FMillisekunden.front();
    const double Ende = FMillisekunden.back();
    const double Zeit = FMillisekunden.at(static_cast<std::size_t>(Index));
    return std::clamp((Zeit - Anfang) / (Ende - Anfang), 0.0, 1.0);
}

double TVerlaufTrend::YPosition(double Wert) const {
    const QRectF F = Zeichenflaeche();
    return F.bottom() - std::clamp(Wert, 0.0, FOben) / FOben * F.height();
}

double TVerlaufTrend::XPosition(double Anteil) const {
    const QRectF F = Zeichenflaeche();
    const double Breite = std::max(0.0, F.width() - 2.0 * Einzug);
    return F.left() + (F.width() - Breite) / 2.0 + Anteil * Breite;
}

QPointF TVerlaufTrend::PunktPosition(int Index) const {
    if (Index < 0 || Index >= FPunkte.size() || !std::isfinite(FPunkte.at(Index).Oee))
        return QPointF();
    return QPointF(XPosition(XAnteil(Index)), YPosition(FPunkte.at(Index).Oee));
}

// The nearest drawn point within the catch radius, or -1.
int TVerlaufTrend::Treffer(const QPointF& Stelle) const {
    int Bester = -1;
    double BesterAbstand = Fangradius * Fangradius;
    for (int I = 0; I < FPunkte.size(); ++I) {
        if (!std::isfinite(FPunkte.at(I).Oee))
            continue;
        const QPointF D = PunktPosition(I) - Stelle;
        const double Abstand = QPointF::dotProduct(D, D);
        if (Abstand <= BesterAbstand) {
            Bester = I;
            BesterAbstand = Abstand;
        }
    }
    return Bester;
}

void TVerlaufTrend::mousePressEvent(QMouseEvent* Ereignis) {
    FGedrueckt = Ereignis->button() == Qt::LeftButton ? Treffer(Ereignis->position()) : -1;
    QWidget::mousePressEvent(Ereignis);
}

// A click counts when press and release hit the same point, as on a button.
void TVerlaufTrend::mouseReleaseEvent(QMouseEvent* Ereignis) {
    const int Gedrueckt = std::exchange(FGedrueckt, -1);
    if (Ereignis->button() == Qt::LeftButton && Gedrueckt >= 0 &&
        Treffer(Ereignis->position()) == Gedrueckt)
        emit ZeileGewaehlt(FPunkte.at(Gedrueckt).Zeile);
    QWidget::mouseReleaseEvent(Ereignis);
}

void TVerlaufTrend::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(rect(), palette().color(QPalette::Base));
    P.setPen(palette().color(QPalette::Text));
    if (FPunkte.isEmpty()) {
        P.drawText(rect(), Qt::AlignCenter, QStringLiteral("Keine Auswertung"));
        return;
    }
    const QRectF Flaeche = Zeichenflaeche();
    GitterZeichnen(P, Flaeche);
    TageBeschriften(P, Flaeche);
    MarkeZeichnen(P, Flaeche);
    DatenZeichnen(P, Flaeche);
    MarkeBeschriften(P, Flaeche);
    LegendeZeichnen(P, Flaeche);
}

void TVerlaufTrend::GitterZeichnen(QPainter& P, const QRectF& Flaeche) const {
    const QFontMetricsF M(font());
    const QColor Text = palette().color(QPalette::Text);
    for (int I = 0; I * FSchritt <= FOben + 1e-9; ++I) {
        const double Y = YPosition(I * FSchritt);
        P.setPen(QPen(Farbe(I == 0 ? VerlaufFarben::Achse : VerlaufFarben::Gitter), 1.0));
        P.drawLine(QPointF(Flaeche.left(), Y), QPointF(Flaeche.right(), Y));
        const QRectF Feld(0.0, Y - M.height() / 2.0, Flaeche.left() - 6.0, M.height());
        P.setPen(Text);
        P.drawText(Feld, Qt::AlignRight | Qt::AlignVCenter, ProzentText(I * FSchritt));
    }
}

// Dates under the axis: at midnights a whole number of days apart, as many
// as fit; within a single day (or without times) the first point's date.
void TVerlaufTrend::TageBeschriften(QPainter& P, const QRectF& Flaeche) const {
    const QFontMetricsF M(font());
    QList<std::pair<double, QDate>> Daten;
    if (FNachZeit) {
        const QDateTime& Anfang = FPunkte.front().Zeit;
        const QDateTime& Ende = FPunkte.back().Zeit;
        QDate Tag = Anfang.date();
        if (Mitternacht(Tag, Anfang) < Anfang)
            Tag = Tag.addDays(1);
        const qint64 Tage = Tag.daysTo(Ende.date()) + 1;
        const double Platz = M.horizontalAdvance(QStringLiteral("00.00.")) + 24.0;
        const qint64 Passen = std::max<qint64>(1, static_cast<qint64>(Flaeche.width() / Platz));
        const qint64 Abstand = std::max<qint64>(1, (Tage + Passen - 1) / Passen);
        const double A = static_cast<double>(Anfang.toMSecsSinceEpoch());
        const double E = static_cast<double>(Ende.toMSecsSinceEpoch());
        for (qint64 I = 0; I * Abstand < Tage; ++I) {
            const QDate D = Tag.addDays(I * Abstand);
            const double T = static_cast<double>(Mitternacht(D, Anfang).toMSecsSinceEpoch());
            Daten.append({XPosition((T - A) / (E - A)), D});
        }
    }
    if (Daten.isEmpty() && FPunkte.front().Zeit.isValid())
        Daten.append({XPosition(XAnteil(0)), FPunkte.front().Zeit.date()});
    for (const auto& [Stelle, Tag] : std::as_const(Daten)) {
        P.setPen(QPen(Farbe(VerlaufFarben::Achse), 1.0));
        P.drawLine(QPointF(Stelle, Flaeche.bottom()), QPointF(Stelle, Flaeche.bottom() + 3.0));
        const QString Datum = Tag.toString(QStringLiteral("dd.MM."));
        const double Breite = M.horizontalAdvance(Datum);
        const double Links =
            std::clamp(Stelle - Breite / 2.0, 0.0, std::max(0.0, width() - Breite));
        P.setPen(palette().color(QPalette::Text));
        P.drawText(QRectF(Links, Flaeche.bottom() + 4.0, Breite + 1.0, M.height()),
                   Qt::AlignLeft | Qt::AlignTop, Datum);
    }
}

void TVerlaufTrend::MarkeZeichnen(QPainter& P, const QRectF& Flaeche) const {
    const double Y = YPosition(Weltklasse);
    QPen Stift(Farbe(VerlaufFarben::Marke), 2.0, Qt::CustomDashLine, Qt::FlatCap);
    Stift.setDashPattern({4.0, 3.0});
    P.setPen(Stift);
    P.drawLine(QPointF(Flaeche.left(), Y), QPointF(Flaeche.right(), Y));
}

// Over the lines, on a veil of the background, so that it stays readable
// where the points come near the mark.
void TVerlaufTrend::MarkeBeschriften(QPainter& P, const QRectF& Flaeche) const {
    const QFontMetricsF M(font());
    const QString Text = QStringLiteral("Weltklasse 85 %");
    const double Breite = M.horizontalAdvance(Text) + 4.0;
    const QRectF Feld(Flaeche.right() - Breite - 2.0, YPosition(Weltklasse) - M.height() - 2.0,
                      Breite, M.height());
    QColor Schleier = palette().color(QPalette::Base);
    Schleier.setAlphaF(0.75f);
    P.fillRect(Feld, Schleier);
    P.setPen(palette().color(QPalette::Text));
    P.drawText(Feld, Qt::AlignCenter, Text);
}

void TVerlaufTrend::DatenZeichnen(QPainter& P, const QRectF& Flaeche) const {
    P.save();
    P.setClipRect(Flaeche.adjusted(-Einzug, -Einzug, Einzug, Einzug));
    LinieZeichnen(P, &TTrendPunkt::Qf, 1.5);
    LinieZeichnen(P, &TTrendPunkt::Lf, 1.5);
    LinieZeichnen(P, &TTrendPunkt::Vf, 1.5);
    LinieZeichnen(P, &TTrendPunkt::Oee, 2.5);
    PunkteZeichnen(P);
    P.restore();
}

// One factor's line, broken where the factor has no value. Where the points
// crowd closer than a pixel, each pixel column that borders on the one
// before gets a bar of the line's width from its lowest to its highest
// point, the last point before it included; elsewhere the line runs from
// point to point. The picture is that of a line through every point, at a
// few shapes per pixel however long the series: stroking the zigzag itself
// costs many times more, its segments overlapping on every scan line.
void TVerlaufTrend::LinieZeichnen(QPainter& P, double TTrendPunkt::*Faktor, double Breite) const {
    struct TSpalte {
        int X = 0;
        QPointF Erster, Letzter;
        double Oben = 0.0, Unten = 0.0;
    };
    QPainterPath Pfad;
    QList<QRectF> Balken;
    TSpalte S, Vorher;
    bool Offen = false;     // S holds points
    bool HatVorher = false; // Vorher is the column before S, without a gap between
    bool ImPfad = false;    // the path ends at Vorher.Letzter
    const auto BalkenAnfuegen = [&] {
        Balken.append(QRectF(S.X + 0.5 - Breite / 2.0, S.Oben - Breite / 2.0, Breite,
                             S.Unten - S.Oben + Breite));
    };
    const auto Abschliessen = [&] {
        if (!Offen)
            return;
        if (HatVorher && Vorher.X + 1 == S.X) {
            S.Oben = std::min(S.Oben, Vorher.Letzter.y());
            S.Unten = std::max(S.Unten, Vorher.Letzter.y());
            BalkenAnfuegen();
            ImPfad = false;
        } else {
            if (!HatVorher)
                Pfad.moveTo(S.Erster);
            else {
                if (!ImPfad)
                    Pfad.moveTo(Vorher.Letzter);
                Pfad.lineTo(S.Erster);
            }
            if (S.Letzter != S.Erster)
                Pfad.lineTo(S.Letzter);
            ImPfad = true;
            if (S.Unten > S.Oben)
                BalkenAnfuegen();
        }
        Vorher = S;
        HatVorher = true;
        Offen = false;
    };
    for (int I = 0; I < FPunkte.size(); ++I) {
        const double Wert = FPunkte.at(I).*Faktor;
        if (!std::isfinite(Wert)) {
            Abschliessen();
            HatVorher = ImPfad = false;
            continue;
        }
        const QPointF Stelle(XPosition(XAnteil(I)), YPosition(Wert));
        const int X = static_cast<int>(std::floor(Stelle.x()));
        if (Offen && S.X != X)
            Abschliessen();
        if (!Offen) {
            S = TSpalte{X, Stelle, Stelle, Stelle.y(), Stelle.y()};
            Offen = true;
            continue;
        }
        S.Oben = std::min(S.Oben, Stelle.y());
        S.Unten = std::max(S.Unten, Stelle.y());
        S.Letzter = Stelle;
    }
    Abschliessen();
    const QColor Farbe = LinienFarbe(Faktor);
    P.setPen(QPen(Farbe, Breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Pfad);
    for (const QRectF& Stueck : std::as_const(Balken))
        P.fillRect(Stueck, Farbe);
}

// The OEE points as dots while they stand apart; closer than a few pixels
// they would only blot the line, and just the selected one is marked.
void TVerlaufTrend::PunkteZeichnen(QPainter& P) const {
    const QColor Grund = palette().color(QPalette::Base);
    const bool Punkte = FPunkte.size() * 8 <= Zeichenflaeche().width();
    for (int I = 0; I < FPunkte.size(); ++I) {
        const bool Gewaehlt = FPunkte.at(I).Zeile == FAuswahl && FAuswahl >= 0;
        if (!std::isfinite(FPunkte.at(I).Oee) || !(Punkte || Gewaehlt))
            continue;
        const QPointF Stelle = PunktPosition(I);
        if (Gewaehlt) {
            P.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
            P.setBrush(Grund);
            P.drawEllipse(Stelle, 6.0, 6.0);
        }
        P.setPen(QPen(Grund, 1.0));
        P.setBrush(Farbe(VerlaufFarben::Oee));
        P.drawEllipse(Stelle, 3.5, 3.5);
    }
}

// Above the plot: a short sample of each line and its name, from the
// plot's left edge, or further left where the widget is narrow.
void TVerlaufTrend::LegendeZeichnen(QPainter& P, const QRectF& Flaeche) const {
    constexpr double Probe = 16.0, Luft = 4.0, Abstand = 12.0;
    const QFontMetricsF M(font());
    const std::pair<QString, double TTrendPunkt::*> Eintraege[] = {
        {QStringLiteral("OEE"), &TTrendPunkt::Oee},
        {QStringLiteral("VF"), &TTrendPunkt::Vf},
        {QStringLiteral("LF"), &TTrendPunkt::Lf},
        {QStringLiteral("QF"), &TTrendPunkt::Qf}};
    double Gesamt = 0.0;
    for (const auto& Eintrag : Eintraege)
        Gesamt += Probe + Luft + M.horizontalAdvance(Eintrag.first) + Abstand;
    double X = std::max(Rand, std::min(Flaeche.left(), width() - Gesamt - Rand));
    const double Mitte = Rand + M.height() / 2.0;
    for (const auto& [Name, Faktor] : Eintraege) {
        const double Breite = Faktor == &TTrendPunkt::Oee ? 2.5 : 1.5;
        P.setPen(QPen(LinienFarbe(Faktor), Breite, Qt::SolidLine, Qt::FlatCap));
        P.drawLine(QPointF(X, Mitte), QPointF(X + Probe, Mitte));
        X += Probe + Luft;
        P.setPen(palette().color(QPalette::Text));
        P.drawText(QRectF(X, Rand, M.horizontalAdvance(Name) + 1.0, M.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, Name);
        X += M.horizontalAdvance(Name) + Abstand;
    }
}

QSize TVerlaufTrend::sizeHint() const {
    return QSize(480, 240);
}

QSize TVerlaufTrend::minimumSizeHint() const {
    return QSize(240, 160);
}

/*
 * VerlaufAlsPdf builds the lines that head every page, then TSatz paints the whole document
 * through one QPainter on a QPdfWriter that writes into memory. Drucken lays out the table columns
 * first, so that the page count is known. It then draws the charts page, then one page per slice
 * of rows with heading, column header, rows and footer. Coordinates are device units, converted
 * from millimetres by FMm and from points by FPunkt. If painting cannot begin or a page cannot be
 * added, it throws std::runtime_error.
 */
#include "series/VerlaufPdf.h"

#include "report/ErgebnisBericht.h"
#include "series/Verlauf.h"
#include "series/VerlaufDiagrammDaten.h"
#include "series/VerlaufPdfSpalten.h"
#include "series/VerlaufTabelle.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>

#include <algorithm>
#include <stdexcept>

namespace {

using VerlaufTabelle::Anzahl;

// The page in millimetres: A4 landscape with a margin all round.
constexpr double Breite = 297.0;
constexpr double Hoehe = 210.0;
constexpr double Rand = 10.0;
// Font sizes in points: the heading, the lines under it and the page number,
// and the charts' captions.
constexpr double UeberschriftPunkt = 14.0;
constexpr double KopfPunkt = 8.0;
// The charts' texts as printed; the widgets lay out at 96 pixels per inch.
constexpr double DiagrammPunkt = 7.5;
constexpr double DiagrammDpi = 96.0;
// A table row's height in lines of its font: room above and below the text.
constexpr double ZeilenLuft = 1.3;
// A sum row is set twice, the second time this far (in points) to the
// right: a second face, even the bold one of the same family, would turn
// every text of the file bold under Wine (see report/PdfBlatt.cpp).
constexpr double FettVersatz = 0.3;

// Converts through VerlaufZeit to a day-first format down to minutes, as used in the heading
// lines.
QString Zeitpunkt(TDateTime Wert) {
    return VerlaufZeit(Wert).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString GruppierungText(TGruppierung Gruppierung) {
    switch (Gruppierung) {
    case TGruppierung::Keine:
        break;
    case TGruppierung::Linie:
        return QStringLiteral("Gruppiert nach Linie");
    case TGruppierung::Tag:
        return QStringLiteral("Gruppiert nach Tag");
    case TGruppierung::Woche:
        return QStringLiteral("Gruppiert nach Kalenderwoche");
    case TGruppierung::Monat:
        return QStringLiteral("Gruppiert nach Monat");
    }
    // TGruppierung::Keine breaks out of the switch and lands here, as would any value outside the
    // enum.
    return QStringLiteral("ohne Gruppierung");
}

// The lines under every page's heading: what the series holds, then where
// it comes from.
QStringList Auswahl(const TVerlauf& Verlauf, const QString& Programm, const QDateTime& Exportiert) {
    // Alle counts every evaluation, while Gesamt.Anzahl counts only those that count. With 12
    // evaluations and 10 counted, the line reads "12 Auswertungen, davon 2 nicht gezählt".
    const qsizetype Alle = Verlauf.Auswertungen().size();
    const TVerlaufSumme& Gesamt = Verlauf.Gesamt();
    QString Was =
        Alle == 1 ? QStringLiteral("1 Auswertung") : QStringLiteral("%1 Auswertungen").arg(Alle);
    if (Gesamt.Anzahl() < Alle)
        Was += QStringLiteral(", davon %1 nicht gezählt").arg(Alle - Gesamt.Anzahl());
    // With nothing counted there is no Von or Bis to show.
    const QString Zeitraum = Gesamt.Anzahl() ? Zeitpunkt(Gesamt.Von()) + QStringLiteral(" bis ") +
                                                   Zeitpunkt(Gesamt.Bis())
                                             : QStringLiteral("kein Zeitraum");
    const QString Punkt = QStringLiteral(" · ");
    QStringList Zeilen{Was + Punkt + Zeitraum + Punkt + GruppierungText(Verlauf.Gruppierung()),
                       QStringLiteral("Programm: ") + Programm + Punkt +
                           QStringLiteral("Exportiert am: ") +
                           Exportiert.toString(QStringLiteral("dd.MM.yyyy HH:mm"))};
    // The warning becomes a third line, and Seitenkopf's height follows because it loops over
    // every line of FKopf.
    if (Verlauf.Ueberschneidungen())
        Zeilen << QStringLiteral("Perioden derselben Linie überschneiden sich: die Summen zählen "
                                 "die gemeinsame Zeit doppelt.");
    return Zeilen;
}

// Widgets print in black on white whatever the desktop's colours.
void Hell(QWidget& Diagramm) {
    QPalette Farben = Diagramm.palette();
    // Both background roles and both text roles are set, since a widget may paint with either.
    for (const QPalette::ColorRole Rolle : {QPalette::Base, QPalette::Window})
        Farben.setColor(Rolle, Qt::white);
    for (const QPalette::ColorRole Rolle : {QPalette::Text, QPalette::WindowText})
        Farben.setColor(Rolle, Qt::black);
    Diagramm.setPalette(Farben);
}

class TSatz {
public:
    // At 1200 dpi, FMm is about 47.24 units per millimetre and FPunkt about 16.67 units per point.
    TSatz(const TVerlauf& Verlauf, QPdfWriter& Schreiber, QStringList Kopf)
        : FVerlauf(Verlauf), FSchreiber(Schreiber), FMm(Schreiber.resolution() / 25.4),
          FPunkt(Schreiber.resolution() / 72.0), FFamilie(QGuiApplication::font().family()),
          FKopf(std::move(Kopf)) {}

    void Drucken();

private:
    // Only family and size are set: no bold face is ever requested, which is why sum rows use
    // FettVersatz.
    QFont Schrift(double Punkt) const {
        QFont F(FFamilie);
        F.setPointSizeF(Punkt);
        return F;
    }
    double Seitenkopf();
    void Seitenfuss();
    void Diagramme(double Oben);
    void Diagramm(QWidget& Widget, const QString& Titel, const QRectF& Flaeche);
    void Tabellenkopf(double& Y);
    void Zeile(const TVerlaufZeile& Zeile, double Y);

    const TVerlauf& FVerlauf;
    QPdfWriter& FSchreiber;
    QPainter FMaler;
    const double FMm;    // device units per millimetre
    const double FPunkt; // and per point
    const QString FFamilie;
    const QStringList FKopf;
    VerlaufPdfSpalten::TTabellensatz FSpalten;
    QFont FTabelle;
    int FSeite = 0;
    int FSeiten = 0;
};

// Returns the Y below the heading lines plus 3 mm. FKopf is the same on every page, so every
// page's table, and the first page's charts, start at the same height.
double TSatz::Seitenkopf() {
    const QFont Ueberschrift = Schrift(UeberschriftPunkt);
    const QFontMetricsF U(Ueberschrift, &FSchreiber);
    FMaler.setFont(Ueberschrift);
    double Y = Rand * FMm;
    FMaler.drawText(QPointF(Rand * FMm, Y + U.ascent()), QStringLiteral("OEE-Verlauf"));
    Y += U.height() + FMm;
    const QFont Kopf = Schrift(KopfPunkt);
    const QFontMetricsF K(Kopf, &FSchreiber);
    FMaler.setFont(Kopf);
    for (const QString& Zeile : FKopf) {
        FMaler.drawText(QPointF(Rand * FMm, Y + K.ascent()), Zeile);
        Y += K.lineSpacing();
    }
    return Y + 3 * FMm;
}

void TSatz::Seitenfuss() {
    const QFont Fuss = Schrift(KopfPunkt);
    const QFontMetricsF F(Fuss, &FSchreiber);
    FMaler.setFont(Fuss);
    const QString Text = QStringLiteral("Seite %1 von %2").arg(FSeite).arg(FSeiten);
    // The text is right-aligned against the right margin by subtracting its advance. The baseline
    // is raised by the descent so descenders stay inside the margin.
    FMaler.drawText(QPointF((Breite - Rand) * FMm - F.horizontalAdvance(Text),
                            (Hoehe - Rand) * FMm - F.descent()),
                    Text);
}

// The widget laid out as on a screen of 96 dpi at the printed size and
// painted into the page: lines and texts stay vectors.
void TSatz::Diagramm(QWidget& Widget, const QString& Titel, const QRectF& Flaeche) {
    const QFont Kopf = Schrift(KopfPunkt);
    const QFontMetricsF K(Kopf, &FSchreiber);
    FMaler.setFont(Kopf);
    FMaler.drawText(QPointF(Flaeche.left(), Flaeche.top() + K.ascent()), Titel);
    // The chart fills the area below its caption line.
    const QRectF Ziel = Flaeche.adjusted(0, K.lineSpacing(), 0, 0);
    const double Pixel = FSchreiber.resolution() / DiagrammDpi;
    // Pixels, not points: a point size would resolve against the PDF's
    // resolution on one path and the screen's on another.
    QFont Text(FFamilie);
    // 7.5 pt at 96 dpi is 7.5 × 96 / 72 = 10 pixels.
    Text.setPixelSize(qRound(DiagrammPunkt * DiagrammDpi / 72.0));
    Widget.setFont(Text);
    Hell(Widget);
    // The widget is sized in 96-dpi pixels. At 1200 dpi, Pixel is 12.5, so a 277 mm area (about
    // 13087 units) becomes 1047 pixels wide.
    Widget.resize(qRound(Ziel.width() / Pixel), qRound(Ziel.height() / Pixel));
    // save and restore keep the translation and scale local to this chart, so later text is not
    // scaled.
    FMaler.save();
    FMaler.translate(Ziel.topLeft());
    FMaler.scale(Pixel, Pixel);
    Widget.render(&FMaler, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    FMaler.restore();
}

void TSatz::Diagramme(double Oben) {
    // Unten leaves one footer line free at the bottom margin.
    const double Unten =
        (Hoehe - Rand) * FMm - QFontMetricsF(Schrift(KopfPunkt), &FSchreiber).lineSpacing();
    const double Links = Rand * FMm;
    const double Rechts = (Breite - Rand) * FMm;
    // The trend gets 56% of the height and the losses the rest, with 2 mm on each side of the
    // split.
    const double Trennung = Oben + (Unten - Oben) * 0.56;
    // The charts are built fresh for each export from the series' data.
    TVerlaufTrend Trend;
    Trend.SetPunkte(TrendPunkte(FVerlauf));
    Diagramm(Trend, QStringLiteral("OEE und Faktoren im Verlauf"),
             QRectF(QPointF(Links, Oben), QPointF(Rechts, Trennung - 2 * FMm)));
    TVerlustPareto Pareto;
    Pareto.SetVerluste(Verluste(FVerlauf));
    Diagramm(Pareto, QStringLiteral("Verluste in Minuten"),
             QRectF(QPointF(Links, Trennung + 2 * FMm), QPointF(Rechts, Unten - 2 * FMm)));
}

void TSatz::Tabellenkopf(double& Y) {
    const QFontMetricsF M(FTabelle, &FSchreiber);
    double X = Rand * FMm;
    for (int S = 0; S < Anzahl; ++S) {
        const VerlaufPdfSpalten::TSpalte& Spalte = FSpalten.Spalten[S];
        // Names at the bottom of the header row, beside the broken ones' last
        // parts.
        double Grundlinie =
            Y + M.ascent() +
            static_cast<double>(FSpalten.KopfZeilen - Spalte.Kopf.size()) * M.lineSpacing();
        for (const QString& Teil : Spalte.Kopf) {
            const double Links = Spalte.Rechts
                                     ? X + Spalte.Breite - FSpalten.Luft - M.horizontalAdvance(Teil)
                                     : X + FSpalten.Luft;
            FMaler.drawText(QPointF(Links, Grundlinie), Teil);
            Grundlinie += M.lineSpacing();
        }
        X += Spalte.Breite;
    }
    // The 0.6 mm before the rule and 0.4 mm after it add up to the 1 mm that Drucken reserves in
    // Kopfhoehe. Changing one without the other breaks the rows-per-page count.
    Y += FSpalten.KopfZeilen * M.lineSpacing() + FMm * 0.6;
    // This pen stays in effect until Drucken resets it to black after the header.
    FMaler.setPen(QPen(Qt::black, 0.5 * FPunkt));
    FMaler.drawLine(QPointF(Rand * FMm, Y), QPointF(Rand * FMm + FSpalten.Gesamtbreite(), Y));
    Y += FMm * 0.4;
}

void TSatz::Zeile(const TVerlaufZeile& Z, double Y) {
    const QFontMetricsF M(FTabelle, &FSchreiber);
    const double Hoehe = M.lineSpacing() * ZeilenLuft;
    const bool Summe = Z.Art != TVerlaufZeile::TArt::Auswertung;
    if (Summe)
        FMaler.fillRect(QRectF(Rand * FMm, Y, FSpalten.Gesamtbreite(), Hoehe),
                        QColor(0xE6, 0xE6, 0xE6));
    // Centres the font's height in the row, which is ZeilenLuft (1.3) lines tall.
    const double Grundlinie = Y + (Hoehe - M.height()) / 2 + M.ascent();
    double X = Rand * FMm;
    for (int S = 0; S < Anzahl; ++S) {
        const VerlaufPdfSpalten::TSpalte& Spalte = FSpalten.Spalten[S];
        QString Text = VerlaufTabelle::Zelle(FVerlauf, Z, S);
        if (!Text.isEmpty()) {
            const double Platz = Spalte.Breite - 2 * FSpalten.Luft;
            double Weite = 0;
            if (Spalte.Kuerzbar) {
                // Text is converted by TextZelle before measuring, just as Setzen measured it when
                // sizing the column, so widths compare like with like.
                Text = TextZelle(Text);
                Weite = M.horizontalAdvance(Text);
                if (Weite > Platz) {
                    Text = M.elidedText(Text, Qt::ElideRight, Platz);
                    Weite = M.horizontalAdvance(Text);
                }
            } else if (Spalte.Rechts) {
                Weite = M.horizontalAdvance(Text);
            }
            const double Links =
                Spalte.Rechts ? X + Spalte.Breite - FSpalten.Luft - Weite : X + FSpalten.Luft;
            FMaler.drawText(QPointF(Links, Grundlinie), Text);
            // The second pass, offset by 0.3 pt, thickens the strokes so the row reads as bold
            // without a bold face.
            if (Summe)
                FMaler.drawText(QPointF(Links + FettVersatz * FPunkt, Grundlinie), Text);
        }
        X += Spalte.Breite;
    }
}

void TSatz::Drucken() {
    if (!FMaler.begin(&FSchreiber))
        throw std::runtime_error("Das PDF des Verlaufs lässt sich nicht anlegen.");
    FMaler.setPen(Qt::black);
    const double Oben = Seitenkopf();
    // Unten keeps the table 2 mm above the footer line.
    const double Unten = (Hoehe - Rand) * FMm -
                         QFontMetricsF(Schrift(KopfPunkt), &FSchreiber).lineSpacing() - 2 * FMm;

    // Laid out before anything is painted: every page names the count.
    FSpalten =
        VerlaufPdfSpalten::Setzen(FVerlauf, FFamilie, &FSchreiber, (Breite - 2 * Rand) * FMm);
    FTabelle = Schrift(FSpalten.Punkt);
    const QFontMetricsF M(FTabelle, &FSchreiber);
    const double Zeilenhoehe = M.lineSpacing() * ZeilenLuft;
    const double Kopfhoehe = FSpalten.KopfZeilen * M.lineSpacing() + FMm;
    // At least one row per page keeps the loop going on a cramped layout. With 100 mm free and 4
    // mm rows, 25 rows fit per page.
    const int JeSeite = std::max(1, static_cast<int>((Unten - Oben - Kopfhoehe) / Zeilenhoehe));
    const QList<TVerlaufZeile>& Zeilen = FVerlauf.Zeilen();
    // Rounds up: 60 rows at 25 per page give 3 table pages and FSeiten 4. An empty series gives
    // only the charts page, "Seite 1 von 1".
    const int Tabellenseiten = static_cast<int>((Zeilen.size() + JeSeite - 1) / JeSeite);
    FSeiten = 1 + Tabellenseiten;

    FSeite = 1;
    Diagramme(Oben);
    Seitenfuss();
    for (int Erste = 0; Erste < Zeilen.size(); Erste += JeSeite) {
        // Page one was opened by begin, so every table page needs newPage first.
        if (!FSchreiber.newPage())
            throw std::runtime_error("Das PDF des Verlaufs lässt sich nicht fortsetzen.");
        ++FSeite;
        double Y = Seitenkopf();
        FMaler.setFont(FTabelle);
        Tabellenkopf(Y);
        FMaler.setPen(Qt::black);
        // The last page holds only the remaining rows.
        const int Ende = std::min<int>(Erste + JeSeite, static_cast<int>(Zeilen.size()));
        for (int Z = Erste; Z < Ende; ++Z, Y += Zeilenhoehe)
            Zeile(Zeilen[Z], Y);
        Seitenfuss();
    }
    FMaler.end();
}

} // namespace

QByteArray VerlaufAlsPdf(const TVerlauf& Verlauf, const QString& Programm,
                         const QDateTime& Exportiert) {
    QByteArray Pdf;
    QBuffer Puffer(&Pdf);
    Puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter Schreiber(&Puffer);
        Schreiber.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        Schreiber.setTitle(QStringLiteral("OEE-Verlauf"));
        Schreiber.setCreator(Programm);
        TSatz(Verlauf, Schreiber, Auswahl(Verlauf, Programm, Exportiert)).Drucken();
    }
    return Pdf;
}

#include "report/PdfBlatt.h"

#include "report/DiagrammBild.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The page in millimetres: A4 landscape with a margin all round.
constexpr double Breite = 297.0;
constexpr double Hoehe = 210.0;
constexpr double Rand = 15.0;
// The table of figures on the left, the chart to the right of it.
constexpr double WertRechts = 78.0;
constexpr double EinheitLinks = 81.0;
constexpr double DiagrammLinks = 115.0;
// With a baseline its two columns come after the unit, and the chart moves.
constexpr double VergleichRechts = 117.0;
constexpr double AenderungRechts = 140.0;
constexpr double DiagrammLinksMitVergleich = 147.0;
// A long remark takes no more of the head than this, so the rows keep their
// room.
constexpr int BemerkungZeilen = 3;

// Text broken into lines of at most Weite, its own line breaks kept; past
// Hoechstens lines the last one ends in "…".
QStringList Umbrechen(QString Text, const QFont& Schrift, QPaintDevice* Geraet, double Weite,
                      int Hoechstens) {
    Text.replace(QStringLiteral("\r\n"), QChar(QChar::LineSeparator));
    Text.replace(QLatin1Char('\r'), QChar(QChar::LineSeparator));
    Text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    QTextLayout Satz(Text, Schrift, Geraet);
    QTextOption Umbruch;
    Umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Satz.setTextOption(Umbruch);
    Satz.beginLayout();
    QStringList Zeilen;
    for (QTextLine Zeile = Satz.createLine(); Zeile.isValid(); Zeile = Satz.createLine()) {
        Zeile.setLineWidth(Weite);
        if (Zeilen.size() + 1 == Hoechstens) {
            QString Rest = Text.mid(Zeile.textStart());
            Rest.replace(QChar(QChar::LineSeparator), QLatin1Char(' '));
            Zeilen << QFontMetricsF(Schrift, Geraet).elidedText(Rest, Qt::ElideRight, Weite);
            break;
        }
        Zeilen << Text.mid(Zeile.textStart(), Zeile.textLength())
                      .remove(QChar(QChar::LineSeparator))
                      .trimmed();
    }
    Satz.endLayout();
    return Zeilen;
}

} // namespace

QByteArray TPdfBlatt::Daten(QWidget& Panel) const {
    QByteArray Pdf;
    QBuffer Puffer(&Pdf);
    Puffer.open(QIODevice::WriteOnly);
    QPdfWriter Schreiber(&Puffer);
    Schreiber.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    Schreiber.setTitle(QStringLiteral("OEE-Auswertung"));
    Schreiber.setCreator(Bericht.Titel);
    QPainter Maler;
    if (!Maler.begin(&Schreiber))
        throw std::runtime_error("Das PDF-Blatt lässt sich nicht anlegen.");
    const double Mm = Schreiber.resolution() / 25.4;
    const QString Familie = Panel.font().family();

    // The heading only larger, in the rows' face: one face per sheet.
    // Windows' GDI fonts tell the faces of a family apart by their full
    // name, which Wine gives alike to all of them, and the PDF then embeds
    // only the face drawn first and sets every row in it.
    QFont Ueberschrift(Familie);
    Ueberschrift.setPointSizeF(18);
    const QFontMetricsF U(Ueberschrift, &Schreiber);
    Maler.setFont(Ueberschrift);
    double Y = Rand * Mm;
    Maler.drawText(QPointF(Rand * Mm, Y + U.ascent()), QStringLiteral("OEE-Auswertung"));
    Y += U.height() + 3 * Mm;

    QFont Text(Familie);
    Text.setPointSizeF(9.5);
    const QFontMetricsF T(Text, &Schreiber);
    Maler.setFont(Text);
    QStringList Kopf;
    if (!DateiName.isEmpty())
        Kopf << QStringLiteral("Datei: ") + DateiName;
    for (const TBerichtAngabe& Angabe : Bericht.Angaben)
        Kopf << Umbrechen(Angabe.Caption + QStringLiteral(": ") + Angabe.Text, Text, &Schreiber,
                          (Breite - 2 * Rand) * Mm, BemerkungZeilen);
    Kopf << QStringLiteral("Betrachtungszeitraum: ") + Bericht.Von + QStringLiteral(" bis ") +
                Bericht.Bis;
    if (Bericht.MitVergleich())
        Kopf << QStringLiteral("Vergleich: ") + Bericht.VergleichHerkunft;
    Kopf << QStringLiteral("Programm: ") + Bericht.Titel
         << QStringLiteral("Exportiert am: ") + Exportiert.toString(Bericht.ZeitpunktFormat);
    for (const QString& Zeile : Kopf) {
        Maler.drawText(QPointF(Rand * Mm, Y + T.ascent()), Zeile);
        Y += T.lineSpacing();
    }
    Y += 4 * Mm;
    const double Oben = Y;
    const auto Rechtsbuendig = [&](double Rechts, double Grundlinie, const QString& Inhalt) {
        Maler.drawText(QPointF(Rechts * Mm - T.horizontalAdvance(Inhalt), Grundlinie), Inhalt);
    };
    if (Bericht.MitVergleich()) {
        Rechtsbuendig(VergleichRechts, Y + T.ascent(), QStringLiteral("Vergleich"));
        Rechtsbuendig(AenderungRechts, Y + T.ascent(), QStringLiteral("Änderung"));
        Y += T.lineSpacing();
    }

    // However many rows there are, they fit above the bottom margin.
    const double Abstand =
        std::min(T.lineSpacing() * 1.2,
                 ((Hoehe - Rand) * Mm - Y) /
                     static_cast<double>(std::max<qsizetype>(Bericht.Zeilen.size(), 1)));
    for (const TBerichtZeile& Eintrag : Bericht.Zeilen) {
        const double Grundlinie = Y + T.ascent();
        Maler.drawText(QPointF(Rand * Mm, Grundlinie), Eintrag.Caption);
        Maler.drawText(QPointF(WertRechts * Mm - T.horizontalAdvance(Eintrag.Text), Grundlinie),
                       Eintrag.Text);
        Maler.drawText(QPointF(EinheitLinks * Mm, Grundlinie), Eintrag.Einheit);
        if (Bericht.MitVergleich()) {
            Rechtsbuendig(VergleichRechts, Grundlinie, Eintrag.Vergleich);
            Rechtsbuendig(AenderungRechts, Grundlinie, Eintrag.Aenderung);
        }
        Y += Abstand;
    }

    // The chart as large as fits, at no less than the minimum resolution of
    // its printed size.
    const double Links = Bericht.MitVergleich() ? DiagrammLinksMitVergleich : DiagrammLinks;
    const QSizeF Platz((Breite - Rand - Links) * Mm, (Hoehe - Rand) * Mm - Oben);
    const QSizeF Groesse = QSizeF(Panel.size()).scaled(Platz, Qt::KeepAspectRatio);
    const double Zoll = Groesse.width() / Schreiber.resolution();
    const double Dichte = std::ceil(Zoll * MindestDpi / std::max(1, Panel.width()));
    Maler.drawImage(QRectF(QPointF(Links * Mm, Oben), Groesse), DiagrammBild::Bild(Panel, Dichte));
    Maler.end();
    return Pdf;
}

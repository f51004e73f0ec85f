/*
 * Collects the report as strings and renders it twice, as tab-separated text with CR LF line ends
 * and as an HTML table, then packs both into one QMimeData for the clipboard. Rows are appended
 * with ZeileAnfuegen, which keeps a pointer to the TFeld. VergleichEintragen must come after the
 * rows: it fills only rows already present and dereferences each row's Feld. A non-empty
 * VergleichHerkunft is what switches both renderings to five columns.
 */
#include "report/ErgebnisBericht.h"

#include "oeefile/OeeFormat.h"
#include "report/FeldFiguren.h"

#include <QMimeData>

#include <utility>

namespace {

// Escapes the text but leaves its line breaks as they are, unlike HtmlZelle.
QString Zelle(const QString& Text) {
    return QStringLiteral("<td>") + Text.toHtmlEscaped() + QStringLiteral("</td>");
}

} // namespace

QString TextZelle(QString Text) {
    // CR LF is replaced first so that it becomes one space rather than two; the loop then turns
    // any lone CR, LF or tab into a space, so a cell cannot break the columns or the lines.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar Trenner : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')})
        Text.replace(Trenner, QLatin1Char(' '));
    return Text;
}

QString HtmlZelle(const QString& Text) {
    QString Html = Text.toHtmlEscaped();
    // Escaping runs first so the inserted <br> tags are not escaped themselves; CR LF is handled
    // before the lone LF and CR, so it yields one break.
    Html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    Html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    Html.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return Html;
}

// Only non-empty properties become Angaben, in the order of OeeFormat::EigenschaftFelder, each
// captioned by its key.
void TErgebnisBericht::AngabenEintragen(const TOeeEigenschaften& Eigenschaften) {
    // Captioned as the file names them.
    for (const OeeFormat::TEigenschaftFeld& Feld : OeeFormat::EigenschaftFelder)
        if (const QString& Text = Eigenschaften.*Feld.Wert; !Text.isEmpty())
            Angaben.append({QString::fromLatin1(Feld.Schluessel), Text});
}

void TErgebnisBericht::ZeileAnfuegen(const TFeld& Feld, const QString& Text) {
    TBerichtZeile Zeile;
    Zeile.Caption = Feld.Beschriftung();
    Zeile.Text = Text;
    // The row keeps the address of Feld, not a copy, so the field must outlive the report.
    Zeile.Feld = &Feld;
    Zeile.Einheit = Feld.Einheit();
    Zeilen.append(std::move(Zeile));
}

void TErgebnisBericht::VergleichEintragen(const TOEE& Neu, const TOEE& Alt,
                                          const QString& Herkunft) {
    VergleichHerkunft = Herkunft;
    for (TBerichtZeile& Zeile : Zeilen) {
        Zeile.Vergleich = FeldText(*Zeile.Feld, Alt);
        Zeile.Aenderung = FeldAenderung(*Zeile.Feld, Neu, Alt);
    }
}

QString TErgebnisBericht::AlsText() const {
    const QString Ende = QStringLiteral("\r\n");
    const QChar Tab = QLatin1Char('\t');
    QString Text = Titel + Ende;
    for (const TBerichtAngabe& Angabe : Angaben)
        Text += Angabe.Caption + Tab + TextZelle(Angabe.Text) + Ende;
    Text += QStringLiteral("Betrachtungszeitraum") + Tab + Von + Tab + Bis + Ende;
    if (MitVergleich()) {
        Text += QStringLiteral("Vergleich") + Tab + VergleichHerkunft + Ende;
        // Three tabs put the two headings over columns four and five, after the caption, value and
        // unit columns.
        Text +=
            QString(3, Tab) + QStringLiteral("Vergleich") + Tab + QStringLiteral("Änderung") + Ende;
    }
    for (const TBerichtZeile& Zeile : Zeilen) {
        Text += Zeile.Caption + Tab + Zeile.Text;
        // With a baseline, every row has all five cells, an empty unit included, so the columns
        // stay aligned; without one, an empty unit cell is left off.
        if (MitVergleich())
            Text += Tab + Zeile.Einheit + Tab + Zeile.Vergleich + Tab + Zeile.Aenderung;
        else if (!Zeile.Einheit.isEmpty())
            Text += Tab + Zeile.Einheit;
        Text += Ende;
    }
    return Text;
}

QString TErgebnisBericht::AlsHtml() const {
    QString Html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>");
    Html += QStringLiteral("<tr>") + Zelle(Titel) + QStringLiteral("</tr>");
    for (const TBerichtAngabe& Angabe : Angaben) {
        Html += QStringLiteral("<tr>") + Zelle(Angabe.Caption) + QStringLiteral("<td>") +
                HtmlZelle(Angabe.Text) + QStringLiteral("</td></tr>");
    }
    Html += QStringLiteral("<tr>") + Zelle(QStringLiteral("Betrachtungszeitraum")) + Zelle(Von) +
            Zelle(Bis) + QStringLiteral("</tr>");
    if (MitVergleich()) {
        Html += QStringLiteral("<tr>") + Zelle(QStringLiteral("Vergleich")) +
                Zelle(VergleichHerkunft) + QStringLiteral("</tr>");
        Html += QStringLiteral("<tr><th></th><th></th><th></th><th>Vergleich</th>"
                               "<th>Änderung</th></tr>");
    }
    for (const TBerichtZeile& Zeile : Zeilen) {
        Html += QStringLiteral("<tr>") + Zelle(Zeile.Caption) + Zelle(Zeile.Text);
        if (MitVergleich())
            Html += Zelle(Zeile.Einheit) + Zelle(Zeile.Vergleich) + Zelle(Zeile.Aenderung);
        else if (!Zeile.Einheit.isEmpty())
            Html += Zelle(Zeile.Einheit);
        Html += QStringLiteral("</tr>");
    }
    return Html + QStringLiteral("</table></body></html>");
}

QMimeData* TErgebnisBericht::AlsMimeDaten() const {
    // The caller takes ownership of the returned object.
    auto* Daten = new QMimeData;
    Daten->setText(AlsText());
    Daten->setHtml(AlsHtml());
    return Daten;
}

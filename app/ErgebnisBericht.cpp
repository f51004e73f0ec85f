/*
 * Builds the clipboard report from the main window's fields, which it finds by object name. It can
 * add a comparison column from two TOEE values and renders the rows as CRLF tab text and as an
 * HTML table, both bundled in one QMimeData. Both lookups throw std::logic_error, so a renamed
 * widget or a field without a figure stops the report instead of dropping a row.
 */
#include "app/ErgebnisBericht.h"

#include "app/FeldFiguren.h"
#include "platform/LabeledEdit.h"

#include <QDateEdit>
#include <QMimeData>
#include <QTimeEdit>
#include <QWidget>

#include <stdexcept>

namespace {

// The figures group by group, each group in the order its table lists them;
// the factors left to right, as the window shows them.
const char* const BerichtFelder[] = {
    "KalZtEdit",        "AuftragZtEdit",     "BetrZtEdit",    "StoerZtEdit",     "GeschVerlZtEdit",
    "LeistVerlZtEdit",  "AusVerlZtEdit",     "NiProdZtEdit",  "UnterbZtEdit",    "RueZtEdit",
    "ProdZtEdit",       "StockVerlZtEdit",   "NutzZtEdit",    "GutMngZtEdit",    "GezMngEdit",
    "AusVorSensoEdit",  "AusNachSensorEdit", "AusGesMngEdit", "GesamtMngEdit",   "GutMngEdit",
    "LieferMngEdit",    "MaschTaktEdit",     "StandTaktEdit", "DurchTaktEdit",   "SollTaktEdit",
    "EffektivTaktEdit", "MaximalTaktEdit",   "VerFaktorEdit", "LeistFaktorEdit", "QualiFaktorEdit",
    "OEEEdit",
};

// Finds the figure shown by the field of that object name, or throws when there is none.
const TFeldFigur& Figur(const QString& Name) {
    const TFeldFigur* Gefunden = FeldFigurNamens(Name);
    if (!Gefunden)
        throw std::logic_error("Das Feld " + Name.toStdString() + " zeigt keine Kennzahl.");
    return *Gefunden;
}

template <typename T> const T& Kind(const QWidget& Fenster, const char* Name) {
    // findChild searches the whole widget tree by object name, not just direct children.
    const auto* Gefunden = Fenster.findChild<const T*>(QLatin1String(Name));
    if (!Gefunden)
        throw std::logic_error(std::string("Das Fenster hat kein Feld ") + Name + ".");
    return *Gefunden;
}

// "13.12.2026 15:07": date and time as their fields show them.
QString Zeitpunkt(const QWidget& Fenster, const char* Datum, const char* Zeit) {
    // Uses the edits' displayed text, so the period appears in the window's display format.
    return Kind<QDateEdit>(Fenster, Datum).text() + QLatin1Char(' ') +
           Kind<QTimeEdit>(Fenster, Zeit).text();
}

// Removes one trailing colon, so "Betriebszeit:" becomes "Betriebszeit".
QString OhneDoppelpunkt(QString Caption) {
    if (Caption.endsWith(QLatin1Char(':')))
        Caption.chop(1);
    return Caption;
}

// Escaped, so a '<' or '&' in a caption or value shows as text in the table.
QString Zelle(const QString& Text) {
    return QStringLiteral("<td>") + Text.toHtmlEscaped() + QStringLiteral("</td>");
}

} // namespace

TErgebnisBericht TErgebnisBericht::AusFenster(const QWidget& Fenster, const QString& Version) {
    TErgebnisBericht Bericht;
    Bericht.Titel = QStringLiteral("OEE-Rechner ") + Version;
    Bericht.Von = Zeitpunkt(Fenster, "VonDateEdit", "VonTimeEdit");
    Bericht.Bis = Zeitpunkt(Fenster, "BisDateEdit", "BisTimeEdit");
    // The format comes from the Von fields only.
    Bericht.ZeitpunktFormat = Kind<QDateEdit>(Fenster, "VonDateEdit").displayFormat() +
                              QLatin1Char(' ') +
                              Kind<QTimeEdit>(Fenster, "VonTimeEdit").displayFormat();
    // Rows follow the order of BerichtFelder, so the report groups figures as the window does.
    for (const char* Name : BerichtFelder) {
        const auto& Edit = Kind<TLabeledEdit>(Fenster, Name);
        TBerichtZeile Zeile;
        Zeile.Caption = OhneDoppelpunkt(Edit.LabelCaption());
        Zeile.Text = Edit.text();
        Zeile.Feld = QLatin1String(Name);
        Zeile.Einheit = Figur(Zeile.Feld).Einheit();
        Bericht.Zeilen.append(Zeile);
    }
    return Bericht;
}

// Fills only rows that already exist, so call it after AusFenster. With no rows, only the origin
// is set.
void TErgebnisBericht::VergleichEintragen(const TOEE& Neu, const TOEE& Alt,
                                          const QString& Herkunft) {
    VergleichHerkunft = Herkunft;
    for (TBerichtZeile& Zeile : Zeilen) {
        const TFeldFigur& F = Figur(Zeile.Feld);
        // The comparison column shows the old value formatted like the field. The change comes
        // from both values.
        Zeile.Vergleich = F.Text(Alt);
        Zeile.Aenderung = F.Aenderung(Neu, Alt);
    }
}

QString TErgebnisBericht::AlsText() const {
    const QString Ende = QStringLiteral("\r\n");
    const QChar Tab = QLatin1Char('\t');
    QString Text = Titel + Ende;
    Text += QStringLiteral("Betrachtungszeitraum") + Tab + Von + Tab + Bis + Ende;
    if (MitVergleich()) {
        Text += QStringLiteral("Vergleich") + Tab + VergleichHerkunft + Ende;
        // Three empty cells line the headings up over the fourth and fifth columns: caption, text,
        // unit, then comparison and change.
        Text +=
            QString(3, Tab) + QStringLiteral("Vergleich") + Tab + QStringLiteral("Änderung") + Ende;
    }
    for (const TBerichtZeile& Zeile : Zeilen) {
        Text += Zeile.Caption + Tab + Zeile.Text;
        // With a comparison, each row gets all five columns even when the unit is empty, so the
        // columns stay aligned. Without one, a unit cell is added only when there is a unit.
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
    Html += QStringLiteral("<tr>") + Zelle(QStringLiteral("Betrachtungszeitraum")) + Zelle(Von) +
            Zelle(Bis) + QStringLiteral("</tr>");
    if (MitVergleich()) {
        Html += QStringLiteral("<tr>") + Zelle(QStringLiteral("Vergleich")) +
                Zelle(VergleichHerkunft) + QStringLiteral("</tr>");
        // The three empty header cells give the same alignment as the tabs in the text form.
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
    // Returned without a parent, so the caller owns it until it passes it on, for example to
    // QClipboard::setMimeData, which takes it over.
    auto* Daten = new QMimeData;
    Daten->setText(AlsText());
    Daten->setHtml(AlsHtml());
    return Daten;
}

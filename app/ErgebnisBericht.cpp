#include "app/ErgebnisBericht.h"

#include "platform/LabeledEdit.h"

#include <QDateEdit>
#include <QMimeData>
#include <QTimeEdit>
#include <QWidget>

#include <stdexcept>

namespace {

const QString Minuten = QStringLiteral("min");
const QString Stueck = QStringLiteral("Stück");
const QString StueckJeMinute = QStringLiteral("Stück/min");

struct TBerichtFeld {
    const char* Name;
    const QString* Einheit;
};

// The figures group by group, each group in the order its table lists them;
// the factors left to right, as the window shows them.
const TBerichtFeld BerichtFelder[] = {
    {"KalZtEdit", &Minuten},
    {"AuftragZtEdit", &Minuten},
    {"BetrZtEdit", &Minuten},
    {"StoerZtEdit", &Minuten},
    {"GeschVerlZtEdit", &Minuten},
    {"LeistVerlZtEdit", &Minuten},
    {"AusVerlZtEdit", &Minuten},
    {"NiProdZtEdit", &Minuten},
    {"UnterbZtEdit", &Minuten},
    {"RueZtEdit", &Minuten},
    {"ProdZtEdit", &Minuten},
    {"StockVerlZtEdit", &Minuten},
    {"NutzZtEdit", &Minuten},
    {"GutMngZtEdit", &Minuten},
    {"GezMngEdit", &Stueck},
    {"AusVorSensoEdit", &Stueck},
    {"AusNachSensorEdit", &Stueck},
    {"AusGesMngEdit", &Stueck},
    {"GesamtMngEdit", &Stueck},
    {"GutMngEdit", &Stueck},
    {"LieferMngEdit", &Stueck},
    {"MaschTaktEdit", &StueckJeMinute},
    {"StandTaktEdit", &StueckJeMinute},
    {"DurchTaktEdit", &StueckJeMinute},
    {"SollTaktEdit", &StueckJeMinute},
    {"EffektivTaktEdit", &StueckJeMinute},
    {"MaximalTaktEdit", &StueckJeMinute},
    {"VerFaktorEdit", nullptr},
    {"LeistFaktorEdit", nullptr},
    {"QualiFaktorEdit", nullptr},
    {"OEEEdit", nullptr},
};

template <typename T> const T& Kind(const QWidget& Fenster, const char* Name) {
    const auto* Gefunden = Fenster.findChild<const T*>(QLatin1String(Name));
    if (!Gefunden)
        throw std::logic_error(std::string("Das Fenster hat kein Feld ") + Name + ".");
    return *Gefunden;
}

// "13.12.2026 15:07": date and time as their fields show them.
QString Zeitpunkt(const QWidget& Fenster, const char* Datum, const char* Zeit) {
    return Kind<QDateEdit>(Fenster, Datum).text() + QLatin1Char(' ') +
           Kind<QTimeEdit>(Fenster, Zeit).text();
}

QString OhneDoppelpunkt(QString Caption) {
    if (Caption.endsWith(QLatin1Char(':')))
        Caption.chop(1);
    return Caption;
}

QString Zelle(const QString& Text) {
    return QStringLiteral("<td>") + Text.toHtmlEscaped() + QStringLiteral("</td>");
}

} // namespace

TErgebnisBericht TErgebnisBericht::AusFenster(const QWidget& Fenster, const QString& Version) {
    TErgebnisBericht Bericht;
    Bericht.Titel = QStringLiteral("OEE-Rechner ") + Version;
    Bericht.Von = Zeitpunkt(Fenster, "VonDateEdit", "VonTimeEdit");
    Bericht.Bis = Zeitpunkt(Fenster, "BisDateEdit", "BisTimeEdit");
    for (const TBerichtFeld& Feld : BerichtFelder) {
        const auto& Edit = Kind<TLabeledEdit>(Fenster, Feld.Name);
        Bericht.Zeilen.append({OhneDoppelpunkt(Edit.LabelCaption()), Edit.text(),
                               Feld.Einheit ? *Feld.Einheit : QString()});
    }
    return Bericht;
}

QString TErgebnisBericht::AlsText() const {
    const QString Ende = QStringLiteral("\r\n");
    const QChar Tab = QLatin1Char('\t');
    QString Text = Titel + Ende;
    Text += QStringLiteral("Betrachtungszeitraum") + Tab + Von + Tab + Bis + Ende;
    for (const TBerichtZeile& Zeile : Zeilen) {
        Text += Zeile.Caption + Tab + Zeile.Text;
        if (!Zeile.Einheit.isEmpty())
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
    for (const TBerichtZeile& Zeile : Zeilen) {
        Html += QStringLiteral("<tr>") + Zelle(Zeile.Caption) + Zelle(Zeile.Text);
        if (!Zeile.Einheit.isEmpty())
            Html += Zelle(Zeile.Einheit);
        Html += QStringLiteral("</tr>");
    }
    return Html + QStringLiteral("</table></body></html>");
}

QMimeData* TErgebnisBericht::AlsMimeDaten() const {
    auto* Daten = new QMimeData;
    Daten->setText(AlsText());
    Daten->setHtml(AlsHtml());
    return Daten;
}

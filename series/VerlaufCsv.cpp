/*
 * Writes the series table as CSV text. VerlaufTabelle supplies the column titles and, row by row,
 * each cell's typed value; the helpers here turn those values into text. Zahl formats numbers,
 * Feld guards and quotes texts, and Zelle picks one of them by the value's kind.
 */
#include "series/VerlaufCsv.h"

#include "series/Verlauf.h"
#include "series/VerlaufTabelle.h"

#include <cmath>

namespace {

using VerlaufTabelle::TZellwert;

// At most two decimals, no trailing zeros, no thousands' separator.
QString Zahl(double Wert) {
    // Rounds to hundredths first: 12.345 becomes 12.35, printed as "12,35". 3.1 prints as "3.10"
    // and loses the zero, giving "3,1"; 5 goes "5.00", "5.", "5". A small negative value that
    // rounds to -0 compares equal to 0.0 and prints as "0".
    const double Gerundet = std::round(Wert * 100.0) / 100.0;
    QString Text = QString::number(Gerundet == 0.0 ? 0.0 : Gerundet, 'f', 2);
    while (Text.endsWith(QLatin1Char('0')))
        Text.chop(1);
    if (Text.endsWith(QLatin1Char('.')))
        Text.chop(1);
    return Text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Feld(const QString& Roh) {
    QString Text = Roh;
    static const QString Formel = QStringLiteral("=+-@");
    // The apostrophe is added before quoting, so a quoted field keeps it inside the quotes: =a;b
    // becomes "'=a;b".
    if (!Text.isEmpty() && Formel.contains(Text.front()))
        Text.prepend(QLatin1Char('\''));
    if (Text.contains(QLatin1Char(';')) || Text.contains(QLatin1Char('"')) ||
        Text.contains(QLatin1Char('\n')) || Text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + Text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
               QLatin1Char('"');
    return Text;
}

QString Zelle(const TZellwert& Wert) {
    switch (Wert.Art) {
    case TZellwert::TArt::Leer:
        return {};
    case TZellwert::TArt::Text:
        return Feld(Wert.Text);
    case TZellwert::TArt::Zahl:
    case TZellwert::TArt::Menge:
        return Zahl(Wert.Zahl);
    case TZellwert::TArt::Faktor:
        // Factors are fractions: 0.8567 becomes 85.67 and prints as "85,67" under a "[%]" title.
        return Zahl(Wert.Zahl * 100.0);
    case TZellwert::TArt::Zeitpunkt:
        return Wert.Zeit.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    return {};
}

} // namespace

QByteArray VerlaufAlsCsv(const TVerlauf& Verlauf) {
    QStringList Titel = VerlaufTabelle::Titel();
    for (int S = 0; S < VerlaufTabelle::Anzahl; ++S) {
        const TFeld* Figur = VerlaufTabelle::Feld(S);
        // The percent mark is added before Feld, so a title that needs quoting is quoted together
        // with it.
        if (Figur && Figur->Art == TFeldArt::Faktor)
            Titel[S] += QStringLiteral(" [%]");
        Titel[S] = Feld(Titel[S]);
    }
    QString Text = Titel.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const TVerlaufZeile& Zeile : Verlauf.Zeilen()) {
        QStringList Zellen;
        for (int S = 0; S < VerlaufTabelle::Anzahl; ++S)
            Zellen << Zelle(VerlaufTabelle::Wert(Verlauf, Zeile, S));
        Text += Zellen.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + Text.toUtf8();
}

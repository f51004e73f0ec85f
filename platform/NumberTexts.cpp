#include "platform/NumberTexts.h"

#include "rtl/Errors.h"

#include <QLocale>

#include <cmath>

namespace {

// The default locale's formatting, without group separators.
QLocale Zahlformat() {
    QLocale Format;
    Format.setNumberOptions(QLocale::OmitGroupSeparator);
    return Format;
}

bool Sonderwert(double Wert, QString& Text) {
    if (std::isnan(Wert))
        Text = QStringLiteral("NaN");
    else if (std::isinf(Wert))
        Text = Wert > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    else
        return false;
    return true;
}

// "-0" or "-0,0" is written without its sign.
QString OhneNegativeNull(QString Text, const QLocale& Format) {
    if (!Text.startsWith(Format.negativeSign()))
        return Text;
    const QChar Null = Format.zeroDigit().front();
    for (const QChar Zeichen : Text)
        if (Zeichen.isDigit() && Zeichen != Null)
            return Text;
    return Text.mid(Format.negativeSign().size());
}

QString Fest(double Wert, int Stellen) {
    const QLocale Format = Zahlformat();
    return OhneNegativeNull(Format.toString(Wert, 'f', Stellen), Format);
}

} // namespace

QString RoundedToStr(double Value) {
    QString Text;
    if (Sonderwert(Value, Text))
        return Text;
    return Fest(std::nearbyint(Value), 0);
}

QString IntToStr(std::int32_t Value) {
    return Zahlformat().toString(Value);
}

QString FormatFactor(double Fraction) {
    return FormatPercent(Fraction * 100.0);
}

QString FormatPercent(double Percent) {
    QString Text;
    if (Sonderwert(Percent, Text))
        return Text;
    return Fest(Percent, 1) + QStringLiteral(" %");
}

QString FormatWhole(double Value) {
    QString Text;
    if (Sonderwert(Value, Text))
        return Text;
    return Fest(Value, 0);
}

bool TryStrToInt(const QString& Text, std::int32_t& Value) {
    qsizetype Anfang = 0, Ende = Text.size();
    while (Anfang < Ende && Text.at(Anfang) == QLatin1Char(' '))
        ++Anfang;
    while (Ende > Anfang && Text.at(Ende - 1) == QLatin1Char(' '))
        --Ende;
    bool Negativ = false;
    if (Anfang < Ende &&
        (Text.at(Anfang) == QLatin1Char('+') || Text.at(Anfang) == QLatin1Char('-'))) {
        Negativ = Text.at(Anfang) == QLatin1Char('-');
        ++Anfang;
    }
    if (Anfang == Ende)
        return false;
    const std::int64_t Grenze = Negativ ? std::int64_t(2147483648) : std::int64_t(2147483647);
    std::int64_t Betrag = 0;
    for (qsizetype I = Anfang; I < Ende; ++I) {
        const char16_t Zeichen = Text.at(I).unicode();
        if (Zeichen < u'0' || Zeichen > u'9')
            return false;
        Betrag = Betrag * 10 + (Zeichen - u'0');
        if (Betrag > Grenze)
            return false;
    }
    Value = static_cast<std::int32_t>(Negativ ? -Betrag : Betrag);
    return true;
}

std::int32_t StrToInt(const QString& Text) {
    std::int32_t Wert = 0;
    if (!TryStrToInt(Text, Wert))
        throw EConvertError(
            QStringLiteral("\"%1\" ist kein gültiger ganzzahliger Wert.").arg(Text).toStdString());
    return Wert;
}

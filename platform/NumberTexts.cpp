#include "platform/NumberTexts.h"

#include "rtl/Errors.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool Sonderwert(double Wert, QString& Text) {
    if (std::isnan(Wert))
        Text = QStringLiteral("NaN");
    else if (std::isinf(Wert))
        Text = Wert > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    else
        return false;
    return true;
}

// A whole-valued finite double in ASCII digits, every digit written out
// (the largest double has 309); a zero carries no minus sign.
QString GanzeZahl(double Ganz) {
    if (Ganz == 0)
        return QStringLiteral("0");
    std::array<char, 400> Puffer{};
    const auto Ende = std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), Ganz,
                                    std::chars_format::fixed, 0)
                          .ptr;
    return QString::fromLatin1(Puffer.data(), Ende - Puffer.data());
}

// Adds one to a string of decimal digits.
void Aufrunden(std::string& Ziffern) {
    for (auto Stelle = Ziffern.rbegin(); Stelle != Ziffern.rend(); ++Stelle) {
        if (*Stelle != '9') {
            ++*Stelle;
            return;
        }
        *Stelle = '0';
    }
    Ziffern.insert(Ziffern.begin(), '1');
}

// Tenths of |Wert| as decimal digits: the value as it reads with 15
// significant digits, rounded at the first decimal, halves upward. Reading
// first keeps 63.749999999999993 (the double nearest 63.75) at 63.8.
std::string Zehntel(double Betrag) {
    std::array<char, 32> Puffer{};
    const auto Ende = std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), Betrag,
                                    std::chars_format::scientific, 14)
                          .ptr;
    // "d.dddddddddddddde+XX": 15 digits, then the decimal exponent.
    const std::string Text(Puffer.data(), Ende);
    const std::size_t E = Text.find('e');
    std::string Ziffern = Text.substr(0, 1) + Text.substr(2, E - 2);
    const int Exponent = std::stoi(Text.substr(E + 1));
    // The reading is Ziffern * 10^(Exponent - 14); its tenths keep
    // Exponent + 2 of the digits.
    const int Behalten = Exponent + 2;
    const int Anzahl = static_cast<int>(Ziffern.size());
    if (Behalten >= Anzahl)
        return Ziffern + std::string(static_cast<std::size_t>(Behalten - Anzahl), '0');
    if (Behalten < 0)
        return "0";
    const bool Auf = Ziffern[static_cast<std::size_t>(Behalten)] >= '5';
    Ziffern.resize(static_cast<std::size_t>(Behalten));
    if (Ziffern.empty())
        Ziffern = "0";
    if (Auf)
        Aufrunden(Ziffern);
    return Ziffern;
}

} // namespace

QString RoundedToStr(double Value) {
    QString Text;
    if (Sonderwert(Value, Text))
        return Text;
    return GanzeZahl(std::nearbyint(Value));
}

QString IntToStr(std::int32_t Value) {
    return QString::number(Value);
}

QString FormatFactor(double Fraction) {
    return FormatPercent(Fraction * 100.0);
}

namespace {

// "12,3 %" from the digits of a number of tenths.
QString ZehntelText(std::string Ziffern, bool Negativ) {
    if (Ziffern.size() < 2)
        Ziffern.insert(Ziffern.begin(), 2 - Ziffern.size(), '0');
    const bool Null = Ziffern.find_first_not_of('0') == std::string::npos;
    const QString Text =
        QString::fromLatin1(Ziffern.data(), static_cast<qsizetype>(Ziffern.size() - 1)) +
        QLocale().decimalPoint() + QLatin1Char(Ziffern.back()) + QStringLiteral(" %");
    return Negativ && !Null ? QLatin1Char('-') + Text : Text;
}

} // namespace

QString FormatPercent(double Percent) {
    QString Text;
    if (Sonderwert(Percent, Text))
        return Text;
    return ZehntelText(Zehntel(std::fabs(Percent)), Percent < 0);
}

QString FormatWhole(double Value) {
    QString Text;
    if (Sonderwert(Value, Text))
        return Text;
    return GanzeZahl(std::round(Value));
}

namespace {

const QString PlusMinus = QStringLiteral("\u00B1");

// A change as written without its sign: a leading '-' goes, and a zero
// ("0", "0,0") becomes "±0"; otherwise the sign of Wert is put in front.
QString MitVorzeichen(QString Betrag, double Wert) {
    if (Betrag.startsWith(QLatin1Char('-')))
        Betrag.remove(0, 1);
    const bool Null = std::none_of(Betrag.cbegin(), Betrag.cend(), [](QChar Zeichen) {
        return (Zeichen >= QLatin1Char('1') && Zeichen <= QLatin1Char('9')) || Zeichen.isLetter();
    });
    if (Null)
        return PlusMinus + Betrag;
    return (Wert < 0 ? QLatin1Char('-') : QLatin1Char('+')) + Betrag;
}

} // namespace

// Below this, a difference of percentages is snapped to 1e-9 points: the
// subtraction cancels digits, and 50.05 - 50 must stay a half (it gives
// 0.0499999999999972).
constexpr double GrenzeGlaetten = 1e9;

QString FormatPpChange(double NewFraction, double OldFraction) {
    return FormatPointChange(NewFraction * 100.0, OldFraction * 100.0);
}

namespace {

// The tenths a percentage is shown as, with its sign; false beyond what 64
// bits hold.
bool GezeigteZehntel(double Prozent, long long& Wert) {
    if (!std::isfinite(Prozent) || std::fabs(Prozent) >= 1e17)
        return false;
    Wert = std::stoll(Zehntel(std::fabs(Prozent)));
    if (Prozent < 0)
        Wert = -Wert;
    return true;
}

} // namespace

QString FormatPointChange(double NewPercent, double OldPercent) {
    // The difference of the two figures as shown, so that the change agrees
    // with what the user reads beside it.
    long long Neu = 0, Alt = 0;
    if (GezeigteZehntel(NewPercent, Neu) && GezeigteZehntel(OldPercent, Alt)) {
        const long long Differenz = Neu - Alt;
        QString Text = ZehntelText(std::to_string(Differenz < 0 ? -Differenz : Differenz), false);
        Text.chop(2);
        return MitVorzeichen(Text, static_cast<double>(Differenz)) + QStringLiteral(" Pp");
    }
    double Punkte = NewPercent - OldPercent;
    if (std::fabs(Punkte) < GrenzeGlaetten)
        Punkte = std::nearbyint(Punkte * GrenzeGlaetten) / GrenzeGlaetten;
    QString Text = FormatPercent(Punkte);
    if (Text.endsWith(QStringLiteral(" %")))
        Text.chop(2);
    return MitVorzeichen(Text, Punkte) + QStringLiteral(" Pp");
}

QString FormatWholeChange(double NewValue, double OldValue) {
    const double Differenz = NewValue - OldValue;
    return MitVorzeichen(RoundedToStr(Differenz), Differenz);
}

QString FormatIntChange(std::int32_t NewValue, std::int32_t OldValue) {
    const std::int64_t Differenz = std::int64_t(NewValue) - std::int64_t(OldValue);
    return MitVorzeichen(QString::number(Differenz), static_cast<double>(Differenz));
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

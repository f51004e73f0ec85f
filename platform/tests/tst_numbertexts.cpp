/*
 * Tests the number texts under a German default locale: whole numbers, fractions and percentages
 * shown with one decimal, changes with a sign and ± for zero, and integer parsing with its error
 * message. The rows pin down the rounding rules: half to even for RoundedToStr and
 * FormatWholeChange, half away from zero for the percent and whole formats. They also fix the
 * absence of group separators and the texts for NaN and infinity. A round trip through several
 * locales checks that texts use ASCII digits and the locale's decimal separator, and that integer
 * texts parse back.
 */
#include "platform/NumberTexts.h"
#include "rtl/Errors.h"

#include <QtTest>

#include <cstdint>
#include <limits>

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

// The number texts as a German user sees them.
class TstNumberTexts : public QObject {
    Q_OBJECT
private slots:
    // Runs once. Tests that switch the locale set German back before their checks.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void roundedToStr_data() {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<QString>("Text");
        // Halves go to the even neighbour: 112.5 → 112, 113.5 → 114, −2.5 → −2.
        QTest::newRow("half to even down") << 112.5 << "112";
        QTest::newRow("half to even up") << 113.5 << "114";
        QTest::newRow("below half") << 523.49 << "523";
        QTest::newRow("above half") << 523.51 << "524";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        // −0.4 rounds to negative zero, which is printed without a sign.
        QTest::newRow("small negative") << -0.4 << "0";
        QTest::newRow("negative half") << -2.5 << "-2";
        QTest::newRow("negative") << -1234.7 << "-1235";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        QTest::newRow("beyond int32") << 5e9 << "5000000000";
        // "1" followed by 300 zeros, 301 characters in all.
        QTest::newRow("huge") << 1e300 << QString("1") + QString(300, '0');
        QTest::newRow("NaN") << NaN << "NaN";
        QTest::newRow("+inf") << Inf << "INF";
        QTest::newRow("-inf") << -Inf << "-INF";
    }
    void roundedToStr() {
        QFETCH(double, Wert);
        QFETCH(QString, Text);
        QString Ergebnis = RoundedToStr(Wert);
        // 1e300 is not exact in binary: compare the magnitude only.
        if (QByteArray(QTest::currentDataTag()) == "huge") {
            QCOMPARE(Ergebnis.size(), Text.size());
            QVERIFY(Ergebnis.startsWith("1000000000000000"));
            return;
        }
        QCOMPARE(Ergebnis, Text);
    }

    void intToStr_data() {
        QTest::addColumn<int>("Wert");
        QTest::addColumn<QString>("Text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("no grouping") << 1500000 << "1500000";
        QTest::newRow("negative") << -12 << "-12";
        // The int32 limits are printed in full, without separators.
        QTest::newRow("max") << std::numeric_limits<std::int32_t>::max() << "2147483647";
        QTest::newRow("min") << std::numeric_limits<std::int32_t>::min() << "-2147483648";
    }
    void intToStr() {
        QFETCH(int, Wert);
        QFETCH(QString, Text);
        QCOMPARE(IntToStr(Wert), Text);
    }

    void formatFactor_data() {
        QTest::addColumn<double>("Anteil");
        QTest::addColumn<QString>("Text");
        // The fraction is multiplied by 100 and shown with one decimal, a comma and " %":
        // 0.57777777 → 57.777… → 57,8 %.
        QTest::newRow("OEE") << 0.57777777 << "57,8 %";
        QTest::newRow("zero") << 0.0 << "0,0 %";
        QTest::newRow("one") << 1.0 << "100,0 %";
        QTest::newRow("above one") << 1.2346 << "123,5 %";
        // The doubles lie just below the half; their 15-digit reading does
        // not.
        QTest::newRow("1.2345 reads 123.45") << 1.2345 << "123,5 %";
        QTest::newRow("612/960 is 63.75 %") << 612.0 / 960 << "63,8 %";
        QTest::newRow("492/960 is 51.25 %") << 492.0 / 960 << "51,3 %";
        QTest::newRow("540/960 is 56.25 %") << 540.0 / 960 << "56,3 %";
        QTest::newRow("0.5777") << 0.5777 << "57,8 %";
        QTest::newRow("negative 63.75 %") << -612.0 / 960 << "-63,8 %";
        // 63.7499999999 stays below the half even at 15 digits, so it rounds to 63,7.
        QTest::newRow("below the half in 15 digits") << 0.637499999999 << "63,7 %";
        QTest::newRow("no grouping") << 12345.6 << "1234560,0 %";
        // −0.01 % rounds to zero and loses its minus sign.
        QTest::newRow("tiny negative") << -0.0001 << "0,0 %";
        QTest::newRow("negative") << -0.25 << "-25,0 %";
        QTest::newRow("NaN") << NaN << "NaN";
        QTest::newRow("+inf") << Inf << "INF";
        // 1e308 × 100 overflows to infinity and is shown as INF.
        QTest::newRow("overflow to inf") << 1e308 << "INF";
    }
    void formatFactor() {
        QFETCH(double, Anteil);
        QFETCH(QString, Text);
        QCOMPARE(FormatFactor(Anteil), Text);
    }

    void formatPercent_data() {
        QTest::addColumn<double>("Prozent");
        QTest::addColumn<QString>("Text");
        QTest::newRow("45.333") << 45.333 << "45,3 %";
        QTest::newRow("zero") << 0.0 << "0,0 %";
        QTest::newRow("120") << 120.0 << "120,0 %";
        QTest::newRow("60.27") << 60.27 << "60,3 %";
        // The value is already a percentage. The exact half 60.25 goes away from zero, to 60,3.
        QTest::newRow("exact half away from zero") << 60.25 << "60,3 %";
        // 1203 × 100 / 2000 = 60.15, which rounds up to 60,2.
        QTest::newRow("ring 1203 of 2000") << 1203.0 * 100.0 / 2000 << "60,2 %";
        QTest::newRow("63.75") << 63.75 << "63,8 %";
        // Read to 15 significant digits this is 63.75, so it rounds to 63,8.
        QTest::newRow("63.749999999999993") << 63.749999999999993 << "63,8 %";
        QTest::newRow("51.25 as a quotient") << 49200.0 / 960 << "51,3 %";
        QTest::newRow("56.25") << 56.25 << "56,3 %";
        QTest::newRow("57.77") << 57.77 << "57,8 %";
        QTest::newRow("123.45") << 123.45 << "123,5 %";
        QTest::newRow("0.05 rounds up") << 0.05 << "0,1 %";
        QTest::newRow("0.049999 rounds down") << 0.049999 << "0,0 %";
        // 9.95 rounds up to 10,0, carrying into the whole part.
        QTest::newRow("9.95 carries") << 9.95 << "10,0 %";
        QTest::newRow("tiny") << 1e-300 << "0,0 %";
        // Large values are written out in full, with no exponent.
        QTest::newRow("1e20") << 1e20 << "100000000000000000000,0 %";
        QTest::newRow("15 digits before the comma") << 123456789012345.67 << "123456789012346,0 %";
        QTest::newRow("negative half away from zero") << -60.25 << "-60,3 %";
        QTest::newRow("rounds up to next integer") << 99.96 << "100,0 %";
        QTest::newRow("negative rounding to zero") << -0.04 << "0,0 %";
        QTest::newRow("-inf") << -Inf << "-INF";
    }
    void formatPercent() {
        QFETCH(double, Prozent);
        QFETCH(QString, Text);
        QCOMPARE(FormatPercent(Prozent), Text);
    }

    // German is restored before the comparison, so a failing check cannot leave English in force
    // for later tests.
    void formatPercentFollowsTheLocale() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString Text = FormatPercent(1234.56);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Text, QString("1234.6 %"));
    }

    void formatPpChange_data() {
        QTest::addColumn<double>("Neu");
        QTest::addColumn<double>("Alt");
        QTest::addColumn<QString>("Text");
        // The difference is in percentage points, with + or −, and ± for zero: 620/900 − 520/900 =
        // 0.1111… → +11,1 Pp.
        QTest::newRow("better") << 620.0 / 900 << 520.0 / 900 << "+11,1 Pp";
        QTest::newRow("worse") << 0.476 << 0.567 << "-9,1 Pp";
        QTest::newRow("equal") << 0.898 << 0.898 << "\u00B10,0 Pp";
        // 0.5005 − 0.5 is 0.05 points, and the half goes away from zero to +0,1.
        QTest::newRow("half up away from zero") << 0.5005 << 0.5 << "+0,1 Pp";
        QTest::newRow("half down away from zero") << 0.5 << 0.5005 << "-0,1 Pp";
        QTest::newRow("just below a half") << 0.50049 << 0.5 << "\u00B10,0 Pp";
        // 87,9 % against 57,8 %: the unrounded difference 30,198 would read +30,2.
        QTest::newRow("as shown") << 0.87949 << 0.57751 << "+30,1 Pp";
        QTest::newRow("as shown, negative") << 0.57751 << 0.87949 << "-30,1 Pp";
        // A difference of 1e-10 points rounds to ± 0,0.
        QTest::newRow("tiny positive") << 0.5 + 1e-12 << 0.5 << "\u00B10,0 Pp";
        QTest::newRow("tiny negative") << 0.5 - 1e-12 << 0.5 << "\u00B10,0 Pp";
        QTest::newRow("negative fractions") << -0.25 << 0.25 << "-50,0 Pp";
        QTest::newRow("above one") << 1.5 << 0.75 << "+75,0 Pp";
        QTest::newRow("huge") << 1e15 << 0.0 << "+100000000000000000,0 Pp";
        QTest::newRow("huge negative") << -1e15 << 0.0 << "-100000000000000000,0 Pp";
        // 2e307 × 100 overflows to infinity, which keeps its plus sign.
        QTest::newRow("overflow") << 1e307 << -1e307 << "+INF Pp";
    }
    void formatPpChange() {
        QFETCH(double, Neu);
        QFETCH(double, Alt);
        QFETCH(QString, Text);
        QCOMPARE(FormatPpChange(Neu, Alt), Text);
    }

    void formatWholeChange_data() {
        QTest::addColumn<double>("Neu");
        QTest::addColumn<double>("Alt");
        QTest::addColumn<QString>("Text");
        QTest::newRow("less") << 100.0 << 200.0 << "-100";
        QTest::newRow("more") << 38.0 << 33.0 << "+5";
        QTest::newRow("equal") << 23840.0 << 23840.0 << "\u00B10";
        QTest::newRow("tiny positive") << 0.4 << 0.0 << "\u00B10";
        QTest::newRow("tiny negative") << -0.4 << 0.0 << "\u00B10";
        // The whole-number difference rounds half to even: 0.5 → ±0, 2.5 → +2.
        QTest::newRow("half to even zero") << 0.5 << 0.0 << "\u00B10";
        QTest::newRow("half to even two") << 2.5 << 0.0 << "+2";
        QTest::newRow("negative half to even") << 0.0 << 2.5 << "-2";
        QTest::newRow("huge") << 1e20 << 0.0 << "+100000000000000000000";
    }
    void formatWholeChange() {
        QFETCH(double, Neu);
        QFETCH(double, Alt);
        QFETCH(QString, Text);
        QCOMPARE(FormatWholeChange(Neu, Alt), Text);
    }

    void formatIntChange_data() {
        QTest::addColumn<int>("Neu");
        QTest::addColumn<int>("Alt");
        QTest::addColumn<QString>("Text");
        QTest::newRow("more") << 26540 << 26000 << "+540";
        QTest::newRow("equal") << 23840 << 23840 << "\u00B10";
        QTest::newRow("less") << 0 << 2700 << "-2700";
        // The difference is formed wider than 32 bits: 2147483647 − (−2147483648) = 4294967295.
        QTest::newRow("widest up") << 2147483647 << int(-2147483647 - 1) << "+4294967295";
        QTest::newRow("widest down") << int(-2147483647 - 1) << 2147483647 << "-4294967295";
    }
    void formatIntChange() {
        QFETCH(int, Neu);
        QFETCH(int, Alt);
        QFETCH(QString, Text);
        QCOMPARE(FormatIntChange(Neu, Alt), Text);
    }

    void formatWhole_data() {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<QString>("Text");
        QTest::newRow("523.7") << 523.7 << "524";
        QTest::newRow("0.4") << 0.4 << "0";
        QTest::newRow("59.6") << 59.6 << "60";
        // Unlike RoundedToStr, a half rounds up here: 0.5 → 1.
        QTest::newRow("half") << 0.5 << "1";
        QTest::newRow("negative") << -523.7 << "-524";
        QTest::newRow("negative to zero") << -0.4 << "0";
        QTest::newRow("no grouping") << 1024000.0 << "1024000";
        QTest::newRow("NaN") << NaN << "NaN";
        QTest::newRow("+inf") << Inf << "INF";
    }
    void formatWhole() {
        QFETCH(double, Wert);
        QFETCH(QString, Text);
        QCOMPARE(FormatWhole(Wert), Text);
    }

    void formatWholeOfHugeValues() {
        // 1e300 has 301 digits, and its negative adds a minus. The largest double, about 1.8e308,
        // has 309 digits.
        QCOMPARE(FormatWhole(1e300).size(), 301);
        QCOMPARE(FormatWhole(-1e300).size(), 302);
        QCOMPARE(FormatWhole(std::numeric_limits<double>::max()).size(), 309);
    }

    void strToInt_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<bool>("Gueltig");
        QTest::addColumn<int>("Wert");
        // Accepted: one optional sign, ASCII digits, leading zeros, and spaces around the number.
        // A tab, a space inside, separators, hex, digits from other scripts and int32 overflow are
        // rejected.
        QTest::newRow("digits") << "120" << true << 120;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("leading zeros") << "000000000000000000042" << true << 42;
        QTest::newRow("minus") << "-15" << true << -15;
        QTest::newRow("plus") << "+15" << true << 15;
        QTest::newRow("blanks around") << "  77 " << true << 77;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        QTest::newRow("min") << "-2147483648" << true << std::numeric_limits<std::int32_t>::min();
        QTest::newRow("max + 1") << "2147483648" << false << 0;
        QTest::newRow("min - 1") << "-2147483649" << false << 0;
        QTest::newRow("very long") << QString(10000, '9') << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("two signs") << "--1" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("trailing letter") << "12a" << false << 0;
        QTest::newRow("inner blank") << "1 2" << false << 0;
        QTest::newRow("blank after sign") << "- 1" << false << 0;
        QTest::newRow("decimal") << "1,5" << false << 0;
        QTest::newRow("group separator") << "1.500" << false << 0;
        QTest::newRow("hex") << "0x10" << false << 0;
        QTest::newRow("tab") << "\t5" << false << 0;
        QTest::newRow("fullwidth digit") << QString::fromUtf8("\xEF\xBC\x95") << false << 0;
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\xD9\xA5") << false << 0;
    }
    void strToInt() {
        QFETCH(QString, Text);
        QFETCH(bool, Gueltig);
        QFETCH(int, Wert);
        // The −7 shows whether TryStrToInt wrote anything. On failure the output must stay
        // untouched.
        std::int32_t Gelesen = -7;
        QCOMPARE(TryStrToInt(Text, Gelesen), Gueltig);
        QCOMPARE(Gelesen, Gueltig ? Wert : -7);
        if (Gueltig) {
            QCOMPARE(StrToInt(Text), Wert);
            return;
        }
        try {
            StrToInt(Text);
            QFAIL("no EConvertError");
        } catch (const EConvertError& Fehler) {
            // what() is read as UTF-8 because the message contains ü. The message quotes the
            // rejected text.
            QCOMPARE(QString::fromUtf8(Fehler.what()),
                     QString("\"%1\" ist kein gültiger ganzzahliger Wert.").arg(Text));
        }
    }

    // Every number text in ASCII digits with '-', the locale's decimal
    // separator and nothing else; TryStrToInt reads back the whole numbers.
    void localeRoundTrip_data() {
        QTest::addColumn<QString>("Locale");
        // A spread of decimal separators. Some of these locales use non-ASCII digits of their own.
        for (const char* Name : {"de_DE", "de_CH", "en_US", "sv_SE", "fi_FI", "nb_NO", "ar_EG",
                                 "fa_IR", "hi_IN", "fr_CH"})
            QTest::newRow(Name) << QString::fromLatin1(Name);
    }
    void localeRoundTrip() {
        QFETCH(QString, Locale);
        QLocale::setDefault(QLocale(Locale));
        // The separator is read under the tested locale. German is set back before any check can
        // fail.
        const QString Komma = QLocale().decimalPoint();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Komma.size(), 1);
        QVERIFY(!Komma.front().isDigit() && Komma != "-");
        // Mit turns an expectation written with a German comma into the tested locale's form.
        const auto Mit = [&](QString Text) { return Text.replace(',', Komma); };

        // All texts are produced and parsed while the tested locale is in force. The checks run
        // only after German is back.
        QLocale::setDefault(QLocale(Locale));
        const QStringList Texte{
            RoundedToStr(-30.0),  RoundedToStr(1500.0),    RoundedToStr(-2147483648.0),
            IntToStr(-30),        IntToStr(1500),          IntToStr(-2147483647 - 1),
            FormatFactor(-0.25),  FormatFactor(12345.678), FormatPercent(-1234.56),
            FormatPercent(60.15), FormatWhole(-1234567.7), FormatWhole(9876543.0),
        };
        std::int32_t Gelesen[6] = {};
        bool Gueltig[6] = {};
        for (int I = 0; I < 6; ++I)
            Gueltig[I] = TryStrToInt(Texte[I], Gelesen[I]);
        std::int32_t Streng = 0;
        try {
            // The strict parser must read the same texts: −30 + −70 = −100. The catch stops an
            // exception from escaping with the tested locale still set.
            Streng = StrToInt(IntToStr(-30)) + StrToInt(RoundedToStr(-70.0));
        } catch (const EConvertError&) {
            Streng = 0;
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

        const QStringList Erwartet{
            "-30",
            "1500",
            "-2147483648",
            "-30",
            "1500",
            "-2147483648",
            Mit("-25,0 %"),
            Mit("1234567,8 %"),
            Mit("-1234,6 %"),
            Mit("60,2 %"),
            "-1234568",
            "9876543",
        };
        QCOMPARE(Texte, Erwartet);
        // The first six texts are whole numbers and must parse back to these values.
        const std::int32_t Werte[6] = {-30, 1500, -2147483647 - 1, -30, 1500, -2147483647 - 1};
        for (int I = 0; I < 6; ++I) {
            QVERIFY2(Gueltig[I], qPrintable(Texte[I]));
            QCOMPARE(Gelesen[I], Werte[I]);
        }
        QCOMPARE(Streng, -100);
    }

    void strToIntMessageForAbc() {
        // Besides the exception type, the message names the input.
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt("abc"));
        try {
            StrToInt("abc");
        } catch (const EConvertError& Fehler) {
            QCOMPARE(QString::fromUtf8(Fehler.what()),
                     QString::fromUtf8("\"abc\" ist kein gültiger ganzzahliger Wert."));
        }
    }
};

QTEST_GUILESS_MAIN(TstNumberTexts)
#include "tst_numbertexts.moc"

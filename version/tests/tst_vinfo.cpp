/*
 * Tests the version record reader and TVersionInfo in two ways: against the record linked into
 * this executable, and against records built here byte by byte. Baue turns a TTestBlock tree into
 * the VS_VERSIONINFO layout, and Wurzel and Record wrap string tables in a complete root. Laden
 * passes those bytes to LoadFromModule through a TModuleResources handle. The data-driven rows
 * check key lookup, the cut to 255 characters and UTF-16 decoding. Each malformed row must throw
 * EVersionRecordError whose German message starts with the fixed prefix and contains the row's
 * fragment.
 */
#include "rtl/Errors.h"
#include "version/VersionRecord.h"
#include "version/vinfo.h"

#include <QVersionNumber>
#include <QtTest>

#include <vector>

namespace {

// A block of a test record: header, key, padding, value, then each child
// after padding to 32 bits. The lengths are computed unless a row overrides
// them to break the record.
struct TTestBlock {
    QString Schluessel;
    quint16 Typ = 1;
    QByteArray Wert;
    QVector<TTestBlock> Kinder;
    // -1 means computed. Any other value is written as the length word, or at WertLaenge as the
    // value length, even when the block's bytes no longer agree with it.
    int Laenge = -1;
    int WertLaenge = -1;
    // When set, the key is written without its two-byte terminator.
    bool SchluesselOffen = false;
};

// Writes each UTF-16 code unit low byte first. A character outside the BMP is already two QChars
// in a QString, so it comes out as a surrogate pair.
QByteArray Utf16(const QString& Text, bool MitNull = true) {
    QByteArray B;
    for (const QChar C : Text) {
        B.append(static_cast<char>(C.unicode() & 0xFF));
        B.append(static_cast<char>(C.unicode() >> 8));
    }
    if (MitNull)
        B.append(2, '\0');
    return B;
}

QByteArray Woerter(std::initializer_list<quint16> Liste) {
    QByteArray B;
    for (const quint16 W : Liste) {
        B.append(static_cast<char>(W & 0xFF));
        B.append(static_cast<char>(W >> 8));
    }
    return B;
}

// Returns a copy with the little-endian word at Stelle replaced, both to fill in a header and to
// corrupt one.
QByteArray MitWort(QByteArray B, int Stelle, quint16 Wort) {
    B[Stelle] = static_cast<char>(Wort & 0xFF);
    B[Stelle + 1] = static_cast<char>(Wort >> 8);
    return B;
}

void Auffuellen(QByteArray& B) {
    while (B.size() % 4 != 0)
        B.append('\0');
}

QByteArray Baue(const TTestBlock& Block) {
    QByteArray B(6, '\0');
    B += Utf16(Block.Schluessel, !Block.SchluesselOffen);
    if (!Block.Wert.isEmpty() || !Block.Kinder.isEmpty())
        Auffuellen(B);
    B += Block.Wert;
    for (const TTestBlock& Kind : Block.Kinder) {
        Auffuellen(B);
        B += Baue(Kind);
    }
    // Text values (type 1) count UTF-16 units; any other type counts bytes.
    const int Einheiten = Block.Typ == 1 ? Block.Wert.size() / 2 : Block.Wert.size();
    B = MitWort(B, 0, static_cast<quint16>(Block.Laenge >= 0 ? Block.Laenge : B.size()));
    B = MitWort(B, 2, static_cast<quint16>(Block.WertLaenge >= 0 ? Block.WertLaenge : Einheiten));
    return MitWort(B, 4, Block.Typ);
}

TTestBlock Eintrag(const QString& Schluessel, const QString& Wert) {
    return {Schluessel, 1, Utf16(Wert), {}};
}

TTestBlock Tabelle(const QString& Name, const QVector<TTestBlock>& Eintraege) {
    return {Name, 1, {}, Eintraege};
}

// File version 1.2.3.4, product version 5.6.7.8.
QByteArray FesteInfo(quint16 Signatur = 0x04BD) {
    // Each 32-bit field is written as its low word, then its high word. So (2, 1) becomes
    // FileVersionMS 0x00010002, and the 26 words make up the 52 bytes the parser expects.
    return Woerter({Signatur, 0xFEEF, 0, 1, 2, 1, 4, 3, 6, 5, 8, 7, 0x3F,
                    0,        0,      0, 4, 4, 1, 0, 0, 0, 0, 0, 0, 0});
}

TTestBlock Wurzel(const QVector<TTestBlock>& Tabellen, const QByteArray& Feste = FesteInfo()) {
    // A binary block holding one Language and CodePage pair, 4 bytes.
    const TTestBlock Uebersetzung{"Translation", 0, Woerter({0x0407, 1252}), {}};
    return {"VS_VERSION_INFO",
            0,
            Feste,
            {{"StringFileInfo", 1, {}, Tabellen}, {"VarFileInfo", 1, {}, {Uebersetzung}}}};
}

QByteArray Record(const QVector<TTestBlock>& Tabellen) {
    return Baue(Wurzel(Tabellen));
}

// A record without VarFileInfo, so that its last entry ends the buffer.
QByteArray RecordOhneUebersetzung(const QVector<TTestBlock>& Tabellen) {
    return Baue({"VS_VERSION_INFO", 0, FesteInfo(), {{"StringFileInfo", 1, {}, Tabellen}}});
}

// A heap copy of exactly the record's size, so that the sanitizer build
// catches any read past its end.
std::vector<unsigned char> Genau(const QByteArray& B) {
    return {B.begin(), B.end()};
}

// The handle only has to live for the call, because the parsed record keeps its own strings.
void Laden(TVersionInfo& Info, const std::vector<unsigned char>& Daten) {
    const TModuleResources Modul{Daten.data(), Daten.size()};
    Info.LoadFromModule(&Modul);
}

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

class TstVInfo : public QObject {
    Q_OBJECT
private slots:
    void ownRecordFileVersion();
    void ownRecordLayout();
    void ownRecordStrings_data();
    void ownRecordStrings();
    void stringValue_data();
    void stringValue();
    void malformedRecord_data();
    void malformedRecord();
    void failedLoadKeepsRecord();
    void moduleWithoutRecord();
    void moduleInitialisation();
};

void TstVInfo::ownRecordFileVersion() {
    const TVersionInfo Info;
    // The constructor reads the record linked into this executable, whose FileVersion string must
    // equal the project version.
    QCOMPARE(Q(Info.GetFileVersion()), QStringLiteral(OEE_PROJECT_VERSION));
}

void TstVInfo::ownRecordLayout() {
    const TVersionInfo Info;
    const TVersionRecord& R = Info.Record();
    const QVersionNumber V = QVersionNumber::fromString(QStringLiteral(OEE_PROJECT_VERSION));
    QVERIFY(R.HasFixedFileInfo);
    QCOMPARE(R.FixedFileInfo.FileVersionMS, quint32(V.majorVersion() << 16 | V.minorVersion()));
    QCOMPARE(R.FixedFileInfo.FileVersionLS, quint32(V.microVersion() << 16 | V.segmentAt(3)));
    QCOMPARE(R.FixedFileInfo.ProductVersionMS, R.FixedFileInfo.FileVersionMS);
    QCOMPARE(R.FixedFileInfo.ProductVersionLS, R.FixedFileInfo.FileVersionLS);

    QCOMPARE(R.StringTables.size(), std::size_t{1});
    QCOMPARE(Q(R.StringTables[0].Name), QStringLiteral("040704E4"));
    QStringList Schluessel;
    QStringList Leer;
    for (const TVersionEntry& E : R.StringTables[0].Entries) {
        Schluessel << Q(E.Key);
        if (E.Value.empty())
            Leer << Q(E.Key);
    }
    QCOMPARE(Schluessel, QStringList({"Comments", "CompanyName", "FileDescription", "FileVersion",
                                      "InternalName", "LegalCopyright", "LegalTrademarks",
                                      "OriginalFilename", "ProductName", "ProductVersion"}));
    // Comments is present in the table but is the only key with an empty value.
    QCOMPARE(Leer, QStringList({"Comments"}));

    QCOMPARE(R.Translations.size(), std::size_t{1});
    QCOMPARE(R.Translations[0].Language, quint16(0x0407));
    QCOMPARE(R.Translations[0].CodePage, quint16(1252));
}

// What Explorer's file properties show for the program.
void TstVInfo::ownRecordStrings_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("product") << "ProductName"
                             << "OEE-Rechner";
    QTest::newRow("product version") << "ProductVersion" << QStringLiteral(OEE_PROJECT_VERSION);
    QTest::newRow("description, umlauts intact")
        << "FileDescription"
        << QString::fromUtf8("OEE-Rechner – Gesamtanlageneffektivität berechnen");
    QTest::newRow("maker") << "CompanyName"
                           << "OEE-Rechner-Projekt";
    QTest::newRow("copyright") << "LegalCopyright"
                               << QString::fromUtf8("Copyright © 2026 OEE-Rechner-Projekt");
    QTest::newRow("file name") << "OriginalFilename"
                               << "oee-rechner.exe";
}

void TstVInfo::ownRecordStrings() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const TVersionInfo Info;
    QCOMPARE(Q(Info.StringValue(key.toStdString())), expected);
}

void TstVInfo::stringValue_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString Lang300(300, QLatin1Char('x'));
    const QString Umlaute300(300, QChar(0x00E4));
    const auto Fv = [](const QString& Wert) { return Eintrag("FileVersion", Wert); };

    QTest::newRow("exact key") << Record({Tabelle("040704E4", {Fv("1.2.3.4")})}) << "FileVersion"
                               << "1.2.3.4";
    QTest::newRow("key in lower case")
        << Record({Tabelle("040704E4", {Fv("1.2.3.4")})}) << "fileversion"
        << "";
    // StringValue overwrites its result table by table, so the last table holding the key wins. A
    // later table without the key leaves the earlier value in place.
    QTest::newRow("two tables, second wins")
        << Record({Tabelle("040704E4", {Fv("1.0")}), Tabelle("040904B0", {Fv("2.0")})})
        << "FileVersion"
        << "2.0";
    QTest::newRow("later table without key")
        << Record({Tabelle("040704E4", {Fv("1.0")}), Tabelle("040904B0", {Eintrag("A", "b")})})
        << "FileVersion"
        << "1.0";
    // Within one table, the first match ends the search.
    QTest::newRow("first match within a table")
        << Record({Tabelle("040704E4", {Fv("1.0"), Fv("2.0")})}) << "FileVersion"
        << "1.0";
    QTest::newRow("no FileVersion")
        << Record({Tabelle("040704E4", {Eintrag("ProductVersion", "1.0")})}) << "FileVersion"
        << "";
    QTest::newRow("no string tables") << Record({}) << "FileVersion"
                                      << "";
    // The cut counts characters, not bytes: 300 'ä' take 600 UTF-8 bytes and keep 255 characters,
    // which is 510 bytes.
    QTest::newRow("300 characters cut to 255")
        << Record({Tabelle("040704E4", {Fv(Lang300)})}) << "FileVersion" << Lang300.left(255);
    QTest::newRow("300 umlauts cut to 255 characters")
        << Record({Tabelle("040704E4", {Fv(Umlaute300)})}) << "FileVersion" << Umlaute300.left(255);
    QTest::newRow("255 characters kept") << Record({Tabelle("040704E4", {Fv(Lang300.left(255))})})
                                         << "FileVersion" << Lang300.left(255);
    // U+1F600 is stored as a surrogate pair and must come out as one four-byte UTF-8 character.
    QTest::newRow("surrogate pair")
        << Record({Tabelle("040704E4", {Fv("V\U0001F600")})}) << "FileVersion"
        << "V\U0001F600";
    QTest::newRow("empty value") << Record({Tabelle("040704E4", {Fv("")})}) << "FileVersion"
                                 << "";
}

void TstVInfo::stringValue() {
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    TVersionInfo Info;
    Laden(Info, Genau(record));
    QCOMPARE(Q(Info.StringValue(key.toStdString())), expected);
    // The convenience getter must agree with StringValue.
    if (key == "FileVersion")
        QCOMPARE(Q(Info.GetFileVersion()), expected);
}

void TstVInfo::malformedRecord_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("fragment");

    const QByteArray Gut = Record({Tabelle("040704E4", {Eintrag("FileVersion", "1.2.3.4")})});
    // Each prefix keeps the length word of the full record. Below six bytes no header fits; from
    // six bytes on, the declared length runs past the shorter buffer.
    for (int N = 0; N < Gut.size(); ++N) {
        QTest::addRow("truncated to %d bytes", N)
            << Gut.left(N)
            << (N < 6 ? QString("nur %1 Bytes übrig").arg(N)
                      : QString("Blocklänge %1 reicht über das Ende der Daten").arg(Gut.size()));
    }

    // The string table starts at byte 92: header 6, key 32, fixed info 52,
    // and 2 bytes of padding.
    QTest::newRow("zero root length") << MitWort(Gut, 0, 0) << "Byte 0: Blocklänge 0 ist kleiner";
    QTest::newRow("zero child length") << MitWort(Gut, 92, 0) << "Byte 92: Blocklänge 0 ist";
    QTest::newRow("oversized root length")
        << MitWort(Gut, 0, 0xFFFF) << "Blocklänge 65535 reicht über das Ende der Daten";
    // The child at 92 claims the whole record's size, which runs past the end of the root around
    // it.
    QTest::newRow("child longer than parent")
        << MitWort(Gut, 92, static_cast<quint16>(Gut.size())) << "reicht über den umgebenden Block";

    // The entry ends the buffer, its key has no terminator, and with an empty value no padding
    // follows. A terminator search that ignored the block's end would therefore read past the
    // exact-size copy.
    TTestBlock Offen = Eintrag("FileVersion", "");
    Offen.Wert.clear();
    Offen.SchluesselOffen = true;
    QTest::newRow("entry key without terminator")
        << RecordOhneUebersetzung({Tabelle("040704E4", {Offen})})
        << "Schlüssel ist nicht innerhalb";
    QTest::newRow("root key without terminator")
        << Baue({"VS_VERSION_INFO", 0, {}, {}, -1, -1, true}) << "Schlüssel ist nicht innerhalb";

    TTestBlock ZuLang = Eintrag("FileVersion", "1.2.3.4");
    // A text entry counts its value in UTF-16 units, so 100 means 200 bytes, more than the 48-byte
    // entry holds.
    ZuLang.WertLaenge = 100;
    QTest::newRow("value longer than block")
        << Record({Tabelle("040704E4", {ZuLang})}) << "Wert von \"FileVersion\" (200 Bytes)";
    TTestBlock Binaer = Eintrag("FileVersion", "1.2.3.4");
    // Type 0 marks binary data, which a string table entry may not hold.
    Binaer.Typ = 0;
    QTest::newRow("binary entry") << Record({Tabelle("040704E4", {Binaer})})
                                  << "Eintrag \"FileVersion\" ist kein Text";
    TTestBlock Typ7 = Eintrag("FileVersion", "1.2.3.4");
    Typ7.Typ = 7;
    QTest::newRow("unknown value type")
        << Record({Tabelle("040704E4", {Typ7})}) << "unbekannter Werttyp 7";

    // The wrong key has the same length, so only the name check can reject it.
    QTest::newRow("wrong root key")
        << Baue({"VS_VERSION_INFX", 0, FesteInfo(), {}}) << "heißt \"VS_VERSION_INFX\"";
    // The root is type 0, so its value length is these 48 bytes.
    QTest::newRow("fixed info of 48 bytes")
        << Baue(Wurzel({}, FesteInfo().left(48))) << "feste Dateiinformation hat 48 statt 52";
    QTest::newRow("fixed info without signature")
        << Baue(Wurzel({}, FesteInfo(0x1234))) << "ohne Signatur 0xFEEF04BD";

    // Root, StringFileInfo, table and entry make four levels, and the entry's child would be a
    // fifth.
    TTestBlock MitKind = Eintrag("FileVersion", "1.2.3.4");
    MitKind.Kinder = {Eintrag("Tief", "x")};
    QTest::newRow("entry with a child")
        << Record({Tabelle("040704E4", {MitKind})}) << "tiefer als 4 Ebenen";
    TTestBlock Kette = Eintrag("Ende", "");
    // Each pass wraps the chain in one more block, giving 60 unknown levels under the root. The
    // same depth limit must reject them.
    for (int I = 0; I < 60; ++I)
        Kette = {QString("Ebene%1").arg(I), 1, {}, {Kette}};
    QTest::newRow("deep chain of unknown blocks")
        << Baue({"VS_VERSION_INFO", 0, FesteInfo(), {Kette}}) << "tiefer als 4 Ebenen";

    TTestBlock Einzeln = Eintrag("FileVersion", "");
    // 0xD800 is followed by '1' instead of a low half.
    Einzeln.Wert = Woerter({'6', 0xD800, '1', 0});
    QTest::newRow("lone high surrogate")
        << Record({Tabelle("040704E4", {Einzeln})}) << "einzelnes UTF-16-Ersatzzeichen";
    // 0xDC00 appears with no high half before it.
    Einzeln.Wert = Woerter({0xDC00, 0});
    QTest::newRow("lone low surrogate")
        << Record({Tabelle("040704E4", {Einzeln})}) << "einzelnes UTF-16-Ersatzzeichen";
    // No terminator follows, and the buffer ends on the high surrogate, so a decoder looking for
    // the low half would read past it.
    Einzeln.Wert = Woerter({'6', 0xD800});
    QTest::newRow("high surrogate at record end")
        << RecordOhneUebersetzung({Tabelle("040704E4", {Einzeln})})
        << "einzelnes UTF-16-Ersatzzeichen";

    // Three words make 6 bytes, which is not a whole number of 4-byte pairs.
    TTestBlock Uebersetzung{"Translation", 0, Woerter({0x0407, 1252, 0}), {}};
    QTest::newRow("translation of 6 bytes")
        << Baue({"VS_VERSION_INFO", 0, FesteInfo(), {{"VarFileInfo", 1, {}, {Uebersetzung}}}})
        << "Übersetzungsliste hat 6 Bytes";

    // The four extra bytes lie inside the enlarged root but are fewer than the six-byte header
    // another child would need.
    QByteArray Rest = Gut + QByteArray(4, '\0');
    QTest::newRow("four bytes left after the last block")
        << MitWort(Rest, 0, static_cast<quint16>(Rest.size())) << "nur 4 Bytes übrig";
}

void TstVInfo::malformedRecord() {
    QFETCH(QByteArray, record);
    QFETCH(QString, fragment);
    const std::vector<unsigned char> Daten = Genau(record);
    try {
        // Calls the parser directly, so only its own error is checked and not the loading around
        // it.
        ParseVersionRecord(Daten.data(), Daten.size());
        QFAIL("malformed record accepted");
    } catch (const EVersionRecordError& E) {
        const QString Text = QString::fromUtf8(E.what());
        QVERIFY2(Text.startsWith("Versionsinformation fehlerhaft, Block bei Byte "), E.what());
        QVERIFY2(Text.contains(fragment), E.what());
    }
}

void TstVInfo::failedLoadKeepsRecord() {
    TVersionInfo Info;
    Laden(Info, Genau(Record({Tabelle("040704E4", {Eintrag("FileVersion", "2.0")})})));
    // Eight zero bytes give a root length of 0. The parse throws before FRecord is assigned, so
    // the earlier record and its 2.0 remain.
    QVERIFY_THROWS_EXCEPTION(EVersionRecordError, Laden(Info, Genau(QByteArray(8, '\0'))));
    QCOMPARE(Q(Info.GetFileVersion()), QStringLiteral("2.0"));
}

void TstVInfo::moduleWithoutRecord() {
    TVersionInfo Info;
    // A default TModuleResources has a null record pointer, so VersionResource returns no data.
    // LoadFromModule then throws before it touches the record the constructor read.
    const TModuleResources Leer;
    QVERIFY_THROWS_EXCEPTION(EResNotFound, Info.LoadFromModule(&Leer));
    QCOMPARE(Q(Info.GetFileVersion()), QStringLiteral(OEE_PROJECT_VERSION));
}

void TstVInfo::moduleInitialisation() {
    // Holds only if no earlier test in this executable called VInfoInitialisieren.
    QVERIFY(!VersionInfo);
    VInfoInitialisieren();
    QVERIFY(VersionInfo);
    QCOMPARE(Q(VersionInfo->GetFileVersion()), QStringLiteral(OEE_PROJECT_VERSION));
    VInfoFinalisieren();
    QVERIFY(!VersionInfo);
}

QTEST_GUILESS_MAIN(TstVInfo)
#include "tst_vinfo.moc"

/*
 * Parses a version resource rooted at VS_VERSION_INFO from a byte buffer into a TVersionRecord.
 * Any malformed input throws EVersionRecordError with the offset of the bad block. TLeser first
 * reads the whole tree, checking every header, length, key and nesting depth, into TBlock values
 * that hold only offsets. ParseVersionRecord then reads the root's fixed part with FesteInfo, each
 * table under StringFileInfo with Tabelle, and Translation under VarFileInfo with Uebersetzungen.
 * Values are read back through the same TLeser, so the buffer must outlive the whole parse.
 */
#include "version/VersionRecord.h"

#include <algorithm>

namespace {

constexpr std::size_t KopfLaenge = 6; // wLength, wValueLength, wType
// The fixed part must be exactly this long; the root may otherwise only have no value at all.
constexpr std::size_t FesteInfoLaenge = 52;
constexpr uint32_t FesteInfoSignatur = 0xFEEF04BD;
// Root, StringFileInfo, string table, entry: nothing legitimate lies deeper,
// and the limit bounds the recursion on hostile input.
constexpr int MaxTiefe = 4;

[[noreturn]] void Fehler(std::size_t Stelle, const std::string& Text) {
    throw EVersionRecordError("Versionsinformation fehlerhaft, Block bei Byte " +
                              std::to_string(Stelle) + ": " + Text + ".");
}

// Offsets are relative to the start of the record, which the format aligns
// to 32 bits; children and values start at the next multiple of four.
std::size_t Ausrichten(std::size_t Stelle) {
    // Rounds up to a multiple of four: 13 becomes 16, and 16 stays 16.
    return (Stelle + 3) & ~std::size_t{3};
}

void AnhaengenUtf8(std::string& Text, uint32_t Zeichen) {
    // Encodes one code point in one to four bytes; é, 0xE9, becomes 0xC3 0xA9.
    if (Zeichen < 0x80) {
        Text += static_cast<char>(Zeichen);
    } else if (Zeichen < 0x800) {
        Text += static_cast<char>(0xC0 | Zeichen >> 6);
        Text += static_cast<char>(0x80 | (Zeichen & 0x3F));
    } else if (Zeichen < 0x10000) {
        Text += static_cast<char>(0xE0 | Zeichen >> 12);
        Text += static_cast<char>(0x80 | (Zeichen >> 6 & 0x3F));
        Text += static_cast<char>(0x80 | (Zeichen & 0x3F));
    } else {
        Text += static_cast<char>(0xF0 | Zeichen >> 18);
        Text += static_cast<char>(0x80 | (Zeichen >> 12 & 0x3F));
        Text += static_cast<char>(0x80 | (Zeichen >> 6 & 0x3F));
        Text += static_cast<char>(0x80 | (Zeichen & 0x3F));
    }
}

// One block with its header checked and its parts located; Ende excludes the
// padding that may follow it.
struct TBlock {
    std::size_t Anfang = 0;
    // Anfang plus wLength from the header; every child must end by it.
    std::size_t Ende = 0;
    uint16_t Typ = 0; // 1: the value is text, counted in UTF-16 units; 0: bytes
    std::string Schluessel;
    // Just past the key's NUL, aligned, and clamped to Ende so that an empty value at a block's
    // end stays in range.
    std::size_t WertAnfang = 0;
    std::size_t WertLaenge = 0; // in bytes
    // Filled recursively by TLeser::Block, where MaxTiefe caps how deep this nests.
    std::vector<TBlock> Kinder;
};

class TLeser {
public:
    // Keeps only the pointer and size; the data must outlive the reader and every TBlock read with
    // it.
    TLeser(const unsigned char* Daten, std::size_t Groesse) : FDaten(Daten), FGroesse(Groesse) {}

    // The root may span the whole buffer and counts as depth 1.
    TBlock Wurzel() const { return Block(0, FGroesse, 1); }

    // Little-endian, byte by byte: the buffer need not be aligned in memory.
    uint16_t Wort(std::size_t Stelle) const {
        return static_cast<uint16_t>(FDaten[Stelle] | FDaten[Stelle + 1] << 8);
    }
    uint32_t DWort(std::size_t Stelle) const {
        return Wort(Stelle) | static_cast<uint32_t>(Wort(Stelle + 2)) << 16;
    }

    // UTF-16 text in [Anfang, Ende), up to its first NUL.
    std::string Text(std::size_t Anfang, std::size_t Ende, std::size_t BlockAnfang) const {
        std::string Ergebnis;
        // The test is written as Ende - Stelle >= 2 because Stelle never passes Ende, so the
        // subtraction cannot wrap. An odd trailing byte is ignored.
        for (std::size_t Stelle = Anfang; Ende - Stelle >= 2; Stelle += 2) {
            uint32_t Zeichen = Wort(Stelle);
            if (Zeichen == 0)
                break;
            if (Zeichen >= 0xDC00 && Zeichen <= 0xDFFF)
                Fehler(BlockAnfang, "Text enthält ein einzelnes UTF-16-Ersatzzeichen");
            // A high surrogate needs a low one in the next unit; 0xD83D then 0xDE00 gives 0x10000
            // + (0x3D << 10) + 0x200 = 0x1F600.
            if (Zeichen >= 0xD800 && Zeichen <= 0xDBFF) {
                const uint32_t Zweites = Ende - Stelle >= 4 ? Wort(Stelle + 2) : 0;
                if (Zweites < 0xDC00 || Zweites > 0xDFFF)
                    Fehler(BlockAnfang, "Text enthält ein einzelnes UTF-16-Ersatzzeichen");
                Zeichen = 0x10000 + ((Zeichen - 0xD800) << 10) + (Zweites - 0xDC00);
                Stelle += 2;
            }
            AnhaengenUtf8(Ergebnis, Zeichen);
        }
        return Ergebnis;
    }

private:
    // Reads the block at Anfang, which must end by ElternEnde, and its children.
    TBlock Block(std::size_t Anfang, std::size_t ElternEnde, int Tiefe) const {
        // Depth 1 is the root, so a fifth level of nesting is rejected.
        if (Tiefe > MaxTiefe)
            Fehler(Anfang,
                   "Blöcke sind tiefer als " + std::to_string(MaxTiefe) + " Ebenen verschachtelt");
        // Checked before the first read, so the six header bytes lie inside the parent.
        if (ElternEnde - Anfang < KopfLaenge)
            Fehler(Anfang, "nur " + std::to_string(ElternEnde - Anfang) +
                               " Bytes übrig, der Blockkopf braucht 6");
        TBlock B;
        B.Anfang = Anfang;
        const std::size_t Laenge = Wort(Anfang);
        // Eight bytes are the header plus the key's two-byte terminator, which the key loop first
        // reads at Anfang + 6.
        if (Laenge < KopfLaenge + 2)
            Fehler(Anfang, "Blocklänge " + std::to_string(Laenge) +
                               " ist kleiner als Blockkopf und Schlüsselende");
        if (Laenge > ElternEnde - Anfang)
            Fehler(Anfang, "Blocklänge " + std::to_string(Laenge) + " reicht über " +
                               (Tiefe == 1 ? "das Ende der Daten" : "den umgebenden Block") +
                               " hinaus");
        B.Ende = Anfang + Laenge;
        B.Typ = Wort(Anfang + 4);
        if (B.Typ > 1)
            Fehler(Anfang, "unbekannter Werttyp " + std::to_string(B.Typ));

        std::size_t Stelle = Anfang + KopfLaenge;
        // Each nonzero unit must leave four bytes before the block end, so the next read stays
        // inside the block. A key without a NUL thus ends in an error instead of reading past
        // Ende.
        for (; Wort(Stelle) != 0; Stelle += 2) {
            if (B.Ende - Stelle < 4)
                Fehler(Anfang, "Schlüssel ist nicht innerhalb des Blocks abgeschlossen");
        }
        B.Schluessel = Text(Anfang + KopfLaenge, Stelle, Anfang);

        const std::size_t Einheiten = Wort(Anfang + 2);
        // wValueLength counts UTF-16 units for text and bytes otherwise, so 5 text units are 10
        // bytes.
        B.WertLaenge = B.Typ == 1 ? 2 * Einheiten : Einheiten;
        // Clamping keeps WertAnfang inside the block when alignment padding would carry it past
        // Ende.
        B.WertAnfang = std::min(Ausrichten(Stelle + 2), B.Ende);
        if (B.WertLaenge > B.Ende - B.WertAnfang)
            Fehler(Anfang, "Wert von \"" + B.Schluessel + "\" (" + std::to_string(B.WertLaenge) +
                               " Bytes) reicht über das Blockende hinaus");

        // Each child is at least eight bytes long, so the loop ends.
        for (std::size_t Kind = Ausrichten(B.WertAnfang + B.WertLaenge); Kind < B.Ende;) {
            B.Kinder.push_back(Block(Kind, B.Ende, Tiefe + 1));
            Kind = Ausrichten(B.Kinder.back().Ende);
        }
        return B;
    }

    const unsigned char* FDaten;
    std::size_t FGroesse;
};

TFixedFileInfo FesteInfo(const TLeser& Leser, const TBlock& Wurzel) {
    const std::size_t S = Wurzel.WertAnfang;
    // Only reached when the value is 52 bytes long, so every read up to S + 51 stays inside it.
    if (Leser.DWort(S) != FesteInfoSignatur)
        Fehler(Wurzel.Anfang, "feste Dateiinformation ohne Signatur 0xFEEF04BD");
    TFixedFileInfo F;
    F.FileVersionMS = Leser.DWort(S + 8);
    F.FileVersionLS = Leser.DWort(S + 12);
    F.ProductVersionMS = Leser.DWort(S + 16);
    F.ProductVersionLS = Leser.DWort(S + 20);
    F.FileFlagsMask = Leser.DWort(S + 24);
    F.FileFlags = Leser.DWort(S + 28);
    F.FileOS = Leser.DWort(S + 32);
    F.FileType = Leser.DWort(S + 36);
    F.FileSubtype = Leser.DWort(S + 40);
    F.FileDateMS = Leser.DWort(S + 44);
    F.FileDateLS = Leser.DWort(S + 48);
    return F;
}

TStringTable Tabelle(const TLeser& Leser, const TBlock& Block) {
    TStringTable T;
    T.Name = Block.Schluessel;
    for (const TBlock& E : Block.Kinder) {
        // Entries must be text; Block already doubled their unit count into bytes.
        if (E.Typ != 1)
            Fehler(E.Anfang, "Eintrag \"" + E.Schluessel + "\" ist kein Text");
        T.Entries.push_back(
            {E.Schluessel, Leser.Text(E.WertAnfang, E.WertAnfang + E.WertLaenge, E.Anfang)});
    }
    return T;
}

void Uebersetzungen(const TLeser& Leser, const TBlock& Block, TVersionRecord& Record) {
    for (const TBlock& Var : Block.Kinder) {
        if (Var.Schluessel != "Translation")
            continue;
        // Each translation is a pair of 16-bit words, so the byte length must divide by four.
        if (Var.WertLaenge % 4 != 0)
            Fehler(Var.Anfang, "Übersetzungsliste hat " + std::to_string(Var.WertLaenge) +
                                   " Bytes, kein Vielfaches von 4");
        for (std::size_t S = Var.WertAnfang; S < Var.WertAnfang + Var.WertLaenge; S += 4)
            Record.Translations.push_back({Leser.Wort(S), Leser.Wort(S + 2)});
    }
}

} // namespace

TVersionRecord ParseVersionRecord(const unsigned char* Data, std::size_t Size) {
    const TLeser Leser(Data, Size);
    const TBlock Wurzel = Leser.Wurzel();
    // The whole tree has already been read and checked, so a malformed buffer fails in Block
    // before this name check.
    if (Wurzel.Schluessel != "VS_VERSION_INFO")
        Fehler(0, "Wurzelblock heißt \"" + Wurzel.Schluessel + "\" statt \"VS_VERSION_INFO\"");

    TVersionRecord Record;
    // A root without a value has no fixed part, and HasFixedFileInfo stays false.
    if (Wurzel.WertLaenge == FesteInfoLaenge) {
        Record.FixedFileInfo = FesteInfo(Leser, Wurzel);
        Record.HasFixedFileInfo = true;
    } else if (Wurzel.WertLaenge != 0) {
        Fehler(0, "feste Dateiinformation hat " + std::to_string(Wurzel.WertLaenge) +
                      " statt 52 Bytes");
    }
    // Blocks of other names are well-formed (checked above) but not ours to read.
    for (const TBlock& Kind : Wurzel.Kinder) {
        if (Kind.Schluessel == "StringFileInfo") {
            for (const TBlock& T : Kind.Kinder)
                Record.StringTables.push_back(Tabelle(Leser, T));
        } else if (Kind.Schluessel == "VarFileInfo") {
            Uebersetzungen(Leser, Kind, Record);
        }
    }
    return Record;
}

#include "oeefile/OeeDatei.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Any entries, taken from raw bytes: the writer must refuse them or give a
// content that reads back to the same entries.
void SchreibenPruefen(const uint8_t* Data, std::size_t Size) {
    TOeeEintraege Eintraege;
    int32_t* Zahlen[] = {&Eintraege.Auftragszeit,        &Eintraege.Unterbrechungszeit,
                         &Eintraege.Ruestzeit,           &Eintraege.Stoerzeit,
                         &Eintraege.GezaehlteMenge,      &Eintraege.AusschussVorSensor,
                         &Eintraege.AusschussNachSensor, &Eintraege.Liefermenge,
                         &Eintraege.Maschinentakt,       &Eintraege.Standardtakt};
    constexpr std::size_t Bedarf = 2 * sizeof(double) + 10 * sizeof(int32_t);
    if (Size < Bedarf)
        return;
    std::memcpy(&Eintraege.Startzeitpunkt, Data, sizeof(double));
    std::memcpy(&Eintraege.Endezeitpunkt, Data + sizeof(double), sizeof(double));
    const uint8_t* Rest = Data + 2 * sizeof(double);
    for (int32_t* Zahl : Zahlen) {
        std::memcpy(Zahl, Rest, sizeof(int32_t));
        Rest += sizeof(int32_t);
    }
    QString Problem;
    const QByteArray Inhalt = OeeDatei::GepruefteDaten(Eintraege, {}, Problem);
    if (Problem.isEmpty() == Inhalt.isEmpty())
        std::abort();
    if (!Problem.isEmpty())
        return;
    const TOeeGelesen Wieder = OeeDatei::AusDaten(Inhalt, QStringLiteral("fuzz.oee"));
    if (!Wieder.Gelungen() || Wieder.Eintraege != Eintraege)
        std::abort();
}

} // namespace

// Any input must give either entries or a message, never both and never
// neither; accepted entries and properties must come back unchanged through
// writing and reading again. The same bytes as raw entries must be refused by the writer
// or read back identical. A crash, an out-of-bounds read, undefined
// behaviour or an exception is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    const QByteArray Inhalt(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const QString Pfad = QStringLiteral("fuzz.oee");
    SchreibenPruefen(Data, Size);
    const TOeeGelesen Gelesen = OeeDatei::AusDaten(Inhalt, Pfad);
    if (!Gelesen.Gelungen()) {
        if (!Gelesen.Fehler.contains(Pfad))
            std::abort();
        return 0;
    }
    QString Problem;
    const TOeeGelesen Wieder = OeeDatei::AusDaten(
        OeeDatei::GepruefteDaten(Gelesen.Eintraege, Gelesen.Eigenschaften, Problem), Pfad);
    if (!Problem.isEmpty() || !Wieder.Gelungen() || Wieder.Eintraege != Gelesen.Eintraege ||
        Wieder.Eigenschaften != Gelesen.Eigenschaften)
        std::abort();
    return 0;
}

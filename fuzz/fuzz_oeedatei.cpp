#include "app/OeeDatei.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any input must give either entries or a message, never both and never
// neither; accepted entries must come back unchanged through writing and
// reading again. A crash, an out-of-bounds read, undefined behaviour or an
// exception is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    const QByteArray Inhalt(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const QString Pfad = QStringLiteral("fuzz.oee");
    const TOeeGelesen Gelesen = OeeDatei::AusDaten(Inhalt, Pfad);
    if (!Gelesen.Gelungen()) {
        if (!Gelesen.Fehler.contains(Pfad))
            std::abort();
        return 0;
    }
    const TOeeGelesen Wieder = OeeDatei::AusDaten(OeeDatei::Daten(Gelesen.Eintraege), Pfad);
    if (!Wieder.Gelungen() || Wieder.Eintraege != Gelesen.Eintraege)
        std::abort();
    return 0;
}

/*
 * Creates a baseline either from the figures shown at a noted moment or from an .oee file that is
 * read and evaluated on its own.
 */
#include "report/Vergleich.h"

#include "oeefile/OeeDatei.h"

#include <QFileInfo>

TVergleich TVergleich::Gemerkt(const TOEE& Angezeigt, const QDateTime& Zeitpunkt) {
    return {Angezeigt,
            QStringLiteral("gemerkt ") + Zeitpunkt.toString(QStringLiteral("dd.MM.yyyy HH:mm"))};
}

QString TVergleich::AusDatei(const QString& Pfad, TVergleich& Vergleich) {
    const TOeeGelesen Gelesen = OeeDatei::Lesen(Pfad);
    if (!Gelesen.Gelungen())
        return Gelesen.Fehler;
    // Vergleich is assigned only at the end, after both reading and Berechne have succeeded, so
    // every early return leaves it untouched.
    TVergleich Neu;
    Gelesen.Eintraege.In(Neu.Figuren);
    // Figures after a failed check would partly be the defaults: no baseline.
    if (const std::int32_t Code = Neu.Figuren.Berechne(); Code > 0)
        return QStringLiteral("„%1“ taugt nicht als Vergleich:\n%2")
            .arg(QFileInfo(Pfad).fileName(), QString::fromStdString(TOEE::FehlerText(Code)));
    Neu.Herkunft = QFileInfo(Pfad).fileName();
    Vergleich = std::move(Neu);
    return QString();
}

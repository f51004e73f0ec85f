#include "report/FeldFiguren.h"

#include "calc/OEEUnit.h"
#include "platform/NumberTexts.h"

namespace {

TFeldFigur Zeit(const char* Name, double TOEE::*Figur) {
    return {Name, TFeldArt::Zeit, Figur, nullptr};
}
TFeldFigur Takt(const char* Name, double TOEE::*Figur) {
    return {Name, TFeldArt::Takt, Figur, nullptr};
}
TFeldFigur Faktor(const char* Name, double TOEE::*Figur) {
    return {Name, TFeldArt::Faktor, Figur, nullptr};
}
TFeldFigur Menge(const char* Name, std::int32_t TOEE::*Figur) {
    return {Name, TFeldArt::Menge, nullptr, Figur};
}

} // namespace

const std::array<TFeldFigur, 31> FeldFiguren = {
    Zeit("AuftragZtEdit", &TOEE::Auftragszeit),
    Zeit("UnterbZtEdit", &TOEE::Unterbrechungszeit),
    Zeit("RueZtEdit", &TOEE::Ruestzeit),
    Zeit("StoerZtEdit", &TOEE::Stoerzeit),
    Menge("GezMngEdit", &TOEE::GezaehlteMenge),
    Menge("AusNachSensorEdit", &TOEE::AusschussNachSensor),
    Menge("AusVorSensoEdit", &TOEE::AusschussVorSensor),
    Menge("LieferMngEdit", &TOEE::Liefermenge),
    Takt("MaschTaktEdit", &TOEE::Maschinentakt),
    Takt("StandTaktEdit", &TOEE::Standardtakt),
    Menge("AusGesMngEdit", &TOEE::Ausschussmenge),
    Zeit("AusVerlZtEdit", &TOEE::Ausschusszeit),
    Zeit("BetrZtEdit", &TOEE::Betriebszeit),
    Takt("DurchTaktEdit", &TOEE::Durchschnittstakt),
    Takt("EffektivTaktEdit", &TOEE::Effektivtakt),
    Takt("MaximalTaktEdit", &TOEE::Maximaltakt),
    Takt("SollTaktEdit", &TOEE::Solltakt),
    Zeit("NiProdZtEdit", &TOEE::Nichtproduktionszeit),
    Menge("GesamtMngEdit", &TOEE::Gesamtmenge),
    Zeit("GeschVerlZtEdit", &TOEE::Geschwindigkeitsverlustzeit),
    Menge("GutMngEdit", &TOEE::Gutstueckmenge),
    Zeit("GutMngZtEdit", &TOEE::Gutmengenzeit),
    Zeit("KalZtEdit", &TOEE::Kalenderzeit),
    Zeit("LeistVerlZtEdit", &TOEE::Leistungsverlustzeit),
    Zeit("NutzZtEdit", &TOEE::Nutzungszeit),
    Zeit("ProdZtEdit", &TOEE::Produktionszeit),
    Zeit("StockVerlZtEdit", &TOEE::Stockungsverlustzeit),
    Faktor("VerFaktorEdit", &TOEE::Verfuegbarkeitsfaktor),
    Faktor("LeistFaktorEdit", &TOEE::Leistungsfaktor),
    Faktor("QualiFaktorEdit", &TOEE::Qualitaetsfaktor),
    Faktor("OEEEdit", &TOEE::Gesamtanlageneffektivitaet),
};

const TFeldFigur* FeldFigurNamens(const QString& Name) {
    for (const TFeldFigur& Figur : FeldFiguren)
        if (Name == QLatin1String(Figur.Name))
            return &Figur;
    return nullptr;
}

QString TFeldFigur::Text(const TOEE& Figuren) const {
    switch (Art) {
    case TFeldArt::Menge:
        return IntToStr(Figuren.*Anzahl);
    case TFeldArt::Faktor:
        return FormatFactor(Figuren.*Zahl);
    case TFeldArt::Zeit:
    case TFeldArt::Takt:
        break;
    }
    return RoundedToStr(Figuren.*Zahl);
}

QString TFeldFigur::Einheit() const {
    switch (Art) {
    case TFeldArt::Zeit:
        return QStringLiteral("min");
    case TFeldArt::Menge:
        return QStringLiteral("Stück");
    case TFeldArt::Takt:
        return QStringLiteral("Stück/min");
    case TFeldArt::Faktor:
        break;
    }
    return QString();
}

QString TFeldFigur::Aenderung(const TOEE& Neu, const TOEE& Alt) const {
    switch (Art) {
    case TFeldArt::Menge:
        return FormatIntChange(Neu.*Anzahl, Alt.*Anzahl);
    case TFeldArt::Faktor:
        return FormatPpChange(Neu.*Zahl, Alt.*Zahl);
    case TFeldArt::Zeit:
    case TFeldArt::Takt:
        break;
    }
    return FormatWholeChange(Neu.*Zahl, Alt.*Zahl);
}

QString TFeldFigur::VergleichHinweis(const TOEE& Neu, const TOEE& Alt) const {
    const QString Mit = Art == TFeldArt::Faktor ? QString() : QLatin1Char(' ') + Einheit();
    return QStringLiteral("Vergleich: ") + Text(Alt) + Mit + QStringLiteral(" (") +
           Aenderung(Neu, Alt) + Mit + QLatin1Char(')');
}

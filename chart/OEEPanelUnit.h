#pragma once

#include "chart/BalkenKetteUnit.h"
#include "chart/RingUnit.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class QLabel;
class QResizeEvent;

// The thirteen cascade times of one evaluation, in minutes, as the panel's
// properties of the same names hold them.
struct TKaskade {
    double Kalender = 0.0;
    double Auftrag = 0.0;
    double PlanNichtProd = 0.0;
    double Betrieb = 0.0;
    double Unterbrechungen = 0.0;
    double Produktion = 0.0;
    double Stoerungen = 0.0;
    double Ruesten = 0.0;
    double Nutzen = 0.0;
    double Stockungen = 0.0;
    double Geschwindigkeit = 0.0;
    double Gutmenge = 0.0;
    double Qualitaet = 0.0;
};

// Called with the ring that was clicked.
using TRingeClick = std::function<void(TRing* Ring)>;

// The OEE chart: seven bar chains (the time cascade on one common scale)
// above four ring gauges (VF, LF, QF, OEE), built from thirteen cascade
// times. With AutoAktualisierung on, every real change of a figure or a
// centre text rebuilds the chains' and rings' contents and repaints.
class TOEEPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double Kalender READ Kalender WRITE SetKalender)
    Q_PROPERTY(double Auftrag READ Auftrag WRITE SetAuftrag)
    Q_PROPERTY(double PlanNichtProd READ PlanNichtProd WRITE SetPlanNichtProd)
    Q_PROPERTY(double Betrieb READ Betrieb WRITE SetBetrieb)
    Q_PROPERTY(double Unterbrechungen READ Unterbrechungen WRITE SetUnterbrechungen)
    Q_PROPERTY(double Produktion READ Produktion WRITE SetProduktion)
    Q_PROPERTY(double Stoerungen READ Stoerungen WRITE SetStoerungen)
    Q_PROPERTY(double Ruesten READ Ruesten WRITE SetRuesten)
    Q_PROPERTY(double Nutzen READ Nutzen WRITE SetNutzen)
    Q_PROPERTY(double Stockungen READ Stockungen WRITE SetStockungen)
    Q_PROPERTY(double Geschwindigkeit READ Geschwindigkeit WRITE SetGeschwindigkeit)
    Q_PROPERTY(double Gutmenge READ Gutmenge WRITE SetGutmenge)
    Q_PROPERTY(double Qualitaet READ Qualitaet WRITE SetQualitaet)
    Q_PROPERTY(bool AutoAktualisierung READ AutoAktualisierung WRITE SetAutoAktualisierung)
    Q_PROPERTY(QString MitteVF READ MitteVF WRITE SetMitteVF)
    Q_PROPERTY(QString MitteLF READ MitteLF WRITE SetMitteLF)
    Q_PROPERTY(QString MitteQF READ MitteQF WRITE SetMitteQF)
    Q_PROPERTY(QString MitteOEE READ MitteOEE WRITE SetMitteOEE)

public:
    // Starts with the owner's size (0 × 0 without one).
    explicit TOEEPanel(QWidget* AOwner = nullptr);
    ~TOEEPanel() override;

    double Kalender() const { return FKalender; }
    double Auftrag() const { return FAuftrag; }
    double PlanNichtProd() const { return FPlanNichtProd; }
    double Betrieb() const { return FBetrieb; }
    double Unterbrechungen() const { return FUnterbrechungen; }
    double Produktion() const { return FProduktion; }
    double Stoerungen() const { return FStoerungen; }
    double Ruesten() const { return FRuesten; }
    double Nutzen() const { return FNutzen; }
    double Stockungen() const { return FStockungen; }
    double Geschwindigkeit() const { return FGeschwindigkeit; }
    double Gutmenge() const { return FGutmenge; }
    double Qualitaet() const { return FQualitaet; }
    void SetKalender(double Wert) { FigurSetzen(FKalender, Wert); }
    void SetAuftrag(double Wert) { FigurSetzen(FAuftrag, Wert); }
    void SetPlanNichtProd(double Wert) { FigurSetzen(FPlanNichtProd, Wert); }
    void SetBetrieb(double Wert) { FigurSetzen(FBetrieb, Wert); }
    void SetUnterbrechungen(double Wert) { FigurSetzen(FUnterbrechungen, Wert); }
    void SetProduktion(double Wert) { FigurSetzen(FProduktion, Wert); }
    void SetStoerungen(double Wert) { FigurSetzen(FStoerungen, Wert); }
    void SetRuesten(double Wert) { FigurSetzen(FRuesten, Wert); }
    void SetNutzen(double Wert) { FigurSetzen(FNutzen, Wert); }
    void SetStockungen(double Wert) { FigurSetzen(FStockungen, Wert); }
    void SetGeschwindigkeit(double Wert) { FigurSetzen(FGeschwindigkeit, Wert); }
    void SetGutmenge(double Wert) { FigurSetzen(FGutmenge, Wert); }
    void SetQualitaet(double Wert) { FigurSetzen(FQualitaet, Wert); }

    bool AutoAktualisierung() const { return FAutoAktualisierung; }
    void SetAutoAktualisierung(bool Wert);

    QString MitteVF() const { return FMitteVF; }
    QString MitteLF() const { return FMitteLF; }
    QString MitteQF() const { return FMitteQF; }
    QString MitteOEE() const { return FMitteOEE; }
    void SetMitteVF(const QString& Wert) { TextSetzen(FMitteVF, Wert); }
    void SetMitteLF(const QString& Wert) { TextSetzen(FMitteLF, Wert); }
    void SetMitteQF(const QString& Wert) { TextSetzen(FMitteQF, Wert); }
    void SetMitteOEE(const QString& Wert) { TextSetzen(FMitteOEE, Wert); }

    // Called with the clicked ring. Assigning a handler changes the cursor
    // over the rings only at the next layout.
    const TRingeClick& OnRingeClick() const { return FOnRingeClick; }
    void SetOnRingeClick(TRingeClick Handler) { FOnRingeClick = std::move(Handler); }
    // Called with the clicked TBalken as Sender and its 0-based number in
    // its chain; the cursor over the chains follows at the next layout.
    const TBalkenClick& OnBalkenClick() const { return FOnBalkenClick; }
    void SetOnBalkenClick(TBalkenClick Handler) { FOnBalkenClick = std::move(Handler); }

    // Rebuilds every chain's bars and every ring's figures from the current
    // figures and centre texts; neither lays out nor repaints.
    void Aktualisieren();

    QWidget* BalkenPanel() const { return FBalkenPanel; }
    QWidget* MittePanel() const { return FMittePanel; }
    QWidget* RingPanel() const { return FRingPanel; }

    static constexpr int KettenAnzahl = 7;
    // Chains from top (calendar time) to bottom (losses), 0-based.
    TBalkenKette* Kette(int Nummer) const { return FKetten.at(static_cast<size_t>(Nummer)); }
    TRing* VF() const { return FRinge[0]; }
    TRing* LF() const { return FRinge[1]; }
    TRing* QF() const { return FRinge[2]; }
    TRing* OEE() const { return FRinge[3]; }

    // Sum of the five losses as the loss bracket shows it.
    double Verlustsumme() const;

    // The current figures as one record, and all of them at once: each
    // assigned as its own property would be, in the order the main window
    // assigns them.
    TKaskade Figuren() const;
    void SetFiguren(const TKaskade& Neu);

    // A baseline to compare with: every chain marks where the baseline's
    // bars end and every ring where its sector would end, and the rings'
    // hints and descriptions name its percentage and the change. Setting or
    // dropping it refreshes and repaints like a changed figure; without one
    // the chart is drawn exactly as before.
    bool HatVergleich() const { return FHatVergleich; }
    const TKaskade& Vergleich() const { return FVergleich; }
    void SetVergleich(const TKaskade& Figuren);
    void VergleichAufheben();
    // A line above the chains saying what the baseline is; hidden while
    // empty.
    QString VergleichZeile() const;
    void SetVergleichZeile(const QString& Text);

signals:
    // After every Aktualisieren.
    void Aktualisiert();

protected:
    void resizeEvent(QResizeEvent* Ereignis) override;

private:
    void FigurSetzen(double& Feld, double Wert);
    void TextSetzen(QString& Feld, const QString& Wert);
    void Auffrischen();
    void KettenFuellen();
    void RingeSetzen();
    void Anordnen();
    void KettenAnordnen();
    void RingeAnordnen();
    void ZeileAnordnen();
    void BalkenGeklickt(TBalkenKette* Kette, int32_t BalkenNummer);
    void RingGeklickt(TRing* Ring);
    // Caption, percentage as drawn and the world-class reference.
    void RingHinweisSetzen(size_t Nummer);

    QWidget* FBalkenPanel = nullptr;
    QWidget* FMittePanel = nullptr;
    QWidget* FRingPanel = nullptr;
    std::array<TBalkenKette*, KettenAnzahl> FKetten{};
    std::array<TRing*, 4> FRinge{};

    bool FAutoAktualisierung = false;
    double FKalender = 0.0;
    double FAuftrag = 0.0;
    double FPlanNichtProd = 0.0;
    double FBetrieb = 0.0;
    double FUnterbrechungen = 0.0;
    double FProduktion = 0.0;
    double FStoerungen = 0.0;
    double FRuesten = 0.0;
    double FNutzen = 0.0;
    double FStockungen = 0.0;
    double FGeschwindigkeit = 0.0;
    double FGutmenge = 0.0;
    double FQualitaet = 0.0;
    QString FMitteVF;
    QString FMitteLF;
    QString FMitteQF;
    QString FMitteOEE;
    TRingeClick FOnRingeClick;
    TBalkenClick FOnBalkenClick;
    bool FHatVergleich = false;
    TKaskade FVergleich;
    QLabel* FVergleichZeile = nullptr;
};

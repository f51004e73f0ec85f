/*
 * Builds and lays out the OEE chart. Three stacked child panels hold seven bar chains, a thin
 * middle strip and four rings; the first Aktualisieren creates the chains and rings. The thirteen
 * figures live in the panel's fields, and Figuren collects them into a TKaskade. From that record
 * the Stufen table fills the chains level by level, and RingFiguren gives each ring its Value and
 * MaxValue. While AutoAktualisierung is on, setters refresh through Auffrischen, which rebuilds
 * the contents and emits Aktualisiert; only resizeEvent runs Anordnen, which places the panels,
 * chains, rings and baseline line.
 */
#include "chart/OEEPanelUnit.h"

#include "platform/Application.h"
#include "platform/NumberTexts.h"
#include "platform/Property.h"
#include "platform/StatischerText.h"
#include "platform/Truncate.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// Nearest whole number, halves to the even neighbour (47.5 → 48,
// 166.5 → 166), clamped like every pixel coordinate.
int Runde(double Wert) {
    return TruncToCoord(std::nearbyint(Wert));
}

// A plain child panel without bevel.
QWidget* NeuesPanel(QWidget* Eltern, const char* Name) {
    auto* Panel = new QWidget(Eltern);
    Panel->setObjectName(QString::fromLatin1(Name));
    return Panel;
}

// Negative sizes, as from a panel narrower than the chains' margins, become 0 instead of an
// invalid geometry.
void Platzieren(QWidget* Control, int Links, int Oben, int Breite, int Hoehe) {
    Control->setGeometry(Links, Oben, std::max(0, Breite), std::max(0, Hoehe));
}

// Keeps the panel from repainting while its children move.
class AusrichtungAussetzen {
public:
    // The destructor restores the previous state rather than true, so a section nested inside an
    // already suspended one keeps it suspended.
    explicit AusrichtungAussetzen(QWidget* Panel)
        : FPanel(Panel), FVorher(Panel->updatesEnabled()) {
        FPanel->setUpdatesEnabled(false);
    }
    ~AusrichtungAussetzen() { FPanel->setUpdatesEnabled(FVorher); }
    AusrichtungAussetzen(const AusrichtungAussetzen&) = delete;
    AusrichtungAussetzen& operator=(const AusrichtungAussetzen&) = delete;

private:
    QWidget* FPanel;
    bool FVorher;
};

// One bar of the cascade: the chain it goes in, the TKaskade member it shows, its colour and its
// caption.
struct TStufe {
    size_t Kette;
    double TKaskade::*Figur;
    TColor Farbe;
    const char* Caption;
};

// The cascade, one chain per level; every level's bars add up to the first
// bar above it when the figures are consistent. The last chain, the loss
// bracket, is built apart.
const TStufe Stufen[] = {
    {0, &TKaskade::Kalender, clAqua, "Kalenderzeit"},
    {1, &TKaskade::Auftrag, clAqua, "Auftragszeit"},
    {1, &TKaskade::PlanNichtProd, clWhite, "NichtProd."},
    {2, &TKaskade::Betrieb, clAqua, "Betrieb"},
    {2, &TKaskade::Unterbrechungen, clYellow, "Unterbrechungen"},
    {3, &TKaskade::Produktion, clLime, "Produktion"},
    {3, &TKaskade::Ruesten, clBlue, "Rüsten"},
    {3, &TKaskade::Stoerungen, clRed, "Störung"},
    {4, &TKaskade::Nutzen, clLime, "Nutzung"},
    {4, &TKaskade::Geschwindigkeit, clBlue, "Geschwindigkeit"},
    {4, &TKaskade::Stockungen, clRed, "Stockung"},
    {5, &TKaskade::Gutmenge, clLime, "Gutmenge"},
    {5, &TKaskade::Qualitaet, clBlue, "Qualität"},
};

// The five losses between Betrieb and Gutmenge: with the constructor's figures 10 + 50 + 30 + 60 +
// 120 = 270, and 784 − 270 = 514 = Gutmenge.
double Verluste(const TKaskade& K) {
    return K.Qualitaet + K.Stockungen + K.Geschwindigkeit + K.Stoerungen + K.Ruesten;
}

// Where each chain's bars end, in the order they are laid end to end.
std::array<double, TOEEPanel::KettenAnzahl> KettenEnden(const TKaskade& K) {
    // Zero-initialised, so each chain's sum starts at 0; with the constructor's figures chain 3
    // ends at 604 + 120 + 60 = 784.
    std::array<double, TOEEPanel::KettenAnzahl> Enden{};
    for (const TStufe& Stufe : Stufen)
        Enden[Stufe.Kette] = Enden[Stufe.Kette] + K.*Stufe.Figur;
    // The loss chain ends after its spacer and bracket; with consistent figures this is Betrieb,
    // e.g. 514 + 270 = 784.
    Enden[TOEEPanel::KettenAnzahl - 1] = K.Gutmenge + Verluste(K);
    return Enden;
}

// Value and MaxValue of the four rings, VF, LF, QF and OEE.
struct TRingFigur {
    double TKaskade::*MaxValue;
    double TKaskade::*Value;
    const char* Caption;
};

// VF pairs Produktion with Betrieb, LF Nutzen with Produktion, QF Gutmenge with Nutzen, and OEE
// Gutmenge with Betrieb; the first three ratios multiply to the fourth, as Produktion and Nutzen
// cancel.
const TRingFigur RingFiguren[] = {
    {&TKaskade::Betrieb, &TKaskade::Produktion, "Verfügbarkeit"},
    {&TKaskade::Produktion, &TKaskade::Nutzen, "Geschwindigkeit"},
    {&TKaskade::Nutzen, &TKaskade::Gutmenge, "Qualität"},
    {&TKaskade::Betrieb, &TKaskade::Gutmenge, "OEE"},
};

} // namespace

TOEEPanel::TOEEPanel(QWidget* AOwner) : QWidget(AOwner) {
    if (AOwner)
        setGeometry(0, 0, AOwner->width(), AOwner->height());
    else
        setGeometry(0, 0, 0, 0);
    const int W = width();
    const int H = height();
    FMittePanel = NeuesPanel(this, "MittePanel");
    // The 3-pixel strip is centred, and the bar and ring panels each take its top as height: H =
    // 600 puts the strip at y 298, the bars at 0 to 298 and the rings from 301 with height 298,
    // leaving one row unused.
    Platzieren(FMittePanel, 0, (H - 3) / 2, W, 3);
    FBalkenPanel = NeuesPanel(this, "BalkenPanel");
    Platzieren(FBalkenPanel, 0, 0, W, FMittePanel->y());
    FRingPanel = NeuesPanel(this, "RingPanel");
    Platzieren(FRingPanel, 0, FMittePanel->y() + FMittePanel->height(), W, FMittePanel->y());

    // The default cascade is consistent, with each level being the one above minus its losses.
    FAutoAktualisierung = true;
    FKalender = 1024;
    FPlanNichtProd = 60;
    FAuftrag = FKalender - FPlanNichtProd;
    FUnterbrechungen = 180;
    FBetrieb = FAuftrag - FUnterbrechungen;
    FStoerungen = 60;
    FRuesten = 120;
    FProduktion = FBetrieb - FStoerungen - FRuesten;
    FStockungen = 50;
    FGeschwindigkeit = 30;
    FNutzen = FProduktion - FStockungen - FGeschwindigkeit;
    FQualitaet = 10;
    FGutmenge = FNutzen - FQualitaet;
    // Creates the chains and rings; their layout waits for the first resize.
    Aktualisieren();
}

TOEEPanel::~TOEEPanel() {
    // The chains and rings go with their panels.
    delete FBalkenPanel;
    FBalkenPanel = nullptr;
    // Nulled so that no member keeps pointing at a chain or ring deleted with its panel.
    FKetten.fill(nullptr);
    delete FMittePanel;
    FMittePanel = nullptr;
    delete FRingPanel;
    FRingPanel = nullptr;
    FRinge.fill(nullptr);
}

void TOEEPanel::FigurSetzen(double& Feld, double Wert) {
    // Aendern decides whether the field changed; with AutoAktualisierung off, the new value shows
    // only after the next Aktualisieren or after auto-refresh is switched back on.
    if (Aendern(Feld, Wert) && FAutoAktualisierung)
        Auffrischen();
}

void TOEEPanel::TextSetzen(QString& Feld, const QString& Wert) {
    if (Aendern(Feld, Wert) && FAutoAktualisierung)
        Auffrischen();
}

void TOEEPanel::SetAutoAktualisierung(bool Wert) {
    if (FAutoAktualisierung == Wert)
        return;
    FAutoAktualisierung = Wert;
    // Switching on catches up on changes made while it was off.
    if (Wert)
        Auffrischen();
}

void TOEEPanel::Auffrischen() {
    // Rebuilds contents only; layout and cursors wait for the next resize.
    Aktualisieren();
    update();
}

double TOEEPanel::Verlustsumme() const {
    return Verluste(Figuren());
}

TKaskade TOEEPanel::Figuren() const {
    TKaskade K;
    K.Kalender = FKalender;
    K.Auftrag = FAuftrag;
    K.PlanNichtProd = FPlanNichtProd;
    K.Betrieb = FBetrieb;
    K.Unterbrechungen = FUnterbrechungen;
    K.Produktion = FProduktion;
    K.Stoerungen = FStoerungen;
    K.Ruesten = FRuesten;
    K.Nutzen = FNutzen;
    K.Stockungen = FStockungen;
    K.Geschwindigkeit = FGeschwindigkeit;
    K.Gutmenge = FGutmenge;
    K.Qualitaet = FQualitaet;
    return K;
}

void TOEEPanel::SetFiguren(const TKaskade& Neu) {
    // With AutoAktualisierung on, every setter that changes its field refreshes separately, so one
    // call can rebuild the chart up to thirteen times and emit Aktualisiert each time.
    SetKalender(Neu.Kalender);
    SetPlanNichtProd(Neu.PlanNichtProd);
    SetAuftrag(Neu.Auftrag);
    SetBetrieb(Neu.Betrieb);
    SetUnterbrechungen(Neu.Unterbrechungen);
    SetStoerungen(Neu.Stoerungen);
    SetRuesten(Neu.Ruesten);
    SetProduktion(Neu.Produktion);
    SetNutzen(Neu.Nutzen);
    SetStockungen(Neu.Stockungen);
    SetGeschwindigkeit(Neu.Geschwindigkeit);
    SetQualitaet(Neu.Qualitaet);
    SetGutmenge(Neu.Gutmenge);
}

void TOEEPanel::SetVergleich(const TKaskade& Figuren) {
    // Refreshes even when the baseline equals the previous one, as nothing is compared.
    FHatVergleich = true;
    FVergleich = Figuren;
    if (FAutoAktualisierung)
        Auffrischen();
}

void TOEEPanel::VergleichAufheben() {
    if (!FHatVergleich)
        return;
    FHatVergleich = false;
    if (FAutoAktualisierung)
        Auffrischen();
}

QString TOEEPanel::VergleichZeile() const {
    return FVergleichZeile ? FVergleichZeile->text() : QString();
}

void TOEEPanel::SetVergleichZeile(const QString& Text) {
    // The label is created by the first non-empty text; an empty text before then creates no label
    // at all.
    if (!FVergleichZeile) {
        if (Text.isEmpty())
            return;
        FVergleichZeile = new TStatischerText(this);
        FVergleichZeile->setObjectName(QStringLiteral("VergleichZeile"));
    }
    FVergleichZeile->setText(Text);
    FVergleichZeile->setVisible(!Text.isEmpty());
    ZeileAnordnen();
}

void TOEEPanel::resizeEvent(QResizeEvent* Ereignis) {
    QWidget::resizeEvent(Ereignis);
    Geschuetzt([this] { Anordnen(); });
}

void TOEEPanel::Anordnen() {
    // A resize that arrives before the first refresh finds nothing to place.
    if (!FKetten[0] || !FRinge[0])
        return;
    // Updates stay off until Anordnen returns, so children are not painted at intermediate
    // positions.
    AusrichtungAussetzen Aussetzen(this);
    const int W = width();
    const int H = height();
    Platzieren(FMittePanel, 0, (H - 3) / 2, W, 3);
    Platzieren(FBalkenPanel, 0, 0, W, FMittePanel->y());
    Platzieren(FRingPanel, 0, FMittePanel->y() + FMittePanel->height(), W, FMittePanel->y());
    // Controls that others placed on the panel (the window's button) stay on top.
    FBalkenPanel->lower();
    FMittePanel->lower();
    FRingPanel->lower();
    KettenAnordnen();
    RingeAnordnen();
    ZeileAnordnen();
}

// Above the first chain, over its width.
void TOEEPanel::ZeileAnordnen() {
    if (!FVergleichZeile || !FKetten[0])
        return;
    // The line is a child of the panel but takes the chain's coordinates, which are relative to
    // FBalkenPanel; the two agree because FBalkenPanel sits at (0, 0).
    const TBalkenKette* Oberste = FKetten[0];
    const int Hoehe = FVergleichZeile->sizeHint().height();
    // Two pixels above the first chain: a chain at y 40 and a 17-pixel line give y 21.
    Platzieren(FVergleichZeile, Oberste->x(), Oberste->y() - Hoehe - 2, Oberste->width(), Hoehe);
    // Raised above the panels that Anordnen lowered.
    FVergleichZeile->raise();
}

void TOEEPanel::KettenAnordnen() {
    for (int I = 0; I < KettenAnzahl; ++I) {
        TBalkenKette* Kette = FKetten[static_cast<size_t>(I)];
        // Row height is a ninth of the bar panel, rows start at 40 and lie H + H/8 apart: height
        // 298 gives H 33 and a step of 37, so chain 6 covers y 262 to 295.
        const int H = std::max(0, Runde(FBalkenPanel->height() / 9.0));
        Platzieren(Kette, 120, 40 + I * (H + H / 8), FBalkenPanel->width() - 240, H);
    }
    // The cursor reflects whether a bar handler is assigned at the time of layout.
    for (TBalkenKette* Kette : FKetten)
        Kette->setCursor(FOnBalkenClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TOEEPanel::RingeAnordnen() {
    const double WStrich = FRingPanel->width() - 6;
    const double HStrich = FRingPanel->height() - 6;
    int W = Runde(WStrich / 3);
    // Rings are 1.13 times as tall as wide and take a third of the width unless two rows would
    // overflow: for 794 × 292, W 265 and H 299 are too tall, so H becomes 146 and W 129.
    int H = Runde(W * 1.13);
    if (2 * H > HStrich) {
        H = Runde(HStrich * 0.5);
        W = Runde(H / 1.13);
    }
    const int WS = static_cast<int>(WStrich);
    // VF centres on a sixth of the width, QF on five sixths, LF in the middle with OEE below it:
    // with width 794 and W 129 the x positions are 68, 332 and 597.
    Platzieren(VF(), Runde(WStrich / 6 - W * 0.5), 0, W, H);
    Platzieren(LF(), (WS - W) / 2, 0, W, H);
    Platzieren(QF(), WS - Runde(W * 0.5 + WStrich / 6), 0, W, H);
    Platzieren(OEE(), (WS - W) / 2, H, W, H);
    for (TRing* Ring : FRinge)
        Ring->setCursor(FOnRingeClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TOEEPanel::Aktualisieren() {
    // Chains are created on the first call only and reused afterwards.
    for (TBalkenKette*& Kette : FKetten)
        if (!Kette)
            Kette = new TBalkenKette(FBalkenPanel);
    for (TBalkenKette* Kette : FKetten) {
        if (Kette->parentWidget() != FBalkenPanel)
            Kette->setParent(FBalkenPanel);
        // The handler is reassigned on every call with its chain captured, so a click reports
        // which chain it came from.
        Kette->SetOnBalkenClick(
            [this, Kette](QObject*, int32_t BalkenNummer) { BalkenGeklickt(Kette, BalkenNummer); });
        // Bars are rebuilt from scratch, and every chain takes the calendar time as its maximum,
        // so all chains share one scale.
        Kette->BalkenListe().Clear();
        Kette->SetMaxValue(FKalender);
    }
    KettenFuellen();

    static const char* const RingNamen[] = {"VF", "LF", "QF", "OEE"};
    for (size_t I = 0; I < FRinge.size(); ++I) {
        if (!FRinge[I]) {
            FRinge[I] = new TRing(FRingPanel);
            // The hint is made when the pointer arrives, not at every refresh.
            FRinge[I]->SetShowHint(true);
            // The slot index is captured, so the hint is built from whatever ring FRinge holds at
            // that index when the pointer arrives.
            FRinge[I]->SetOnMouseEnter([this, I](QObject*) { RingHinweisSetzen(I); });
        }
        if (FRinge[I]->parentWidget() != FRingPanel)
            FRinge[I]->setParent(FRingPanel);
        FRinge[I]->setObjectName(QString::fromLatin1(RingNamen[I]));
    }
    RingeSetzen();
    // Emitted after both chains and rings are rebuilt; the accessibility melder listens to it.
    emit Aktualisiert();
}

void TOEEPanel::KettenFuellen() {
    const TKaskade K = Figuren();
    // All chains but the last lose their frame, while each of their bars gets a single border
    // below.
    for (size_t I = 0; I + 1 < FKetten.size(); ++I)
        FKetten[I]->SetBorderStyle(bsNone);
    // The Stufen order decides both the chain and the order of bars within it.
    for (const TStufe& Stufe : Stufen)
        FKetten[Stufe.Kette]->AddBalken(K.*Stufe.Figur, Stufe.Farbe,
                                        QString::fromUtf8(Stufe.Caption));
    for (size_t I = 0; I + 1 < FKetten.size(); ++I) {
        TBalkenListe& Liste = FKetten[I]->BalkenListe();
        for (int32_t N = 0; N < Liste.Count(); ++N)
            Liste[N]->SetBorderStyle(bsSingle);
    }

    // The loss bracket: an invisible spacer up to the good-quantity time,
    // then one line over all five losses.
    TBalkenKette* Verlustkette = FKetten[KettenAnzahl - 1];
    const double Summe = Verluste(K);
    Verlustkette->SetBorderStyle(bsNone);
    Verlustkette->SetKindOf(bk_Linie);
    Verlustkette->AddBalken(FGutmenge);
    Verlustkette->BalkenListe().Last()->SetBorderStyle(bsNone);
    Verlustkette->AddBalken(Summe, clBlack, QStringLiteral("Verluste"));
    Verlustkette->BalkenListe().Last()->SetBorderStyle(bsSingle);
    // Shown only when the loss sum is positive or NaN; zero or negative losses hide the bracket.
    Verlustkette->setVisible(Summe > 0 || std::isnan(Summe));

    // Without a baseline every chain drops its mark.
    if (!FHatVergleich) {
        for (TBalkenKette* Kette : FKetten)
            Kette->VergleichAufheben();
        return;
    }
    // Each chain marks where the baseline's bars would end, e.g. 784 for chain 3 if the baseline
    // held the constructor's figures.
    const auto Enden = KettenEnden(FVergleich);
    for (size_t I = 0; I < FKetten.size(); ++I)
        FKetten[I]->SetVergleichEnde(Enden[I]);
}

void TOEEPanel::RingeSetzen() {
    const QString* Mitten[] = {&FMitteVF, &FMitteLF, &FMitteQF, &FMitteOEE};
    for (size_t I = 0; I < FRinge.size(); ++I) {
        TRing* Ring = FRinge[I];
        Ring->SetCaptionCenter(*Mitten[I]);
        // Without a given centre text, the ring is set to make its own.
        Ring->SetAutoCaptionCenter(Ring->CaptionCenter().isEmpty());
        Ring->SetOnRingClick([this, Ring](QObject*) { RingGeklickt(Ring); });
    }
    const TKaskade K = Figuren();
    for (size_t I = 0; I < FRinge.size(); ++I) {
        const TRingFigur& Figur = RingFiguren[I];
        TRing* Ring = FRinge[I];
        Ring->SetMaxValue(K.*Figur.MaxValue);
        Ring->SetValue(K.*Figur.Value);
        Ring->SetCaption(QString::fromUtf8(Figur.Caption));
        if (FHatVergleich)
            Ring->SetVergleich(FVergleich.*Figur.Value, FVergleich.*Figur.MaxValue);
        else
            Ring->VergleichAufheben();
        // A pointer resting on the ring sees the new figure at once.
        if (Ring->underMouse())
            RingHinweisSetzen(I);
    }
}

void TOEEPanel::RingHinweisSetzen(size_t Nummer) {
    // World-class references of VF, LF, QF and OEE, in percent.
    static const double Weltklasse[] = {90.0, 95.0, 99.9, 85.0};
    // at() checks Nummer against the four rings; Weltklasse follows the same order.
    TRing* Ring = FRinge.at(Nummer);
    // The hint takes the form "OEE: centre text (Weltklasse: 85 as formatted)", followed by a CRLF
    // and the comparison text while a baseline exists.
    QString Hinweis = Ring->Caption() + QStringLiteral(": ") + Ring->MittenText() +
                      QStringLiteral(" (Weltklasse: ") + FormatPercent(Weltklasse[Nummer]) +
                      QLatin1Char(')');
    if (Ring->HatVergleich())
        Hinweis += QStringLiteral("\r\n") + Ring->VergleichText();
    Ring->SetHint(Hinweis);
}

void TOEEPanel::BalkenGeklickt(TBalkenKette* Kette, int32_t BalkenNummer) {
    // The bar itself is passed on as sender, and BalkenNummer is its index in the chain's full
    // list.
    if (FOnBalkenClick)
        FOnBalkenClick(Kette->BalkenListe()[BalkenNummer], BalkenNummer);
}

void TOEEPanel::RingGeklickt(TRing* Ring) {
    if (FOnRingeClick)
        FOnRingeClick(Ring);
}

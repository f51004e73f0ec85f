#include "chart/OEEPanelUnit.h"

#include "chart/DiagrammZugang.h"
#include "platform/Application.h"
#include "platform/NumberTexts.h"
#include "platform/Property.h"
#include "platform/Truncate.h"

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

void Platzieren(QWidget* Control, int Links, int Oben, int Breite, int Hoehe) {
    Control->setGeometry(Links, Oben, std::max(0, Breite), std::max(0, Hoehe));
}

// Keeps the panel from repainting while its children move.
class AusrichtungAussetzen {
public:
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

} // namespace

TOEEPanel::TOEEPanel(QWidget* AOwner) : QWidget(AOwner) {
    DiagrammZugangAnmelden();
    if (AOwner)
        setGeometry(0, 0, AOwner->width(), AOwner->height());
    else
        setGeometry(0, 0, 0, 0);
    const int W = width();
    const int H = height();
    FMittePanel = NeuesPanel(this, "MittePanel");
    Platzieren(FMittePanel, 0, (H - 3) / 2, W, 3);
    FBalkenPanel = NeuesPanel(this, "BalkenPanel");
    Platzieren(FBalkenPanel, 0, 0, W, FMittePanel->y());
    FRingPanel = NeuesPanel(this, "RingPanel");
    Platzieren(FRingPanel, 0, FMittePanel->y() + FMittePanel->height(), W, FMittePanel->y());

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
    Aktualisieren();
}

TOEEPanel::~TOEEPanel() {
    // The chains and rings go with their panels.
    delete FBalkenPanel;
    FBalkenPanel = nullptr;
    FKetten.fill(nullptr);
    delete FMittePanel;
    FMittePanel = nullptr;
    delete FRingPanel;
    FRingPanel = nullptr;
    FRinge.fill(nullptr);
}

void TOEEPanel::FigurSetzen(double& Feld, double Wert) {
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
    if (Wert)
        Auffrischen();
}

void TOEEPanel::Auffrischen() {
    Aktualisieren();
    update();
}

double TOEEPanel::Verlustsumme() const {
    return FQualitaet + FStockungen + FGeschwindigkeit + FStoerungen + FRuesten;
}

void TOEEPanel::resizeEvent(QResizeEvent* Ereignis) {
    QWidget::resizeEvent(Ereignis);
    Geschuetzt([this] { Anordnen(); });
}

void TOEEPanel::Anordnen() {
    // A resize that arrives before the first refresh finds nothing to place.
    if (!FKetten[0] || !FRinge[0])
        return;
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
}

void TOEEPanel::KettenAnordnen() {
    for (int I = 0; I < KettenAnzahl; ++I) {
        TBalkenKette* Kette = FKetten[static_cast<size_t>(I)];
        const int H = std::max(0, Runde(FBalkenPanel->height() / 9.0));
        Platzieren(Kette, 120, 40 + I * (H + H / 8), FBalkenPanel->width() - 240, H);
    }
    for (TBalkenKette* Kette : FKetten)
        Kette->setCursor(FOnBalkenClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TOEEPanel::RingeAnordnen() {
    const double WStrich = FRingPanel->width() - 6;
    const double HStrich = FRingPanel->height() - 6;
    int W = Runde(WStrich / 3);
    int H = Runde(W * 1.13);
    if (2 * H > HStrich) {
        H = Runde(HStrich * 0.5);
        W = Runde(H / 1.13);
    }
    const int WS = static_cast<int>(WStrich);
    Platzieren(VF(), Runde(WStrich / 6 - W * 0.5), 0, W, H);
    Platzieren(LF(), (WS - W) / 2, 0, W, H);
    Platzieren(QF(), WS - Runde(W * 0.5 + WStrich / 6), 0, W, H);
    Platzieren(OEE(), (WS - W) / 2, H, W, H);
    for (TRing* Ring : FRinge)
        Ring->setCursor(FOnRingeClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TOEEPanel::Aktualisieren() {
    for (TBalkenKette*& Kette : FKetten)
        if (!Kette)
            Kette = new TBalkenKette(FBalkenPanel);
    for (TBalkenKette* Kette : FKetten) {
        if (Kette->parentWidget() != FBalkenPanel)
            Kette->setParent(FBalkenPanel);
        Kette->SetOnBalkenClick(
            [this, Kette](QObject*, int32_t BalkenNummer) { BalkenGeklickt(Kette, BalkenNummer); });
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
            FRinge[I]->SetOnMouseEnter([this, I](QObject*) { RingHinweisSetzen(I); });
        }
        if (FRinge[I]->parentWidget() != FRingPanel)
            FRinge[I]->setParent(FRingPanel);
        FRinge[I]->setObjectName(QString::fromLatin1(RingNamen[I]));
    }
    RingeSetzen();
    emit Aktualisiert();
}

void TOEEPanel::KettenFuellen() {
    struct Balken {
        size_t Kette;
        double Wert;
        TColor Farbe;
        const char* Caption;
    };
    // The cascade, one chain per level; every level's bars add up to the
    // first bar above it when the figures are consistent.
    const Balken Stufen[] = {
        {0, FKalender, clAqua, "Kalenderzeit"},
        {1, FAuftrag, clAqua, "Auftragszeit"},
        {1, FPlanNichtProd, clWhite, "NichtProd."},
        {2, FBetrieb, clAqua, "Betrieb"},
        {2, FUnterbrechungen, clYellow, "Unterbrechungen"},
        {3, FProduktion, clLime, "Produktion"},
        {3, FRuesten, clBlue, "Rüsten"},
        {3, FStoerungen, clRed, "Störung"},
        {4, FNutzen, clLime, "Nutzung"},
        {4, FGeschwindigkeit, clBlue, "Geschwindigkeit"},
        {4, FStockungen, clRed, "Stockung"},
        {5, FGutmenge, clLime, "Gutmenge"},
        {5, FQualitaet, clBlue, "Qualität"},
    };
    for (size_t I = 0; I + 1 < FKetten.size(); ++I)
        FKetten[I]->SetBorderStyle(bsNone);
    for (const Balken& B : Stufen)
        FKetten[B.Kette]->AddBalken(B.Wert, B.Farbe, QString::fromUtf8(B.Caption));
    for (size_t I = 0; I + 1 < FKetten.size(); ++I) {
        TBalkenListe& Liste = FKetten[I]->BalkenListe();
        for (int32_t N = 0; N < Liste.Count(); ++N)
            Liste[N]->SetBorderStyle(bsSingle);
    }

    // The loss bracket: an invisible spacer up to the good-quantity time,
    // then one line over all five losses.
    TBalkenKette* Verluste = FKetten[KettenAnzahl - 1];
    const double Summe = Verlustsumme();
    Verluste->SetBorderStyle(bsNone);
    Verluste->SetKindOf(bk_Linie);
    Verluste->AddBalken(FGutmenge);
    Verluste->BalkenListe().Last()->SetBorderStyle(bsNone);
    Verluste->AddBalken(Summe, clBlack, QStringLiteral("Verluste"));
    Verluste->BalkenListe().Last()->SetBorderStyle(bsSingle);
    Verluste->setVisible(Summe > 0 || std::isnan(Summe));
}

void TOEEPanel::RingeSetzen() {
    const QString* Mitten[] = {&FMitteVF, &FMitteLF, &FMitteQF, &FMitteOEE};
    for (size_t I = 0; I < FRinge.size(); ++I) {
        TRing* Ring = FRinge[I];
        Ring->SetCaptionCenter(*Mitten[I]);
        Ring->SetAutoCaptionCenter(Ring->CaptionCenter().isEmpty());
        Ring->SetOnRingClick([this, Ring](QObject*) { RingGeklickt(Ring); });
    }
    struct Figuren {
        double MaxValue;
        double Value;
        const char* Caption;
    };
    const Figuren Werte[] = {{FBetrieb, FProduktion, "Verfügbarkeit"},
                             {FProduktion, FNutzen, "Geschwindigkeit"},
                             {FNutzen, FGutmenge, "Qualität"},
                             {FBetrieb, FGutmenge, "OEE"}};
    for (size_t I = 0; I < FRinge.size(); ++I) {
        FRinge[I]->SetMaxValue(Werte[I].MaxValue);
        FRinge[I]->SetValue(Werte[I].Value);
        FRinge[I]->SetCaption(QString::fromUtf8(Werte[I].Caption));
        // A pointer resting on the ring sees the new figure at once.
        if (FRinge[I]->underMouse())
            RingHinweisSetzen(I);
    }
}

void TOEEPanel::RingHinweisSetzen(size_t Nummer) {
    // World-class references of VF, LF, QF and OEE, in percent.
    static const double Weltklasse[] = {90.0, 95.0, 99.9, 85.0};
    TRing* Ring = FRinge.at(Nummer);
    Ring->SetHint(Ring->Caption() + QStringLiteral(": ") + Ring->MittenText() +
                  QStringLiteral(" (Weltklasse: ") + FormatPercent(Weltklasse[Nummer]) +
                  QLatin1Char(')'));
}

void TOEEPanel::BalkenGeklickt(TBalkenKette* Kette, int32_t BalkenNummer) {
    if (FOnBalkenClick)
        FOnBalkenClick(Kette->BalkenListe()[BalkenNummer], BalkenNummer);
}

void TOEEPanel::RingGeklickt(TRing* Ring) {
    if (FOnRingeClick)
        FOnRingeClick(Ring);
}

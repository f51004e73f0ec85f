#include "chart/BalkenKetteUnit.h"

#include "platform/NumberTexts.h"
#include "platform/Property.h"
#include "platform/Truncate.h"
#include "rtl/Errors.h"

#include <algorithm>
#include <string>

namespace {

// Pen for a bar by its border style; returns the pen width so set.
int StiftSetzen(TCanvas& Canvas, TBorderStyle Stil, TColor Farbe) {
    if (Stil == bsSingle) {
        Canvas.Pen.Width = 1;
        Canvas.Pen.Color = clBlack;
        return 1;
    }
    Canvas.Pen.Width = 0;
    Canvas.Pen.Color = Farbe;
    return 0;
}

// Pixel edges are worked out in 64 bits, so that bars of huge but opposite
// lengths still add up where they should; a single offset is kept within
// +-2^60, which leaves room for the sums and differences below.
constexpr std::int64_t KantenGrenze = std::int64_t(1) << 60;

// Pixel offset of a value on a chain of width W: trunc(W * Wert / Max),
// computed only for Max > 0 (otherwise the caller uses 0).
std::int64_t Pixel(int W, double Wert, double Max) {
    return TruncClamped(static_cast<double>(W) * Wert / Max, -KantenGrenze, KantenGrenze);
}

// An edge as it goes to the canvas and into BalkenRect.
std::int32_t Koordinate(std::int64_t Kante) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(Kante, -KoordinatenGrenze, KoordinatenGrenze));
}

// Whether a caption of width Tw fits between X0 and X1 for pen width Pw.
bool PasstHinein(std::int64_t Tw, int Pw, std::int64_t X0, std::int64_t X1) {
    return Tw + 4 * Pw < X1 - X0;
}

int MittigLinks(std::int64_t X0, std::int64_t X1, int Tw) {
    return Koordinate(X0 + ((X1 - X0) - Tw) / 2);
}

// Left and right pixel edge of a bar on a chain of width W; a filled bar
// takes one column more than its pixel length, a baseline ends on its
// marker. The paint and everyone asking where a bar lies use this one rule.
struct TKanten {
    std::int64_t X0 = 0;
    std::int64_t X1 = 0;
};

TKanten Kanten(TKind Art, int W, double Start, double Wert, double Max) {
    TKanten K;
    if (Max > 0) {
        K.X0 = Pixel(W, Start, Max);
        K.X1 = K.X0 + Pixel(W, Wert, Max) + (Art == bk_Bar ? 1 : 0);
    }
    return K;
}

TRect Flaeche(const TKanten& K, int H) {
    return TRect{Koordinate(K.X0), 0, Koordinate(K.X1), H};
}

} // namespace

// TBalken

TBalken::TBalken(TBalkenKette* Kette) : FKette(Kette) {}

void TBalken::SetBalkenCaption(const QString& Wert) {
    Aendern(FBalkenCaption, Wert);
}

void TBalken::SetBorderStyle(TBorderStyle Wert) {
    Aendern(FBorderStyle, Wert);
}

void TBalken::SetColor(TColor Wert) {
    Aendern(FColor, Wert);
}

void TBalken::SetMaxValue(double Wert) {
    Aendern(FMaxValue, Wert);
}

void TBalken::SetStartValue(double Wert) {
    Aendern(FStartValue, Wert);
}

void TBalken::SetKette(TBalkenKette* Wert) {
    if (Wert != FKette.data())
        FKette = Wert;
}

void TBalken::SetValue(double Wert) {
    Aendern(FValue, Wert);
}

QString TBalken::HintText() const {
    return FBalkenCaption + QLatin1Char('=') + FormatWhole(FValue) + QStringLiteral(" min.");
}

void TBalken::Zeichne() {
    TBalkenKette* Kette = FKette.data();
    if (!Kette)
        return;
    if (Kette->KindOf() == bk_Linie)
        ZeichneLinie(Kette->Canvas(), Kette->width(), Kette->height());
    else
        ZeichneBar(Kette->Canvas(), Kette->width(), Kette->height());
}

void TBalken::ZeichneBar(TCanvas& Canvas, int W, int H) {
    const TColor AlterPinsel = Canvas.Brush.Color;
    const int Pw = StiftSetzen(Canvas, FBorderStyle, FColor);
    Canvas.Brush.Color = FColor;
    const TKanten K = Kanten(bk_Bar, W, FStartValue, FValue, FMaxValue);
    const std::int64_t X0 = K.X0, X1 = K.X1;
    FBalkenRect = Flaeche(K, H);
    Canvas.Rectangle(Koordinate(X0), 0, Koordinate(X1 - Pw), H);
    const int Tw = Canvas.TextWidth(FBalkenCaption);
    if (PasstHinein(Tw, Pw, X0, X1))
        Canvas.TextOut(MittigLinks(X0, X1, Tw), (H - Canvas.TextHeight(FBalkenCaption)) / 2,
                       FBalkenCaption);
    Canvas.Brush.Color = AlterPinsel;
}

void TBalken::ZeichneLinie(TCanvas& Canvas, int W, int H) {
    const TColor AlterStift = Canvas.Pen.Color;
    const int Pw = StiftSetzen(Canvas, FBorderStyle, FColor);
    const TKanten K = Kanten(bk_Linie, W, FStartValue, FValue, FMaxValue);
    const std::int64_t X0 = K.X0, X1 = K.X1;
    FBalkenRect = Flaeche(K, H);
    if (FBorderStyle == bsSingle) {
        const std::int32_t Links = Koordinate(X0), Rechts = Koordinate(X1);
        Canvas.MoveTo(Links, H - Pw);
        Canvas.LineTo(Rechts, H - Pw);
        Canvas.Pen.Style = TPenStyle::psDot;
        Canvas.MoveTo(Links, 0);
        Canvas.LineTo(Links, H);
        Canvas.MoveTo(Rechts, 0);
        Canvas.LineTo(Rechts, H);
        Canvas.Pen.Style = TPenStyle::psSolid;
    }
    const int Tw = Canvas.TextWidth(FBalkenCaption);
    if (PasstHinein(Tw, Pw, X0, X1))
        Canvas.TextOut(MittigLinks(X0, X1, Tw), H - Canvas.LineHeight() - 2 * Pw, FBalkenCaption);
    Canvas.Pen.Color = AlterStift;
}

// TBalkenListe

TBalkenListe::~TBalkenListe() = default;

TBalken* TBalkenListe::Items(std::int32_t Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError("Listenindex außerhalb des gültigen Bereichs (" + std::to_string(Index) +
                         ").");
    return FBalken[static_cast<std::size_t>(Index)].get();
}

void TBalkenListe::Add(std::unique_ptr<TBalken> Balken) {
    if (Balken)
        FBalken.push_back(std::move(Balken));
}

void TBalkenListe::Clear() {
    // Emptied first, so that no destructor sees a half-cleared list.
    std::vector<std::unique_ptr<TBalken>> Weg;
    Weg.swap(FBalken);
}

// TBalkenKette

TBalkenKette::TBalkenKette(QWidget* AOwner) : TCustomControl(AOwner) {
    setGeometry(0, 0, 300, 100);
    if (AOwner)
        setVisible(true);
    SetBorderWidth(1);
    SetBorderStyle(bsSingle);
    SetOnMouseEnter([this](QObject* Sender) { HintAktualisieren(Sender); });
    SetHint(QString());
    SetShowHint(true);
}

TBalkenKette::~TBalkenKette() {
    FBalkenListe.Clear();
}

void TBalkenKette::SetMaxValue(double Wert) {
    Aendern(FMaxValue, Wert);
}

void TBalkenKette::SetMinValue(double Wert) {
    Aendern(FMinValue, Wert);
}

void TBalkenKette::SetCaption(const QString& Wert) {
    Aendern(FCaption, Wert);
}

void TBalkenKette::SetTransparent(bool Wert) {
    Aendern(FTransparent, Wert);
}

void TBalkenKette::SetKindOf(TKind Wert) {
    Aendern(FKindOf, Wert);
}

void TBalkenKette::AddBalken(double Value, TColor Color, const QString& BalkenCaption) {
    FBalkenListe.Add(std::make_unique<TBalken>(this));
    TBalken* Balken = FBalkenListe.Last();
    Balken->SetKette(this);
    Balken->SetColor(Color);
    Balken->SetValue(Value);
    Balken->SetStartValue(FMinValue);
    Balken->SetMaxValue(FMaxValue);
    Balken->SetBalkenCaption(BalkenCaption);
}

void TBalkenKette::AddBalken(double Value, TColor Color) {
    AddBalken(Value, Color, QString());
}

void TBalkenKette::AddBalken(double Value) {
    AddBalken(Value, clBlue, QString());
}

void TBalkenKette::Paint() {
    TCanvas& C = Canvas();
    const TColor Eltern = ParentColor();
    C.Brush.Style = TBrushStyle::bsSolid;
    C.Brush.Color = Eltern;
    C.Pen.Color = Eltern;
    C.Pen.Width = 1;
    C.FillRect(0, 0, C.Width(), C.Height());

    double Start = FMinValue;
    for (std::int32_t I = 0; I < FBalkenListe.Count(); ++I) {
        TBalken* Balken = FBalkenListe.Items(I);
        Balken->SetMaxValue(FMaxValue);
        Balken->SetStartValue(Start);
        Balken->Zeichne();
        Start = Balken->StartValue() + Balken->Value();
    }

    const int Spalte = VergleichSpalte();
    if (Spalte >= 0) {
        C.Pen.Color = clBlack;
        C.Pen.Width = 1;
        C.Pen.Style = TPenStyle::psDot;
        C.MoveTo(Spalte, 0);
        C.LineTo(Spalte, height());
        C.Pen.Style = TPenStyle::psSolid;
    }

    C.SetFont(font());
    C.Brush.Style = FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
    C.TextOut(0, (height() - C.TextHeight(FCaption)) / 2, FCaption);
}

void TBalkenKette::SetVergleichEnde(double Wert) {
    FHatVergleich = true;
    Aendern(FVergleichEnde, Wert);
}

void TBalkenKette::VergleichAufheben() {
    FHatVergleich = false;
}

int TBalkenKette::VergleichSpalte() const {
    // Placed as a bar's edge is: the value itself on the scale, MinValue
    // included. A value left of 0 lies outside even where it truncates to 0.
    if (!FHatVergleich || !(FMaxValue > 0) || !(FVergleichEnde >= 0))
        return -1;
    const std::int64_t Spalte = Pixel(width(), FVergleichEnde, FMaxValue);
    return Spalte >= 0 && Spalte < width() ? static_cast<int>(Spalte) : -1;
}

double TBalkenKette::BalkenStart(std::int32_t Index) const {
    double Start = FMinValue;
    for (std::int32_t I = 0; I < Index; ++I)
        Start = Start + FBalkenListe.Items(I)->Value();
    return Start;
}

TRect TBalkenKette::BalkenFlaeche(std::int32_t Index) const {
    const TBalken* Balken = FBalkenListe.Items(Index);
    return Flaeche(Kanten(FKindOf, width(), BalkenStart(Index), Balken->Value(), FMaxValue),
                   height());
}

bool TBalkenKette::BalkenSichtbar(std::int32_t Index) const {
    const TBalken* Balken = FBalkenListe.Items(Index);
    if (isHidden() || !(FMaxValue > 0) || !(Balken->Value() > 0))
        return false;
    if (FKindOf == bk_Linie && Balken->BorderStyle() != bsSingle)
        return false;
    const double Start = BalkenStart(Index);
    return Start < FMaxValue && Start + Balken->Value() > 0;
}

void TBalkenKette::HintAktualisieren(QObject*) {
    SetHint(QString());
    const QPoint P = PointerPos();
    for (std::int32_t I = 0; I < FBalkenListe.Count(); ++I) {
        const TBalken* Balken = FBalkenListe.Items(I);
        if (Balken->BalkenRect().Contains(P))
            SetHint(Balken->HintText());
    }
}

// The count is read anew after every handler call: a handler may refill
// the chain.
void TBalkenKette::Click() {
    TCustomControl::Click();
    const QPoint P = PointerPos();
    for (std::int32_t I = 0; I < FBalkenListe.Count(); ++I) {
        if (!FBalkenListe.Items(I)->BalkenRect().Contains(P))
            continue;
        const TBalkenClick Handler = FOnBalkenClick;
        if (Handler)
            Handler(this, I);
    }
}

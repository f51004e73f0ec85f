/*
 * Draws a ring gauge. MasseVon turns the control's width and a Value/MaxValue pair into radii,
 * text heights and sector angles. Paint uses these measures to shade an annulus, outline the
 * sector in black, flood-fill it, clear the hole and write both texts. A baseline pair goes
 * through the same MasseVon and only adds two marks.
 */
#include "chart/RingUnit.h"

#include "platform/Canvas.h"
#include "platform/NumberTexts.h"
#include "platform/Property.h"
#include "platform/Truncate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t KleinsterSchwenk = -(std::int64_t(1) << 30);

std::int32_t Trunc(double Wert) {
    return TruncToCoord(Wert);
}

// Each of red, green and blue less 5, wrapping round below 0.
TColor Schatten(TColor Farbe) {
    return RGBToColor(static_cast<std::uint8_t>(Red(Farbe) - 5),
                      static_cast<std::uint8_t>(Green(Farbe) - 5),
                      static_cast<std::uint8_t>(Blue(Farbe) - 5));
}

} // namespace

TRing::TRing(QWidget* AOwner) : TCustomControl(AOwner) {
    setGeometry(10, 10, 300, 300);
    // Height is width plus a fifth, 300 + 60 = 360, which leaves room under the ring for Caption.
    resize(width(), width() + Trunc(width() * 0.2));
    if (AOwner)
        setVisible(true);
    SetBorderWidth(0);
}

TRing::~TRing() = default;

void TRing::SetColor(TColor Wert) {
    Aendern(FColor, Wert);
}

void TRing::SetValue(double Wert) {
    Aendern(FValue, Wert);
}

void TRing::SetMaxValue(double Wert) {
    Aendern(FMaxValue, Wert);
}

void TRing::SetCaption(const QString& Wert) {
    Aendern(FCaption, Wert);
}

void TRing::SetCaptionCenter(const QString& Wert) {
    Aendern(FCaptionCenter, Wert);
}

void TRing::SetAutoColor(bool Wert) {
    Aendern(FAutoColor, Wert);
}

void TRing::SetGoodBorder(std::int32_t Wert) {
    Aendern(FGoodBorder, Wert);
}

void TRing::SetBadBorder(std::int32_t Wert) {
    Aendern(FBadBorder, Wert);
}

void TRing::SetAutoCaptionCenter(bool Wert) {
    Aendern(FAutoCaptionCenter, Wert);
}

void TRing::SetVergleich(double Value, double MaxValue) {
    FHatVergleich = true;
    Aendern(FVergleichValue, Value);
    Aendern(FVergleichMaxValue, MaxValue);
}

void TRing::VergleichAufheben() {
    // The baseline figures stay stored; only the flag decides whether they count.
    FHatVergleich = false;
}

QString TRing::VergleichText() const {
    if (!FHatVergleich)
        return QString();
    const double Alt = VergleichMasse().Prozent;
    return QStringLiteral("Vergleich: ") + FormatPercent(Alt) + QStringLiteral(" (") +
           FormatPointChange(Masse().Prozent, Alt) + QLatin1Char(')');
}

TRingMasse TRing::Masse() const {
    return MasseVon(FValue, FMaxValue);
}

TRingMasse TRing::VergleichMasse() const {
    return MasseVon(FVergleichValue, FVergleichMaxValue);
}

// A sweep from a NaN quotient (Value NaN or both infinite) is 0; a sweep
// below -2^30 degrees is held there, which draws the same full ring.
TRingMasse TRing::MasseVon(double Value, double MaxValue) const {
    TRingMasse M;
    const int W = width();
    // For W = 300: Mitte is 150, Aussen is (300 - 30) / 2 = 135 and Innen is trunc(67.5) + 1 = 68,
    // which gives text heights of 47 and 40.
    M.Mitte = W / 2;
    M.Aussen = (W - Trunc(W * 0.1)) / 2;
    M.Innen = Trunc(M.Aussen * 0.5) + 1;
    // A MaxValue of 0, below 0 or NaN leaves Schwenk and Prozent at 0. Prozent is not clamped: 600
    // of 300 gives 200 % while the sweep stops at 360.
    if (MaxValue > 0) {
        const double Grad = 360.0 * Value / MaxValue;
        M.Schwenk = static_cast<std::int32_t>(TruncClamped(Grad, KleinsterSchwenk, 360));
        M.Prozent = Value * 100.0 / MaxValue;
    }
    // Half the sweep lies on each side of -90 degrees: 150 of 300 gives Schwenk 180 and Start
    // -180.
    M.Start = -(M.Schwenk * 0.5 + 90.0);
    M.MitteSchrift = Trunc(M.Innen * 0.7);
    M.CaptionSchrift = Trunc(M.Innen * 0.6);
    return M;
}

QString TRing::MittenText() const {
    return FAutoCaptionCenter ? FormatPercent(Masse().Prozent) : FCaptionCenter;
}

void TRing::Paint() {
    TCanvas& C = Canvas();
    const TColor Eltern = ParentColor();
    C.Brush.Style = TBrushStyle::bsSolid;
    C.Brush.Color = Eltern;
    C.Pen.Color = Eltern;
    C.Pen.Width = 1;
    // This is read before the fill, so Bg is the corner pixel left from before this paint.
    const TColor Bg = C.Pixels(0, 0);
    C.FillRect(0, 0, C.Width(), C.Height());

    const TRingMasse M = Masse();
    const std::int32_t Cx = M.Mitte, Ra = M.Aussen, Ri = M.Innen;

    const TColor Schatten_ = Schatten(Bg);
    C.Brush.Color = Schatten_;
    C.Pen.Color = Schatten_;
    C.Ellipse(Cx - Ra, Cx - Ra, Cx + Ra, Cx + Ra);
    C.Brush.Color = Eltern;
    C.Ellipse(Cx - Ri, Cx - Ri, Cx + Ri, Cx + Ri);

    C.Pen.Width = 2;
    C.Pen.Color = clBlack;
    // Centre, outer arc, centre, inner arc, centre: this makes a closed black outline for the
    // flood fill below to stop at.
    C.MoveTo(Cx, Cx);
    C.AngleArc(Cx, Cx, Ra, M.Start, M.Schwenk);
    C.LineTo(Cx, Cx);
    C.AngleArc(Cx, Cx, Ri, M.Start, M.Schwenk);
    C.LineTo(Cx, Cx);

    if (FAutoColor) {
        // The share comes from the clamped whole-degree sweep, not from Prozent: Schwenk 180 gives
        // 50, which is yellow with borders 30 and 60. Red is tested last, so it wins if BadBorder
        // exceeds GoodBorder.
        const double Anteil = M.Schwenk / 3.6;
        FColor = clYellow;
        if (Anteil > FGoodBorder)
            FColor = clLime;
        if (Anteil < FBadBorder)
            FColor = clRed;
    }
    C.Brush.Color = FColor;
    // The seed lies on the 6 o'clock radius, three pen widths inside the outer edge: y = 150 + 135
    // - 6 = 279 for width 300.
    C.FloodFill(Cx, Cx + Ra - 3 * C.Pen.Width, clBlack);

    C.Pen.Color = Bg;
    C.Brush.Color = Eltern;
    // A radius of Ri - 2 covers the black radii drawn inside the hole.
    const std::int32_t Rl = Ri - C.Pen.Width;
    C.Ellipse(Cx - Rl, Cx - Rl, Cx + Rl, Cx + Rl);
    if (FHatVergleich)
        VergleichZeichnen(M);

    C.Pen.Color = clDefault;
    C.Pen.Width = 1;
    C.Brush.Color = Eltern;
    if (FAutoCaptionCenter)
        FCaptionCenter = FormatPercent(M.Prozent);

    C.SetFontHeight(M.MitteSchrift);
    C.SetFontStyle(fsBold);
    C.Brush.Style = TBrushStyle::bsClear;
    C.TextOut(Cx - C.TextWidth(FCaptionCenter) / 2, Cx - C.TextHeight(FCaptionCenter) / 2,
              FCaptionCenter);

    C.SetFontHeight(M.CaptionSchrift);
    C.SetFontStyle(0);
    // Below the ring's square; on a control too short for the text's cell,
    // as much higher as keeps the descenders inside.
    const std::int32_t Oben = std::min(width(), height() - C.TextHeight(FCaption));
    C.TextOut(Cx - C.TextWidth(FCaption) / 2, Oben, FCaption);
}

// Both ends of the baseline's sector: it is centred on 6 o'clock like the
// ring's own, so a negative sweep ends where the positive one does.
void TRing::VergleichZeichnen(const TRingMasse& M) {
    TCanvas& C = Canvas();
    const double Halb = VergleichMasse().Schwenk * 0.5;
    C.Pen.Color = clBlack;
    C.Pen.Width = 1;
    for (const double Grad : {-90.0 - Halb, -90.0 + Halb}) {
        const QPoint Innen = PunktAufKreis(M.Mitte, M.Mitte, M.Innen, Grad);
        const QPoint Aussen = PunktAufKreis(M.Mitte, M.Mitte, M.Aussen, Grad);
        C.MoveTo(Innen.x(), Innen.y());
        C.LineTo(Aussen.x(), Aussen.y());
    }
}

void TRing::Click() {
    TCustomControl::Click();
    // Calling a copy keeps the handler alive if it replaces or clears OnRingClick.
    const TRingClick Handler = FOnRingClick;
    if (Handler)
        Handler(this);
}

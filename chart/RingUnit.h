#pragma once

#include "platform/Colors.h"
#include "platform/CustomControl.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

// Raised after a click on a ring, with the ring as Sender.
using TRingClick = std::function<void(QObject* Sender)>;

// What one paint of a ring computes from Width, Value and MaxValue.
struct TRingMasse {
    std::int32_t Mitte = 0;          // c = W div 2; the centre is (c, c)
    std::int32_t Aussen = 0;         // R = (W - trunc(W * 0.1)) div 2
    std::int32_t Innen = 0;          // r = trunc(R * 0.5) + 1
    std::int32_t Schwenk = 0;        // sweep a in whole degrees, at most 360
    double Start = 0.0;              // s = -(a * 0.5 + 90) degrees
    double Prozent = 0.0;            // p = Value * 100 / MaxValue
    std::int32_t MitteSchrift = 0;   // trunc(r * 0.7), bold
    std::int32_t CaptionSchrift = 0; // trunc(r * 0.6), normal
};

// A ratio, Value of MaxValue, as a coloured sector of a ring centred on
// 6 o'clock, with the percentage in the middle and Caption below. Created
// with an owner that becomes its parent, at (10, 10, 300, 360), visible
// (when it has a parent), border width 0. Setters store a differing value
// only (a NaN always differs) and never repaint; whoever changes the
// figures asks for the repaint (update()). Each paint writes Color (with
// AutoColor) and CaptionCenter (with AutoCaptionCenter). The name of a ring
// is its objectName().
class TRing : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(double Value READ Value WRITE SetValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString CaptionCenter READ CaptionCenter WRITE SetCaptionCenter)
    Q_PROPERTY(bool AutoColor READ AutoColor WRITE SetAutoColor)
    Q_PROPERTY(std::int32_t GoodBorder READ GoodBorder WRITE SetGoodBorder)
    Q_PROPERTY(std::int32_t BadBorder READ BadBorder WRITE SetBadBorder)
    Q_PROPERTY(bool AutoCaptionCenter READ AutoCaptionCenter WRITE SetAutoCaptionCenter)

public:
    explicit TRing(QWidget* AOwner);
    ~TRing() override;

    const TRingClick& OnRingClick() const { return FOnRingClick; }
    void SetOnRingClick(TRingClick Handler) { FOnRingClick = std::move(Handler); }

    // Fill colour of the sector; black at creation.
    TColor Color() const { return FColor; }
    void SetColor(TColor Wert);
    double Value() const { return FValue; }
    void SetValue(double Wert);
    // The figure that counts as 100 %; 300 at creation.
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Wert);
    // Text under the ring.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Wert);
    // Text in the middle of the ring.
    QString CaptionCenter() const { return FCaptionCenter; }
    void SetCaptionCenter(const QString& Wert);
    // Colour from the percentage: red below BadBorder, green above
    // GoodBorder, yellow between.
    bool AutoColor() const { return FAutoColor; }
    void SetAutoColor(bool Wert);
    std::int32_t GoodBorder() const { return FGoodBorder; }
    void SetGoodBorder(std::int32_t Wert);
    std::int32_t BadBorder() const { return FBadBorder; }
    void SetBadBorder(std::int32_t Wert);
    // CaptionCenter from the percentage ("#0.0 %").
    bool AutoCaptionCenter() const { return FAutoCaptionCenter; }
    void SetAutoCaptionCenter(bool Wert);

    // A baseline to compare with: its own Value and MaxValue. While one is
    // set, a thin black mark crosses the ring where the baseline's sector
    // would end on either side; without one the ring draws as before.
    // Setting stores only, like every setter.
    bool HatVergleich() const { return FHatVergleich; }
    double VergleichValue() const { return FVergleichValue; }
    double VergleichMaxValue() const { return FVergleichMaxValue; }
    void SetVergleich(double Value, double MaxValue);
    void VergleichAufheben();
    // "Vergleich: 57,8 % (+11,1 Pp)": the baseline's percentage and the
    // change to the ring's; empty without a baseline.
    QString VergleichText() const;

    // The measures of the drawing for the current Width and figures.
    TRingMasse Masse() const;
    // The same for the baseline's figures.
    TRingMasse VergleichMasse() const;
    // The text in the middle as the next paint draws it: the percentage
    // ("#0.0 %") with AutoCaptionCenter, else CaptionCenter.
    QString MittenText() const;

protected:
    void Paint() override;
    void Click() override;

private:
    bool FAutoCaptionCenter = true;
    bool FAutoColor = true;
    std::int32_t FBadBorder = 30;
    QString FCaption;
    QString FCaptionCenter;
    TColor FColor = clBlack;
    std::int32_t FGoodBorder = 60;
    double FMaxValue = 300.0;
    TRingClick FOnRingClick;
    double FValue = 0.0;
    bool FHatVergleich = false;
    double FVergleichValue = 0.0;
    double FVergleichMaxValue = 0.0;

    TRingMasse MasseVon(double Value, double MaxValue) const;
    void VergleichZeichnen(const TRingMasse& M);
};

#pragma once

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/CustomControl.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TBalkenKette;

// Drawing kind of all bars of a chain: filled bars, or a baseline between
// dotted end markers.
enum TKind : std::int32_t { bk_Bar = 0, bk_Linie = 1 };

// Raised for a clicked bar: Sender is the chain (the chart panel passes the
// TBalken instead), BalkenNummer the bar's 0-based position in its chain.
using TBalkenClick = std::function<void(QObject* Sender, std::int32_t BalkenNummer)>;

// One bar of a chain; no window of its own. Its setters only store a value
// that differs (a NaN always differs) and never repaint. The chain
// overwrites MaxValue and StartValue at every paint.
class TBalken : public QObject {
    Q_OBJECT

public:
    explicit TBalken(TBalkenKette* Kette);

    // Text in the bar, and the first part of the chain's hint.
    QString BalkenCaption() const { return FBalkenCaption; }
    void SetBalkenCaption(const QString& Wert);
    // bk_Bar: black outline (bsSingle) or one in the bar's colour (bsNone);
    // bk_Linie: whether the lines are drawn.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Wert);
    // Fill colour; created as clRed.
    TColor Color() const { return FColor; }
    void SetColor(TColor Wert);
    // Value that spans the chain's width; created as 100.
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Wert);
    // Value at which the bar begins.
    double StartValue() const { return FStartValue; }
    void SetStartValue(double Wert);
    // The chain the bar draws on; a back reference that becomes null when
    // that chain is destroyed.
    TBalkenKette* Kette() const { return FKette.data(); }
    void SetKette(TBalkenKette* Wert);
    // The bar's area from its last drawing in the chain's client
    // coordinates; all 0 before the first one. Hint and click test it.
    const TRect& BalkenRect() const { return FBalkenRect; }
    // Length of the bar in value units.
    double Value() const { return FValue; }
    void SetValue(double Wert);

    // Caption and value as the chain's hint shows them ("Nutzung=524 min.").
    QString HintText() const;

    // Draws the bar on its chain's canvas in the chain's kind and records
    // BalkenRect. Only the chain's Paint calls it.
    void Zeichne();

private:
    void ZeichneBar(TCanvas& Canvas, int W, int H);
    void ZeichneLinie(TCanvas& Canvas, int W, int H);

    QString FBalkenCaption;
    TBorderStyle FBorderStyle = bsNone;
    TColor FColor = clRed;
    double FMaxValue = 100.0;
    double FStartValue = 0.0;
    QPointer<TBalkenKette> FKette;
    TRect FBalkenRect;
    double FValue = 0.0;
};

// The bars of a chain in drawing order; owns them.
class TBalkenListe {
public:
    TBalkenListe() = default;
    TBalkenListe(const TBalkenListe&) = delete;
    TBalkenListe& operator=(const TBalkenListe&) = delete;
    ~TBalkenListe();

    std::int32_t Count() const { return static_cast<std::int32_t>(FBalken.size()); }
    // The bar at a 0-based number; EListError outside 0 to Count() - 1.
    TBalken* Items(std::int32_t Index) const;
    TBalken* operator[](std::int32_t Index) const { return Items(Index); }
    // Appends a bar and takes it over (a null one is ignored).
    void Add(std::unique_ptr<TBalken> Balken);
    // Removes and destroys all bars.
    void Clear();
    // The last bar; null when the list is empty.
    TBalken* Last() const { return FBalken.empty() ? nullptr : FBalken.back().get(); }

private:
    std::vector<std::unique_ptr<TBalken>> FBalken;
};

// One row of bars laid end to end on a common value axis: the first begins
// at MinValue, the control's Width stands for MaxValue. Created with an
// owner that becomes its parent, at (0, 0, 300, 100), visible (when it has
// a parent), BorderStyle bsSingle with border width 1, and ShowHint on.
// Setters store a differing value only and never repaint; the owner asks
// for the repaint (update()). When the pointer enters, the hint becomes
// caption and value of the bar under it ("Nutzung=524 min."); a click on a
// bar raises OnBalkenClick with the chain and the bar's number.
class TBalkenKette : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TKind KindOf READ KindOf WRITE SetKindOf)

public:
    explicit TBalkenKette(QWidget* AOwner);
    ~TBalkenKette() override;

    const TBalkenClick& OnBalkenClick() const { return FOnBalkenClick; }
    void SetOnBalkenClick(TBalkenClick Handler) { FOnBalkenClick = std::move(Handler); }

    // The value that the full Width stands for; 300 at creation.
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Wert);
    // Where the first bar begins; 0 at creation.
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Wert);
    // Drawn at the left edge over the bars.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Wert);
    // Caption without its background.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Wert);
    TKind KindOf() const { return FKindOf; }
    void SetKindOf(TKind Wert);

    // Where a baseline's bars end on this chain's scale. While one is set, a
    // dotted black line marks it across the chain, in the column where a
    // bar beginning there would begin; outside the chain it is not drawn.
    // Without one the chain draws as before. Setting stores only.
    bool HatVergleich() const { return FHatVergleich; }
    double VergleichEnde() const { return FVergleichEnde; }
    void SetVergleichEnde(double Wert);
    void VergleichAufheben();
    // The column of the baseline's line; -1 when none is drawn.
    int VergleichSpalte() const;

    TBalkenListe& BalkenListe() { return FBalkenListe; }
    const TBalkenListe& BalkenListe() const { return FBalkenListe; }

    // Appends a bar with this chain as Kette, StartValue = MinValue and
    // MaxValue = the chain's MaxValue. No repaint. Without colour: clBlue;
    // without caption: empty.
    void AddBalken(double Value, TColor Color, const QString& BalkenCaption);
    void AddBalken(double Value, TColor Color);
    void AddBalken(double Value);

    // Where bar Index begins when the chain is drawn next: MinValue plus
    // the values of the bars before it.
    double BalkenStart(std::int32_t Index) const;
    // The BalkenRect that the next paint records for bar Index.
    TRect BalkenFlaeche(std::int32_t Index) const;
    // Whether drawing the chain leaves a mark of bar Index: the chain is
    // shown, the bar has a positive length that lies partly between 0 and
    // MaxValue, and in bk_Linie its lines are drawn.
    bool BalkenSichtbar(std::int32_t Index) const;

    // The OnMouseEnter handler: the hint of the bar under the pointer
    // (empty outside every bar; the last bar containing it wins).
    void HintAktualisieren(QObject* Sender);

protected:
    void Paint() override;
    void Click() override;

private:
    QString FCaption;
    TKind FKindOf = bk_Bar;
    double FMaxValue = 300.0;
    double FMinValue = 0.0;
    bool FTransparent = false;
    TBalkenClick FOnBalkenClick;
    TBalkenListe FBalkenListe;
    bool FHatVergleich = false;
    double FVergleichEnde = 0.0;
};

#pragma once

#include "platform/Canvas.h"
#include "platform/Colors.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>

class QEnterEvent;
class QMouseEvent;
class QPaintEvent;

enum TBorderStyle : std::int32_t { bsNone = 0, bsSingle = 1 };

// A handler bound to an object, called with the control as Sender.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Base of the self-drawn chart controls. The owner given at construction
// is also the parent. Every paint event
//   1. sizes the image to the client area (times the device pixel ratio),
//   2. resets the canvas (pen, brush, the control's font) and erases the
//      image with the parent's colour,
//   3. calls the virtual Paint(), which draws with Canvas() in logical
//      client coordinates,
//   4. puts the image on screen and draws the border around it.
// The client area is the widget less its border: for bsSingle one frame
// line plus BorderWidth pixels; without a frame the whole widget.
// Positions given to Click() and OnMouseEnter (PointerPos) are client
// coordinates.
// Handlers run behind Geschuetzt: an exception goes to the default error
// report; one from Paint() is reported after the paint event.
class TCustomControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)

public:
    explicit TCustomControl(QWidget* AOwner);
    ~TCustomControl() override;

    TCanvas& Canvas() { return FCanvas; }
    // The image of the last paint: the client area in image pixels.
    const QImage& Image() const { return FBild; }
    // Paints into the image as a paint event does, without the screen.
    const QImage& PaintImage();

    // The Window colour of the parent's palette (own palette without one).
    TColor ParentColor() const;

    // Kept as given (CR LF included); the tool tip shows it with its line
    // breaks while ShowHint is set.
    QString Hint() const { return FHint; }
    void SetHint(const QString& Wert);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Wert);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Wert);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Wert);

    // The ordinary click event, raised by the base's Click().
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Handler) { FOnClick = std::move(Handler); }
    // Raised when the pointer enters the control.
    const TNotifyEvent& OnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(TNotifyEvent Handler) { FOnMouseEnter = std::move(Handler); }

    // Client position of the pointer at the mouse event being handled
    // (the last enter or click).
    QPoint PointerPos() const { return FPointerPos; }

protected:
    // Draws the control; the image is already erased in the parent's colour.
    virtual void Paint() {}
    // After a completed left click (pressed and released over the control).
    virtual void Click();

    void paintEvent(QPaintEvent* Ereignis) override;
    void mousePressEvent(QMouseEvent* Ereignis) override;
    void mouseReleaseEvent(QMouseEvent* Ereignis) override;
    void enterEvent(QEnterEvent* Ereignis) override;

private:
    // Paints at Dpr image pixels per logical pixel.
    void Zeichnen(qreal Dpr);
    void RaenderSetzen();
    void TooltipSetzen();
    QPoint ClientPunkt(const QPointF& Position) const;

    QImage FBild;
    TCanvas FCanvas{FBild};
    QString FHint;
    bool FShowHint = false;
    TBorderStyle FBorderStyle = bsNone;
    int FBorderWidth = 0;
    TNotifyEvent FOnClick;
    TNotifyEvent FOnMouseEnter;
    QPoint FPointerPos;
    bool FLinksGedrueckt = false;
};

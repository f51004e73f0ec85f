#include "platform/CustomControl.h"

#include "platform/Application.h"
#include "platform/Property.h"
#include "platform/Truncate.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A length in image pixels for a device pixel ratio: the mapping the canvas
// uses for its logical pixels.
int BildPixel(int Logisch, qreal Dpr) {
    return static_cast<int>(std::floor(Logisch * Dpr + 1e-9));
}

} // namespace

TCustomControl::TCustomControl(QWidget* AOwner) : QWidget(AOwner) {}

TCustomControl::~TCustomControl() = default;

TColor TCustomControl::ParentColor() const {
    const QWidget* Quelle = parentWidget() ? parentWidget() : this;
    return QColorToColor(Quelle->palette().color(QPalette::Window));
}

void TCustomControl::SetHint(const QString& Wert) {
    if (Aendern(FHint, Wert))
        TooltipSetzen();
}

void TCustomControl::SetShowHint(bool Wert) {
    if (Aendern(FShowHint, Wert))
        TooltipSetzen();
}

// The tool tip renders CR LF as one line break; a hint that Qt would take
// for rich text is converted, so that it shows as written.
void TCustomControl::TooltipSetzen() {
    if (!FShowHint || FHint.isEmpty()) {
        setToolTip(QString());
        return;
    }
    QString Text = FHint;
    Text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (Qt::mightBeRichText(Text))
        Text = Qt::convertFromPlainText(Text, Qt::WhiteSpacePre);
    setToolTip(Text);
}

void TCustomControl::SetBorderStyle(TBorderStyle Wert) {
    if (Aendern(FBorderStyle, Wert))
        RaenderSetzen();
}

void TCustomControl::SetBorderWidth(int Wert) {
    Wert = std::clamp(Wert, 0, 1 << 16);
    if (Aendern(FBorderWidth, Wert))
        RaenderSetzen();
}

// The border width belongs to the frame: without one the whole control is
// drawing area, so that lines on its last row or column (the loss bracket's
// baseline) stay visible.
void TCustomControl::RaenderSetzen() {
    const int Rand = FBorderStyle == bsSingle ? 1 + FBorderWidth : 0;
    setContentsMargins(Rand, Rand, Rand, Rand);
}

QPoint TCustomControl::ClientPunkt(const QPointF& Position) const {
    const QPoint Ursprung = contentsRect().topLeft();
    return QPoint(TruncToCoord(std::floor(Position.x())) - Ursprung.x(),
                  TruncToCoord(std::floor(Position.y())) - Ursprung.y());
}

void TCustomControl::Zeichnen(qreal Dpr) {
    const QSize Client = contentsRect().size().expandedTo(QSize(0, 0));
    const QSize Groesse(BildPixel(Client.width(), Dpr), BildPixel(Client.height(), Dpr));
    if (FBild.size() != Groesse || FBild.devicePixelRatio() != Dpr) {
        FBild = Groesse.isEmpty() ? QImage() : QImage(Groesse, QImage::Format_RGB32);
        FBild.setDevicePixelRatio(Dpr);
    }
    const TColor Hintergrund = ParentColor();
    FCanvas.SetDefaultColors(QColorToColor(palette().color(QPalette::WindowText)), Hintergrund);
    FCanvas.Reset(font());
    // Deferred: the chart's controls start by filling the whole image again.
    FCanvas.Grundieren(Hintergrund);
    FCanvas.Brush.Color = clWhite;
    struct TFestschreiben {
        TCanvas& C;
        ~TFestschreiben() { C.Festschreiben(); }
    } AmEnde{FCanvas};
    Paint();
}

const QImage& TCustomControl::PaintImage() {
    Zeichnen(devicePixelRatioF());
    return FBild;
}

void TCustomControl::paintEvent(QPaintEvent*) {
    QPainter Maler(this);
    // The density of what is painted on: the screen's, or a higher one when
    // the control is rendered into an image for print or clipboard.
    const QPaintDevice* Ziel = Maler.paintEngine() ? Maler.paintEngine()->paintDevice() : nullptr;
    try {
        Zeichnen(Ziel ? Ziel->devicePixelRatioF() : devicePixelRatioF());
    } catch (const std::exception& Fehler) {
        TApplication::HandleExceptionLater(Fehler);
    } catch (...) {
        try {
            TApplication::HandleExceptionLater(std::runtime_error("Unbekannter Fehler."));
        } catch (...) {
        }
    }
    const QRect Client = contentsRect();
    const QColor Hintergrund = QColor::fromRgb(ColorToRgb(ParentColor()));
    const QRegion Rand = QRegion(rect()).subtracted(QRegion(Client));
    for (const QRect& Teil : Rand)
        Maler.fillRect(Teil, Hintergrund);
    if (!FBild.isNull())
        Maler.drawImage(Client.topLeft(), FBild);
    if (FBorderStyle == bsSingle) {
        const QColor Linie = palette().color(QPalette::Dark);
        const int W = width(), H = height();
        Maler.fillRect(0, 0, W, 1, Linie);
        Maler.fillRect(0, H - 1, W, 1, Linie);
        Maler.fillRect(0, 0, 1, H, Linie);
        Maler.fillRect(W - 1, 0, 1, H, Linie);
    }
}

// Handlers are called through a copy: one may replace itself.
void TCustomControl::Click() {
    const TNotifyEvent Handler = FOnClick;
    if (Handler)
        Handler(this);
}

void TCustomControl::mousePressEvent(QMouseEvent* Ereignis) {
    if (Ereignis->button() == Qt::LeftButton)
        FLinksGedrueckt = true;
    Ereignis->accept();
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* Ereignis) {
    Ereignis->accept();
    if (Ereignis->button() != Qt::LeftButton)
        return;
    const bool Geklickt = FLinksGedrueckt && rect().contains(Ereignis->position().toPoint());
    FLinksGedrueckt = false;
    if (!Geklickt)
        return;
    FPointerPos = ClientPunkt(Ereignis->position());
    Geschuetzt([this] { Click(); });
}

void TCustomControl::enterEvent(QEnterEvent* Ereignis) {
    FPointerPos = ClientPunkt(Ereignis->position());
    if (const TNotifyEvent Handler = FOnMouseEnter)
        Geschuetzt([this, &Handler] { Handler(this); });
    QWidget::enterEvent(Ereignis);
}

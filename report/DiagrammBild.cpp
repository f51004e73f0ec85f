#include "report/DiagrammBild.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QMimeData>
#include <QRegion>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace DiagrammBild {

namespace {

// Fast zlib level: the chart is mostly flat colour, so the file stays small.
constexpr int PngQualitaet = 80;

// Device-independent pixels are 1/96 inch.
constexpr double BildschirmDpi = 96.0;
constexpr double ZollInMetern = 0.0254;

// The chart as image and as PNG. Writing the PNG takes longer than drawing
// the chart, so it is written only when a program asks for it, at paste
// time, as the platforms' clipboards allow.
class TDiagrammDaten : public QMimeData {
public:
    explicit TDiagrammDaten(QImage Inhalt) { setImageData(std::move(Inhalt)); }

    QStringList formats() const override { return QStringList{Png()} + QMimeData::formats(); }

protected:
    QVariant retrieveData(const QString& Format, QMetaType Typ) const override {
        if (Format != Png())
            return QMimeData::retrieveData(Format, Typ);
        if (FPng.isEmpty())
            FPng = PngDaten(qvariant_cast<QImage>(imageData()));
        return FPng;
    }

private:
    static QString Png() { return QStringLiteral("image/png"); }
    mutable QByteArray FPng;
};

} // namespace

QImage Bild(QWidget& Panel) {
    return Bild(Panel, 2 * Panel.devicePixelRatioF());
}

QImage Bild(QWidget& Panel, qreal Dichte) {
    QImage Ergebnis(Panel.size() * Dichte, QImage::Format_RGB32);
    Ergebnis.setDevicePixelRatio(Dichte);
    // Pasted at the size it has on screen by programs that read the density.
    const int PunkteJeMeter = qRound(BildschirmDpi * Dichte / ZollInMetern);
    Ergebnis.setDotsPerMeterX(PunkteJeMeter);
    Ergebnis.setDotsPerMeterY(PunkteJeMeter);
    Ergebnis.fill(Panel.palette().color(Panel.backgroundRole()));
    // The chart only: the panel's buttons are the window's, not the chart's.
    QRegion Diagramm(Panel.rect());
    for (const QAbstractButton* Knopf :
         Panel.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (Knopf->isVisibleTo(&Panel))
            Diagramm -= Knopf->geometry();
    Panel.render(&Ergebnis, QPoint(), Diagramm);
    return Ergebnis;
}

QByteArray PngDaten(const QImage& Quelle) {
    QByteArray Png;
    QBuffer Puffer(&Png);
    Puffer.open(QIODevice::WriteOnly);
    if (!Quelle.save(&Puffer, "PNG", PngQualitaet))
        throw std::runtime_error("Das Diagramm ließ sich nicht als PNG-Bild speichern.");
    return Png;
}

QMimeData* MimeDaten(QWidget& Panel) {
    return new TDiagrammDaten(Bild(Panel));
}

} // namespace DiagrammBild

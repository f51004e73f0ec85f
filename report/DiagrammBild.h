#pragma once

#include <QByteArray>
#include <QImage>

class QMimeData;
class QWidget;

// The chart panel as a picture, for the clipboard and the PDF sheet: the
// chart without the panel's buttons.
namespace DiagrammBild {

// Drawn at twice the screen's pixel density and saying so in its
// resolution.
QImage Bild(QWidget& Panel);
// The same at Dichte image pixels per pixel of the panel.
QImage Bild(QWidget& Panel, qreal Dichte);
QByteArray PngDaten(const QImage& Bild);
// As image and as PNG; the PNG is written when it is first read.
QMimeData* MimeDaten(QWidget& Panel);

} // namespace DiagrammBild

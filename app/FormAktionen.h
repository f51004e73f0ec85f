#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>

class QAction;
class QMimeData;
class QWidget;

// The main window's commands for keyboard and context menu: "Berechnen"
// (F9), "Ergebnisse kopieren" (Ctrl+Shift+C) and "Diagramm kopieren". The
// shortcuts work anywhere in the window; the context menu sits on the chart
// panel and the group boxes, while the entry fields keep their own edit
// menu. Owned by the window.
class TFormAktionen : public QObject {
    Q_OBJECT

public:
    explicit TFormAktionen(QWidget& Fenster);

    QAction* Berechnen() const { return FBerechnen; }
    QAction* ErgebnisseKopieren() const { return FErgebnisseKopieren; }
    QAction* DiagrammKopieren() const { return FDiagrammKopieren; }

    // The figures as the window shows them, as text and as an HTML table.
    static QMimeData* ErgebnisDaten(const QWidget& Fenster);
    // The chart panel without its buttons, drawn at twice the screen's pixel
    // density and saying so in its resolution, as image and as PNG; the PNG
    // is written when it is first read.
    static QMimeData* DiagrammDaten(QWidget& Panel);
    static QImage DiagrammBild(QWidget& Panel);
    static QByteArray PngDaten(const QImage& Bild);

private:
    void BerechnenAusloesen();

    QWidget& FFenster;
    QAction* FBerechnen;
    QAction* FErgebnisseKopieren;
    QAction* FDiagrammKopieren;
};

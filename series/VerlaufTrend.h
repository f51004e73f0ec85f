#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

class QMouseEvent;
class QPaintEvent;
class QPainter;

// One row of the series table (an evaluation or a group's sum) as a point
// in time. The factors are fractions (0.748 = 74,8 %); one that is not
// finite (no divisor) leaves a gap in its line.
struct TTrendPunkt {
    QDateTime Zeit; // the period's start
    double Oee = 0.0, Vf = 0.0, Lf = 0.0, Qf = 0.0;
    int Zeile = -1; // the table row this point stands for
    QString Name;   // the row's first cell, e.g. "s1.oee" or "Summe KW 50/2026"
};

// The OEE of the series over time, with the three factors as thinner lines
// and the world-class mark at 85 %. The y axis runs from 0 % to 100 %, or
// further up to the next 20 % step above the largest factor; the x axis by
// time (by order where a time is missing or all are equal). A click on an
// OEE point reports its row; the widget does not select it itself, the
// window answers with SetAuswahl so that table and chart stay in step.
// Screen readers get the figures of every point as the accessible
// description ("–" for a factor without value).
class TVerlaufTrend : public QWidget {
    Q_OBJECT

public:
    explicit TVerlaufTrend(QWidget* Eltern = nullptr);

    // Sorted by Zeit by the caller.
    void SetPunkte(QList<TTrendPunkt> Punkte);
    const QList<TTrendPunkt>& Punkte() const { return FPunkte; }
    // The row whose points are highlighted; -1 for none.
    void SetAuswahl(int Zeile);
    int Auswahl() const { return FAuswahl; }
    // The figures of every point, "NAME: OEE 74,8 %, VF …; …".
    QString Beschreibung() const;

    // The plot area in widget coordinates: 0 % at its bottom, the axis'
    // top value at its top.
    QRectF Zeichenflaeche() const;
    // Where the OEE point at Index is drawn; a null point for an index out
    // of range or a point without a finite OEE (neither drawn nor clickable).
    QPointF PunktPosition(int Index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ZeileGewaehlt(int Zeile);

protected:
    void paintEvent(QPaintEvent* Ereignis) override;
    void mousePressEvent(QMouseEvent* Ereignis) override;
    void mouseReleaseEvent(QMouseEvent* Ereignis) override;
    void resizeEvent(QResizeEvent* Ereignis) override;
    void changeEvent(QEvent* Ereignis) override;

private:
    double XAnteil(int Index) const;
    double XPosition(double Anteil) const;
    double YPosition(double Wert) const;
    int Treffer(const QPointF& Stelle) const;
    void GitterZeichnen(QPainter& P, const QRectF& Flaeche) const;
    void TageBeschriften(QPainter& P, const QRectF& Flaeche) const;
    void DatenZeichnen(QPainter& P, const QRectF& Flaeche) const;
    void LinieZeichnen(QPainter& P, double TTrendPunkt::*Faktor, double Breite) const;
    void MarkeZeichnen(QPainter& P, const QRectF& Flaeche) const;
    void MarkeBeschriften(QPainter& P, const QRectF& Flaeche) const;
    void PunkteZeichnen(QPainter& P) const;
    void LegendeZeichnen(QPainter& P, const QRectF& Flaeche) const;

    QList<TTrendPunkt> FPunkte;
    // Each point's time in milliseconds since the epoch: a local time's
    // conversion is dear, and a paint needs every point's several times.
    std::vector<double> FMillisekunden;
    // The plot area, measured once per size, font and axis: a paint asks
    // for it for every point.
    mutable QRectF FFlaeche;
    mutable bool FFlaecheGueltig = false;
    double FOben = 1.0;
    double FSchritt = 0.2;
    bool FNachZeit = false; // x by time; else evenly by index
    int FAuswahl = -1;
    int FGedrueckt = -1; // the point under the last press
};

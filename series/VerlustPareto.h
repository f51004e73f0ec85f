#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;
class QPainter;

// One loss of the series, e.g. "Störungen" with its minutes.
struct TVerlust {
    QString Name;
    double Minuten = 0.0;
};

// The losses as a Pareto chart: bars by minutes, largest first and as tall
// as the chart, each with its minutes and its share of the total, and the
// cumulative share as a line on a 0-100 % axis at the right. Minutes below
// zero (or not a number) cannot come from valid data: they count as zero in
// the total, the shares and the drawing, and their texts show them as given.
// Screen readers get the ranking in the accessible description.
class TVerlustPareto : public QWidget {
    Q_OBJECT

public:
    explicit TVerlustPareto(QWidget* Eltern = nullptr);

    // In any order; equal minutes keep the given order.
    void SetVerluste(QList<TVerlust> Verluste);
    // The losses by minutes, largest first.
    QList<TVerlust> Rangfolge() const { return FRangfolge; }
    // The sum of the minutes that count (none below zero).
    double Summe() const { return FSumme; }

    // Minuten's share of Summe in whole percent, halves away from zero;
    // 0 when Summe is not above 0 or the share is not finite.
    static int Anteil(double Minuten, double Summe);

    // The plot area in widget coordinates: the bars stand on its bottom,
    // the cumulative 100 % lies at its top.
    QRectF Zeichenflaeche() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    bool NamenVersetzt(double Breite) const;
    void AchseZeichnen(QPainter& P, const QRectF& Flaeche) const;
    void BalkenZeichnen(QPainter& P, const QRectF& Flaeche) const;
    void SummenlinieZeichnen(QPainter& P, const QRectF& Flaeche) const;

    QList<TVerlust> FRangfolge;
    double FSumme = 0.0;
};

#pragma once

#include "series/Verlauf.h"

#include <QAbstractTableModel>

// The series as a table for views: one row per evaluation and sum, the
// columns of VerlaufTabelle, every cell as text. Changes go through the
// model, so that views follow them.
class TVerlaufModell : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    const TVerlauf& Verlauf() const { return FVerlauf; }
    void Hinzufuegen(const QList<TVerlaufAuswertung>& Neue);
    // Takes a series made elsewhere (by TVerlaufLeser).
    void SetVerlauf(TVerlauf Verlauf);
    void Entfernen(const QList<int>& Stellen);
    void Leeren();
    void SetGruppierung(TGruppierung Gruppierung);

    // Whether a row is a sum ("Summe …" or "Gesamt").
    bool IstSumme(int Zeile) const;

    int rowCount(const QModelIndex& Eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& Eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Rolle = Qt::DisplayRole) const override;
    QVariant headerData(int Abschnitt, Qt::Orientation Richtung,
                        int Rolle = Qt::DisplayRole) const override;

private:
    template <typename Aenderung> void Aendern(Aenderung&& Tun);

    TVerlauf FVerlauf;
};

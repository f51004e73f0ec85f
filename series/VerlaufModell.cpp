/*
 * Every change to the series goes through Aendern, which wraps it in a model reset, so views drop
 * and re-read all rows. Cells come from VerlaufTabelle as text, with figure columns right-aligned
 * and sum rows bold.
 */
#include "series/VerlaufModell.h"

#include "series/VerlaufTabelle.h"

#include <QFont>

#include <utility>

// A reset covers any change to the rows, sum rows included. Views lose their selection and scroll
// position with it.
template <typename Aenderung> void TVerlaufModell::Aendern(Aenderung&& Tun) {
    beginResetModel();
    Tun();
    endResetModel();
}

void TVerlaufModell::Hinzufuegen(const QList<TVerlaufAuswertung>& Neue) {
    Aendern([&] { FVerlauf.Hinzufuegen(Neue); });
}

void TVerlaufModell::SetVerlauf(TVerlauf Verlauf) {
    // Swapping with the by-value parameter takes the new series without another copy. The old one
    // leaves with the parameter.
    Aendern([&] { std::swap(FVerlauf, Verlauf); });
}

void TVerlaufModell::Entfernen(const QList<int>& Stellen) {
    Aendern([&] { FVerlauf.Entfernen(Stellen); });
}

void TVerlaufModell::Leeren() {
    Aendern([&] { FVerlauf.Leeren(); });
}

void TVerlaufModell::SetGruppierung(TGruppierung Gruppierung) {
    Aendern([&] { FVerlauf.SetGruppierung(Gruppierung); });
}

// The range check makes -1 or any row past the end count as not a sum.
bool TVerlaufModell::IstSumme(int Zeile) const {
    return Zeile >= 0 && Zeile < rowCount() &&
           FVerlauf.Zeilen().at(Zeile).Art != TVerlaufZeile::TArt::Auswertung;
}

// The table is flat: only the invisible root has rows and columns.
int TVerlaufModell::rowCount(const QModelIndex& Eltern) const {
    return Eltern.isValid() ? 0 : static_cast<int>(FVerlauf.Zeilen().size());
}

int TVerlaufModell::columnCount(const QModelIndex& Eltern) const {
    return Eltern.isValid() ? 0 : VerlaufTabelle::Anzahl;
}

QVariant TVerlaufModell::data(const QModelIndex& Index, int Rolle) const {
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid))
        return {};
    switch (Rolle) {
    case Qt::DisplayRole:
        return VerlaufTabelle::Zelle(FVerlauf, FVerlauf.Zeilen().at(Index.row()), Index.column());
    case Qt::TextAlignmentRole:
        // A column with a Feld holds figures and is aligned right; text columns are aligned left.
        return VerlaufTabelle::Feld(Index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                    : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (IstSumme(Index.row())) {
            QFont Fett;
            Fett.setBold(true);
            return Fett;
        }
        break;
    default:
        break;
    }
    return {};
}

QVariant TVerlaufModell::headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const {
    // Vertical headers and sections outside the columns get Qt's default, such as row numbers.
    if (Richtung != Qt::Horizontal || Abschnitt < 0 || Abschnitt >= VerlaufTabelle::Anzahl)
        return QAbstractTableModel::headerData(Abschnitt, Richtung, Rolle);
    if (Rolle == Qt::DisplayRole)
        return VerlaufTabelle::Titel().at(Abschnitt);
    if (Rolle == Qt::ToolTipRole && Abschnitt == VerlaufTabelle::Oee)
        return VerlaufTabelle::OeeHinweis();
    return {};
}

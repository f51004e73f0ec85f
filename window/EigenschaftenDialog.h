#pragma once

#include "oeefile/OeeDatei.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Datei → "Eigenschaften…": the line, the shift and a remark, as the .oee
// file keeps them. Line and shift take one line each; a remark longer than
// the file allows is kept as typed, and "OK" waits until it fits.
class TEigenschaftenDialog : public QDialog {
    Q_OBJECT

public:
    explicit TEigenschaftenDialog(const TOeeEigenschaften& Werte, QWidget* Eltern = nullptr);

    // What the fields hold: line and shift trimmed, their line breaks as
    // spaces.
    TOeeEigenschaften Werte() const;

    QLineEdit& Linie() const { return *FLinie; }
    QLineEdit& Schicht() const { return *FSchicht; }
    QPlainTextEdit& Bemerkung() const { return *FBemerkung; }
    QLabel& Zaehler() const { return *FZaehler; }
    QPushButton& Ok() const { return *FOk; }

private:
    void BemerkungZaehlen();

    QLineEdit* FLinie;
    QLineEdit* FSchicht;
    QPlainTextEdit* FBemerkung;
    QLabel* FZaehler;
    QPushButton* FOk;
};

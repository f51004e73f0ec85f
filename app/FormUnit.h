#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

class TLabeledEdit;

namespace Ui {
class TForm1;
}

// The program's only window: every figure of OEEBerechnung in labelled
// fields, the period, and the cascade chart with the button "Berechnen".
// It keeps no figures of its own: finishing an entry copies all entries into
// OEEBerechnung, and "Berechnen" evaluates them and writes every figure back.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* Parent = nullptr);
    ~TForm1() override;

    // The family of the window's font: "Segoe UI" where installed, else the
    // metric-compatible stand-in for Arial, else the system's sans-serif.
    static QString SchriftFamilie();

private:
    void FormCreate();
    void EingabeAbgeschlossen(TLabeledEdit* Sender);
    void AuftragZtEditEnter(TLabeledEdit* Sender);
    void VonDateEditEditingDone();
    void BerechneBtnClick();

    void EingabenUebernehmen();
    void Auswerten();
    void ErgebnisseAnzeigen();
    void GrafikFuellen();

    void SchriftenSetzen();
    void EreignisseVerbinden();

    // The controls, built from the form resource TFORM1 (FormUnit.ui).
    std::unique_ptr<Ui::TForm1> Form;
    // The text a refused entry returns to: the field's text when it received
    // the focus or, after that, when its entry was last taken over.
    QString AlterText;
    // Context of every handler connection. Being a member, it goes before
    // the base class deletes the controls, so no handler can run on a window
    // that is half destroyed.
    QObject Verbindungen;
};

// The main window; exists while the program runs its event loop.
extern TForm1* Form1;

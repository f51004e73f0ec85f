#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

class TFormAktionen;
class TLabeledEdit;
class TOEE;
struct TOeeEintraege;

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

    // For the file commands. The entries after taking over every field, as
    // leaving it would; throws EConvertError for a field that is no number.
    TOeeEintraege EintraegeUebernehmen();
    // The entries as the fields show them, without taking them over; false
    // when a field holds no whole number.
    bool FeldEintraege(TOeeEintraege& Eintraege) const;
    // Shows the entries and evaluates them as "Berechnen" does.
    void EintraegeAuswerten(const TOeeEintraege& Eintraege);
    // The start figures with a fresh period, as right after start-up.
    void StartzahlenZeigen();
    // The caption, followed by " – " and the file's name while one is open.
    void DateiTitel(const QString& Name, bool Geaendert);
    // Opens the .oee file Pfad, as "Öffnen" does.
    void DateiOeffnen(const QString& Pfad);

signals:
    // An entry field's text, or the period, has changed.
    void EintraegeBearbeitet();

private:
    void FormCreate();
    void EingabeAbgeschlossen(TLabeledEdit* Sender);
    void AuftragZtEditEnter(TLabeledEdit* Sender);
    void VonDateEditEditingDone();
    void BerechneBtnClick();

    void EingabenUebernehmen();
    void EingabenLesen(TOEE& Berechnung) const;
    QString TitelKopf() const;
    void AenderungenMelden();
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
    // The keyboard, context-menu and menu-bar commands.
    TFormAktionen* Aktionen = nullptr;
    // Context of every handler connection. Being a member, it goes before
    // the base class deletes the controls, so no handler can run on a window
    // that is half destroyed.
    QObject Verbindungen;
};

// The main window; exists while the program runs its event loop.
extern TForm1* Form1;

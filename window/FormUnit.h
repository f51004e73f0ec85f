#pragma once

#include "oeefile/Felder.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
struct TErgebnisBericht;
struct TVergleich;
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
class TForm1 : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit TForm1(QWidget* Parent = nullptr);
    ~TForm1() override;

    // The family of the window's font: "Segoe UI" where installed, else the
    // metric-compatible stand-in for Arial, else the system's sans-serif.
    static QString SchriftFamilie();

    // Every command first finishes the field being edited, exactly as Return
    // would: a refused entry gets its last accepted text back with its
    // balloon, and the command works on the accepted figures.
    void EingabeBeenden();
    // Whether the evaluation on show passed every check.
    bool AuswertungGelungen() const { return FAngezeigtCode == 0; }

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

    // The baseline: the evaluation as last shown ("Als Vergleich merken"),
    // or the evaluated entries of a .oee file. While one is set, the
    // factors show their change beside them, every field's hint ends with
    // the baseline's figure and the change, and the chart marks it. "Neu"
    // and "Öffnen" keep it.
    void VergleichMerken();
    // A bad file is reported and leaves the baseline as it was.
    void VergleichAusDatei(const QString& Pfad);
    void VergleichAufheben();
    const TVergleich* Vergleich() const { return FVergleich.get(); }

    // The chart panel and the button "Berechnen", for the commands.
    QWidget& Diagramm() const;
    QPushButton& BerechneKnopf() const;

    // The evaluation as the window shows it, for the copy and the PDF
    // sheet, with the baseline's columns while one is set.
    TErgebnisBericht Bericht(const QString& Version) const;

protected:
    // A field's hint is brought up to date before it shows.
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

signals:
    // An entry field's text, or the period, has changed.
    void EintraegeBearbeitet();
    // A baseline was set or dropped.
    void VergleichGeaendert();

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
    void AnhebungenZeigen(double Maschinentakt, double Standardtakt);
    // The field's hint as the form defines it, with the rate it was raised
    // from, if any.
    QString Hinweis(size_t I) const;
    void ErgebnisseAnzeigen();
    void ZeitraumAnzeigen();
    void StartzeitraumUmrechnen();
    void GrafikFuellen();

    void SchriftenSetzen();
    void EreignisseVerbinden();
    void FelderFinden();
    void AenderungsFelderAnlegen();
    void VergleichSetzen(std::unique_ptr<TVergleich> Neu);
    void AenderungPlatzieren(QLabel& Aenderung, const QWidget& Feld) const;
    void HinweiseAktualisieren();
    void accessibilityActiveChanged(bool Aktiv) override;
    // Brings the factors' changes and the fields' hints up to date.
    void VergleichZeigen();

    // The controls, built from the form resource TFORM1 (FormUnit.ui).
    std::unique_ptr<Ui::TForm1> Form;
    // The text a refused entry returns to: the field's text when it received
    // the focus or, after that, when its entry was last taken over.
    QString AlterText;
    // The fields of the table of fields, in its order, and their hints as
    // the form defines them.
    std::array<TLabeledEdit*, FeldAnzahl> FFelder{};
    std::array<QString, FeldAnzahl> FHinweise;
    // A raised rate's line in its hint: what the user entered.
    std::array<QString, FeldAnzahl> FAnhebungen;
    // The baseline's line at the end of each hint, as last set.
    std::array<QString, FeldAnzahl> FVergleichZeilen;
    // The change of VF, LF, QF and OEE against the baseline, under each.
    std::array<QLabel*, 4> FAenderungen{};
    std::unique_ptr<TVergleich> FVergleich;
    // OEEBerechnung as last shown, which "Als Vergleich merken" keeps, and
    // the code its evaluation returned: a failed one is no baseline.
    std::unique_ptr<TOEE> FAngezeigt;
    std::int32_t FAngezeigtCode = 0;
    // Whether the hints carry a baseline's line now, and whether that line
    // is behind the figures shown.
    bool FHinweiseMitVergleich = false;
    bool FHinweiseVeraltet = false;
    // Context of every handler connection. Being a member, it goes before
    // the base class deletes the controls, so no handler can run on a window
    // that is half destroyed.
    QObject Verbindungen;
};

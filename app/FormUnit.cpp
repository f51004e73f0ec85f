/*
 * Implements the main window: it builds the controls, wires the entry fields, the period editors
 * and the button to handlers that each run inside Geschuetzt, and moves figures between the fields
 * and the global OEEBerechnung. Leaving an entry field validates it, then EingabenLesen copies the
 * period and ten entries into the global. Auswerten calls Berechne, ErgebnisseAnzeigen writes the
 * period and the 31 figures of FeldAnzeigen back, and GrafikFuellen hands the 13 cascade times to
 * the chart panel. AlterText is shared by the enter and leave handlers. Berechnung() and
 * Versionsinfo() throw logic_error while their globals are absent.
 */
#include "app/FormUnit.h"

#include "app/AufBildschirmPlatzieren.h"
#include "app/Dokument.h"
#include "app/FormAktionen.h"
#include "app/MenueLeisteEinsetzen.h"
#include "app/OeeDatei.h"
#include "app/vinfo.h"
#include "calc/OEEUnit.h"
#include "chart/OEEPanelUnit.h"
#include "platform/Application.h"
#include "platform/DateEdit.h"
#include "platform/DateTimeEdits.h"
#include "platform/EingabeHinweis.h"
#include "platform/Hints.h"
#include "platform/LabeledEdit.h"
#include "platform/MessageBox.h"
#include "platform/NumberTexts.h"
#include "platform/TimeEdit.h"
#include "rtl/Errors.h"
#include "ui_FormUnit.h"

#include <QFont>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPushButton>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>

// Starts as null; the constructor shown here does not assign it.
TForm1* Form1 = nullptr;

namespace {

// How ErgebnisseAnzeigen writes a figure of TOEE into a labelled edit.
using TFigurText = QString (*)(const TOEE& Berechnung);

// The member pointer is a template argument, so each instantiation is a plain function matching
// TFigurText and the tables can hold it without captures.
template <double TOEE::*Figur> QString Gerundet(const TOEE& Berechnung) {
    return RoundedToStr(Berechnung.*Figur);
}

template <int32_t TOEE::*Figur> QString Ganzzahl(const TOEE& Berechnung) {
    return IntToStr(Berechnung.*Figur);
}

template <double TOEE::*Figur> QString Prozent(const TOEE& Berechnung) {
    return FormatFactor(Berechnung.*Figur);
}

// Pairs a pointer to a control member of the Ui class with its formatter; ErgebnisseAnzeigen
// applies the member pointer to *Form.
struct TFeldAnzeige {
    TLabeledEdit* Ui::TForm1::*Feld;
    TFigurText Text;
};

// Fields 5 to 35 in the order they are written; the period comes first.
const TFeldAnzeige FeldAnzeigen[] = {
    {&Ui::TForm1::AuftragZtEdit, Gerundet<&TOEE::Auftragszeit>},
    {&Ui::TForm1::UnterbZtEdit, Gerundet<&TOEE::Unterbrechungszeit>},
    {&Ui::TForm1::RueZtEdit, Gerundet<&TOEE::Ruestzeit>},
    {&Ui::TForm1::StoerZtEdit, Gerundet<&TOEE::Stoerzeit>},
    {&Ui::TForm1::GezMngEdit, Ganzzahl<&TOEE::GezaehlteMenge>},
    {&Ui::TForm1::AusNachSensorEdit, Ganzzahl<&TOEE::AusschussNachSensor>},
    {&Ui::TForm1::AusVorSensoEdit, Ganzzahl<&TOEE::AusschussVorSensor>},
    {&Ui::TForm1::LieferMngEdit, Ganzzahl<&TOEE::Liefermenge>},
    {&Ui::TForm1::MaschTaktEdit, Gerundet<&TOEE::Maschinentakt>},
    {&Ui::TForm1::StandTaktEdit, Gerundet<&TOEE::Standardtakt>},
    {&Ui::TForm1::AusGesMngEdit, Ganzzahl<&TOEE::Ausschussmenge>},
    {&Ui::TForm1::AusVerlZtEdit, Gerundet<&TOEE::Ausschusszeit>},
    {&Ui::TForm1::BetrZtEdit, Gerundet<&TOEE::Betriebszeit>},
    {&Ui::TForm1::DurchTaktEdit, Gerundet<&TOEE::Durchschnittstakt>},
    {&Ui::TForm1::EffektivTaktEdit, Gerundet<&TOEE::Effektivtakt>},
    {&Ui::TForm1::MaximalTaktEdit, Gerundet<&TOEE::Maximaltakt>},
    {&Ui::TForm1::SollTaktEdit, Gerundet<&TOEE::Solltakt>},
    {&Ui::TForm1::NiProdZtEdit, Gerundet<&TOEE::Nichtproduktionszeit>},
    {&Ui::TForm1::GesamtMngEdit, Ganzzahl<&TOEE::Gesamtmenge>},
    {&Ui::TForm1::GeschVerlZtEdit, Gerundet<&TOEE::Geschwindigkeitsverlustzeit>},
    {&Ui::TForm1::GutMngEdit, Ganzzahl<&TOEE::Gutstueckmenge>},
    {&Ui::TForm1::GutMngZtEdit, Gerundet<&TOEE::Gutmengenzeit>},
    {&Ui::TForm1::KalZtEdit, Gerundet<&TOEE::Kalenderzeit>},
    {&Ui::TForm1::LeistVerlZtEdit, Gerundet<&TOEE::Leistungsverlustzeit>},
    {&Ui::TForm1::NutzZtEdit, Gerundet<&TOEE::Nutzungszeit>},
    {&Ui::TForm1::ProdZtEdit, Gerundet<&TOEE::Produktionszeit>},
    {&Ui::TForm1::StockVerlZtEdit, Gerundet<&TOEE::Stockungsverlustzeit>},
    {&Ui::TForm1::VerFaktorEdit, Prozent<&TOEE::Verfuegbarkeitsfaktor>},
    {&Ui::TForm1::LeistFaktorEdit, Prozent<&TOEE::Leistungsfaktor>},
    {&Ui::TForm1::QualiFaktorEdit, Prozent<&TOEE::Qualitaetsfaktor>},
    {&Ui::TForm1::OEEEdit, Prozent<&TOEE::Gesamtanlageneffektivitaet>},
};

// The thirteen cascade times in the order GrafikFuellen hands them over.
struct TKaskadenFigur {
    void (TOEEPanel::*Setzen)(double);
    double TOEE::*Figur;
};

// The rows are called in this order, so reordering them changes the order in which the panel
// receives its values.
const TKaskadenFigur KaskadenFiguren[] = {
    {&TOEEPanel::SetKalender, &TOEE::Kalenderzeit},
    {&TOEEPanel::SetPlanNichtProd, &TOEE::Nichtproduktionszeit},
    {&TOEEPanel::SetAuftrag, &TOEE::Auftragszeit},
    {&TOEEPanel::SetBetrieb, &TOEE::Betriebszeit},
    {&TOEEPanel::SetUnterbrechungen, &TOEE::Unterbrechungszeit},
    {&TOEEPanel::SetStoerungen, &TOEE::Stoerzeit},
    {&TOEEPanel::SetRuesten, &TOEE::Ruestzeit},
    {&TOEEPanel::SetProduktion, &TOEE::Produktionszeit},
    {&TOEEPanel::SetNutzen, &TOEE::Nutzungszeit},
    {&TOEEPanel::SetStockungen, &TOEE::Stockungsverlustzeit},
    {&TOEEPanel::SetGeschwindigkeit, &TOEE::Geschwindigkeitsverlustzeit},
    {&TOEEPanel::SetQualitaet, &TOEE::Ausschusszeit},
    {&TOEEPanel::SetGutmenge, &TOEE::Gutmengenzeit},
};

// The window only exists between start-up and shut-down, while both
// globals do; a window built outside that span is a programming error that
// must not become a null dereference.
TOEE& Berechnung() {
    if (!OEEBerechnung)
        throw std::logic_error("Das Berechnungsobjekt OEEBerechnung existiert nicht.");
    return *OEEBerechnung;
}

const TVersionInfo& Versionsinfo() {
    if (!VersionInfo)
        throw std::logic_error("Die Versionsinformation VersionInfo existiert nicht.");
    return *VersionInfo;
}

// CustomizeWindowHint turns off the default title-bar hints, so only the listed ones apply: a
// fixed-size frame with system menu, minimise and close, and no maximise button.
constexpr Qt::WindowFlags DialogRahmen =
    Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

// FormCreate comes last because it writes the figures into controls that must already exist; its
// setText calls raise EintraegeBearbeitet before any outside receiver can have connected. It
// throws logic_error from Berechnung() when OEEBerechnung is absent.
TForm1::TForm1(QWidget* Parent) : QWidget(Parent, DialogRahmen), Form(new Ui::TForm1) {
    // Set before the controls exist, so that every caption label measures
    // its text in the font it is drawn with.
    setFont(QFont(SchriftFamilie(), 9));
    Form->setupUi(this);
    HinweiseMitCrLf(this);
    SchriftenSetzen();
    Aktionen = new TFormAktionen(*this);
    auto* Leiste = new QMenuBar;
    Aktionen->MenuesFuellen(*Leiste);
    // Inserted before AufBildschirmPlatzieren, so the placement measures the window together with
    // its bar.
    MenueLeisteEinsetzen(*this, *Leiste);
    AufBildschirmPlatzieren(*this);
    EreignisseVerbinden();
    AenderungenMelden();
    FormCreate();
}

TForm1::~TForm1() = default;

// Returns the first installed family in preference order. With only "Liberation Sans" installed,
// that family is returned; with neither, the system's general font family is returned.
QString TForm1::SchriftFamilie() {
    const QStringList Installiert = QFontDatabase::families();
    for (const QString& Familie : {QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans")})
        if (Installiert.contains(Familie))
            return Familie;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void TForm1::SchriftenSetzen() {
    // The window's font already carries the family: the font list is read once.
    QFont Knopf(font().family());
    // A fixed pixel size, unlike the window's 9-point font.
    Knopf.setPixelSize(16);
    Knopf.setBold(true);
    Form->BerechneBtn->setFont(Knopf);
}

// Every connection uses Verbindungen as its context, and every body runs inside Geschuetzt.
void TForm1::EreignisseVerbinden() {
    const auto Eingabefelder = {Form->AuftragZtEdit,     Form->StoerZtEdit,   Form->UnterbZtEdit,
                                Form->RueZtEdit,         Form->GezMngEdit,    Form->AusVorSensoEdit,
                                Form->AusNachSensorEdit, Form->MaschTaktEdit, Form->StandTaktEdit,
                                Form->SollTaktEdit,      Form->LieferMngEdit};
    for (TLabeledEdit* Feld : Eingabefelder) {
        // The signal carries its sender, so one lambda serves all eleven fields and restores the
        // right field's text.
        connect(Feld, &TLabeledEdit::EditingDone, &Verbindungen, [this](TLabeledEdit* Sender) {
            Geschuetzt([&] { EingabeAbgeschlossen(Sender); });
        });
        connect(Feld, &TLabeledEdit::Entered, &Verbindungen,
                [this](TLabeledEdit* Sender) { Geschuetzt([&] { AuftragZtEditEnter(Sender); }); });
    }
    // Disabled, so these never fire; wired as the form resource has them.
    for (TLabeledEdit* Feld :
         {Form->VerFaktorEdit, Form->LeistFaktorEdit, Form->QualiFaktorEdit, Form->OEEEdit})
        connect(Feld, &TLabeledEdit::EditingDone, &Verbindungen, [this](TLabeledEdit* Sender) {
            Geschuetzt([&] { EingabeAbgeschlossen(Sender); });
        });

    // A single handler serves all four period editors: finishing any of them takes over every
    // entry, not only the period.
    const auto Zeitraum = [this] { Geschuetzt([this] { VonDateEditEditingDone(); }); };
    for (TDateEdit* Feld : {Form->VonDateEdit, Form->BisDateEdit})
        connect(Feld, &TDateEdit::EditingDone, &Verbindungen, Zeitraum);
    for (TTimeEdit* Feld : {Form->VonTimeEdit, Form->BisTimeEdit})
        connect(Feld, &TTimeEdit::EditingDone, &Verbindungen, Zeitraum);

    connect(Form->BerechneBtn, &QPushButton::clicked, &Verbindungen,
            [this] { Geschuetzt([this] { BerechneBtnClick(); }); });
}

void TForm1::FormCreate() {
    setWindowTitle(TitelKopf());
    ErgebnisseAnzeigen();
}

QString TForm1::TitelKopf() const {
    return TApplication::Title() + QStringLiteral("  V.") +
           QString::fromStdString(Versionsinfo().GetFileVersion());
}

// "12" parses and is not negative, so all fields are taken over. "-5" parses but fails the check,
// and "abc" does not parse; both restore AlterText and show the hint. If another field holds no
// whole number, EingabenUebernehmen throws before AlterText is updated.
void TForm1::EingabeAbgeschlossen(TLabeledEdit* Sender) {
    // Times, quantities and rates are never negative.
    std::int32_t Wert = 0;
    if (TryStrToInt(Sender->text(), Wert) && Wert >= 0) {
        EingabenUebernehmen();
        // Accepted and stored: a later refused entry comes back to this text.
        AlterText = Sender->text();
    } else {
        Sender->setText(AlterText);
        TEingabeHinweis::Zeigen(
            *Sender, QStringLiteral("Bitte eine ganze Zahl von 0 bis 2147483647 eingeben."));
    }
}

// Records the text a later refused entry returns to.
void TForm1::AuftragZtEditEnter(TLabeledEdit* Sender) {
    AlterText = Sender->text();
}

void TForm1::VonDateEditEditingDone() {
    EingabenUebernehmen();
}

void TForm1::BerechneBtnClick() {
    Auswerten();
}

void TForm1::EingabenUebernehmen() {
    EingabenLesen(Berechnung());
}

// The period is read first, so it is always stored even when a number field fails. The two rates
// are doubles in TOEE but are entered as whole numbers.
void TForm1::EingabenLesen(TOEE& O) const {
    // Each figure is stored as soon as it is read: a field that is no whole
    // number ends the take-over there and leaves the later figures as they are.
    O.Startzeitpunkt = DatumZeitAus(Form->VonDateEdit->date(), Form->VonTimeEdit->time());
    O.Endezeitpunkt = DatumZeitAus(Form->BisDateEdit->date(), Form->BisTimeEdit->time());
    O.Auftragszeit = StrToInt(Form->AuftragZtEdit->text());
    O.Unterbrechungszeit = StrToInt(Form->UnterbZtEdit->text());
    O.Ruestzeit = StrToInt(Form->RueZtEdit->text());
    O.Stoerzeit = StrToInt(Form->StoerZtEdit->text());
    O.GezaehlteMenge = StrToInt(Form->GezMngEdit->text());
    O.AusschussNachSensor = StrToInt(Form->AusNachSensorEdit->text());
    O.AusschussVorSensor = StrToInt(Form->AusVorSensoEdit->text());
    O.Liefermenge = StrToInt(Form->LieferMngEdit->text());
    O.Maschinentakt = StrToInt(Form->MaschTaktEdit->text());
    O.Standardtakt = StrToInt(Form->StandTaktEdit->text());
}

// The figures are shown even when Berechne reports an error, and before the message box. Only a
// positive code produces a message.
void TForm1::Auswerten() {
    const std::int32_t Code = Berechnung().Berechne();
    ErgebnisseAnzeigen();
    if (Code > 0)
        ShowMessage(QString::fromStdString(TOEE::FehlerText(Code)));
}

// Each setText or setDate that changes a control also emits that control's change signal. As a
// result, showing results emits EintraegeBearbeitet for the connected entry fields and period
// editors.
void TForm1::ErgebnisseAnzeigen() {
    const TOEE& O = Berechnung();
    Form->VonDateEdit->setDate(DatumVon(O.Startzeitpunkt));
    Form->VonTimeEdit->setTime(ZeitVon(O.Startzeitpunkt));
    Form->BisDateEdit->setDate(DatumVon(O.Endezeitpunkt));
    Form->BisTimeEdit->setTime(ZeitVon(O.Endezeitpunkt));
    for (const TFeldAnzeige& Anzeige : FeldAnzeigen)
        ((*Form).*Anzeige.Feld)->setText(Anzeige.Text(O));
    GrafikFuellen();
}

void TForm1::GrafikFuellen() {
    const TOEE& O = Berechnung();
    for (const TKaskadenFigur& Kaskade : KaskadenFiguren)
        (Form->OEEPanel1->*Kaskade.Setzen)(O.*Kaskade.Figur);
}

void TForm1::AenderungenMelden() {
    const auto Melden = [this] { emit EintraegeBearbeitet(); };
    // Only the ten fields EingabenLesen reads are connected here; the result fields never report
    // edits.
    for (TLabeledEdit* Feld :
         {Form->AuftragZtEdit, Form->UnterbZtEdit, Form->RueZtEdit, Form->StoerZtEdit,
          Form->GezMngEdit, Form->AusVorSensoEdit, Form->AusNachSensorEdit, Form->LieferMngEdit,
          Form->MaschTaktEdit, Form->StandTaktEdit})
        connect(Feld, &QLineEdit::textChanged, &Verbindungen, Melden);
    // Cast to the common base so that one initializer list, and the single dateTimeChanged
    // pointer, serve both TDateEdit and TTimeEdit.
    for (QDateTimeEdit* Feld : {static_cast<QDateTimeEdit*>(Form->VonDateEdit),
                                static_cast<QDateTimeEdit*>(Form->BisDateEdit),
                                static_cast<QDateTimeEdit*>(Form->VonTimeEdit),
                                static_cast<QDateTimeEdit*>(Form->BisTimeEdit)})
        connect(Feld, &QDateTimeEdit::dateTimeChanged, &Verbindungen, Melden);
}

// If a field holds no whole number, EConvertError propagates, and the global keeps the figures
// read before that field.
TOeeEintraege TForm1::EintraegeUebernehmen() {
    EingabenUebernehmen();
    return TOeeEintraege::Aus(Berechnung());
}

// The fields are read into a copy of the global, so a partial read never reaches OEEBerechnung.
// Figures not taken from the fields carry the global's values into Aus. On failure, Eintraege is
// left unchanged.
bool TForm1::FeldEintraege(TOeeEintraege& Eintraege) const {
    TOEE Gelesen = Berechnung();
    try {
        EingabenLesen(Gelesen);
        Eintraege = TOeeEintraege::Aus(Gelesen);
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

// The entries are shown once as loaded, then Auswerten recomputes and shows them again with the
// results.
void TForm1::EintraegeAuswerten(const TOeeEintraege& Eintraege) {
    Eintraege.In(Berechnung());
    ErgebnisseAnzeigen();
    Auswerten();
}

// Replaces the whole global with a default-constructed TOEE before showing it.
void TForm1::StartzahlenZeigen() {
    Berechnung() = TOEE();
    ErgebnisseAnzeigen();
}

// With Name "linie.oee" and Geaendert true, the title becomes the caption, " – *" and "linie.oee".
// With an empty name, the caption stands alone and Geaendert is ignored.
void TForm1::DateiTitel(const QString& Name, bool Geaendert) {
    if (Name.isEmpty())
        setWindowTitle(TitelKopf());
    else
        setWindowTitle(TitelKopf() + QStringLiteral(" – ") +
                       (Geaendert ? QStringLiteral("*") : QString()) + Name);
}

void TForm1::DateiOeffnen(const QString& Pfad) {
    // Reached through the actions object; failures are handled by Geschuetzt.
    Geschuetzt([&] { Aktionen->Dokument().OeffnenDatei(Pfad); });
}

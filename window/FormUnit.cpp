#include "window/FormUnit.h"

#include "calc/OEEUnit.h"
#include "chart/OEEPanelUnit.h"
#include "oeefile/Felder.h"
#include "oeefile/OeeDatei.h"
#include "platform/Application.h"
#include "platform/DateEdit.h"
#include "platform/DateTimeEdits.h"
#include "platform/EingabeHinweis.h"
#include "platform/Hints.h"
#include "platform/LabeledEdit.h"
#include "platform/MessageBox.h"
#include "platform/NumberTexts.h"
#include "platform/Ortszeit.h"
#include "platform/StatischerText.h"
#include "platform/TimeEdit.h"
#include "report/ErgebnisBericht.h"
#include "report/FeldFiguren.h"
#include "report/Kaskade.h"
#include "report/Vergleich.h"
#include "rtl/Errors.h"
#include "ui_FormUnit.h"
#include "version/vinfo.h"
#include "window/FormTeile.h"

#include <QAccessible>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

TOEE& Berechnung() {
    if (!OEEBerechnung)
        throw std::logic_error("Das Berechnungsobjekt OEEBerechnung existiert nicht.");
    return *OEEBerechnung;
}

namespace {

constexpr Qt::WindowFlags DialogRahmen =
    Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TForm1::TForm1(QWidget* Parent) : QWidget(Parent, DialogRahmen), Form(new Ui::TForm1) {
    // Set before the controls exist, so that every caption label measures
    // its text in the font it is drawn with.
    setFont(QFont(SchriftFamilie(), 9));
    Form->setupUi(this);
    HinweiseMitCrLf(this);
    FelderFinden();
    AenderungsFelderAnlegen();
    SchriftenSetzen();
    EreignisseVerbinden();
    AenderungenMelden();
    FormCreate();
}

TForm1::~TForm1() {
    QAccessible::removeActivationObserver(this);
}

QWidget& TForm1::Diagramm() const {
    return *Form->OEEPanel1;
}

QPushButton& TForm1::BerechneKnopf() const {
    return *Form->BerechneBtn;
}

void TForm1::FelderFinden() {
    // In the order of the table of fields, which names each field and its
    // caption: a field that stands elsewhere here, or a form whose caption
    // differs from the table's, is a programming error.
    const Ui::TForm1& F = *Form;
    FFelder = {F.KalZtEdit,         F.AuftragZtEdit,    F.BetrZtEdit,      F.StoerZtEdit,
               F.GeschVerlZtEdit,   F.LeistVerlZtEdit,  F.AusVerlZtEdit,   F.NiProdZtEdit,
               F.UnterbZtEdit,      F.RueZtEdit,        F.ProdZtEdit,      F.StockVerlZtEdit,
               F.NutzZtEdit,        F.GutMngZtEdit,     F.GezMngEdit,      F.AusVorSensoEdit,
               F.AusNachSensorEdit, F.AusGesMngEdit,    F.GesamtMngEdit,   F.GutMngEdit,
               F.LieferMngEdit,     F.MaschTaktEdit,    F.StandTaktEdit,   F.DurchTaktEdit,
               F.SollTaktEdit,      F.EffektivTaktEdit, F.MaximalTaktEdit, F.VerFaktorEdit,
               F.LeistFaktorEdit,   F.QualiFaktorEdit,  F.OEEEdit};
    for (size_t I = 0; I < Felder.size(); ++I) {
        if (FFelder[I]->objectName() != QLatin1String(Felder[I].Objekt))
            throw std::logic_error(std::string("Das Feld ") + Felder[I].Objekt +
                                   " steht nicht an seinem Platz.");
        if (FFelder[I]->LabelCaption() != Felder[I].Beschriftung() + QLatin1Char(':'))
            throw std::logic_error(std::string("Das Feld ") + Felder[I].Objekt +
                                   " trägt eine andere Beschriftung als in der Feldtabelle.");
        FHinweise[I] = FFelder[I]->toolTip();
        FFelder[I]->installEventFilter(this);
    }
    QAccessible::installActivationObserver(this);
}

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
    Knopf.setPixelSize(16);
    Knopf.setBold(true);
    Form->BerechneBtn->setFont(Knopf);
}

void TForm1::EreignisseVerbinden() {
    // The entry fields and, as the form resource wires it, the rate
    // "Solltakt", which is never read.
    std::vector<TLabeledEdit*> Eingabefelder{Form->SollTaktEdit};
    for (size_t I = 0; I < Felder.size(); ++I)
        if (Felder[I].IstEintrag())
            Eingabefelder.push_back(FFelder[I]);
    for (TLabeledEdit* Feld : Eingabefelder) {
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
    StartzeitraumUmrechnen();
    ErgebnisseAnzeigen();
}

QString TForm1::TitelKopf() const {
    return TApplication::Title() + QStringLiteral("  V.") + QString::fromStdString(Dateiversion());
}

void TForm1::EingabeAbgeschlossen(TLabeledEdit* Sender) {
    // Times, quantities and rates are never negative.
    std::int32_t Wert = 0;
    if (TryStrToInt(Sender->text(), Wert) && Wert >= 0) {
        EingabenUebernehmen();
        // Accepted and stored: a later refused entry comes back to this text.
        AlterText = Sender->text();
        VergleichZeigen();
    } else {
        Sender->setText(AlterText);
        TEingabeHinweis::Zeigen(
            *Sender, QStringLiteral("Bitte eine ganze Zahl von 0 bis 2147483647 eingeben."));
    }
}

void TForm1::AuftragZtEditEnter(TLabeledEdit* Sender) {
    AlterText = Sender->text();
}

void TForm1::VonDateEditEditingDone() {
    // A time skipped when the clocks go forward is refused, as a date that
    // does not exist is; the period shown goes back to the one taken over.
    const std::pair<TDateEdit*, TTimeEdit*> Punkte[] = {{Form->VonDateEdit, Form->VonTimeEdit},
                                                        {Form->BisDateEdit, Form->BisTimeEdit}};
    for (const auto& [Datum, Zeit] : Punkte) {
        if (Ortszeit::GibtEs(DatumZeitAus(Datum->date(), Zeit->time())))
            continue;
        const QString Tag = Datum->text();
        ZeitraumAnzeigen();
        TEingabeHinweis::Zeigen(*Zeit, QStringLiteral("Diese Uhrzeit gibt es am %1 nicht: Die Uhr "
                                                      "wird dort auf Sommerzeit vorgestellt.")
                                           .arg(Tag));
        return;
    }
    EingabenUebernehmen();
    VergleichZeigen();
}

void TForm1::BerechneBtnClick() {
    Auswerten();
}

void TForm1::EingabenUebernehmen() {
    EingabenLesen(Berechnung());
}

void TForm1::EingabenLesen(TOEE& O) const {
    // Each figure is stored as soon as it is read: a field that is no whole
    // number ends the take-over there and leaves the later figures as they are.
    // The fields show wall-clock time; the calculation counts in standard
    // time, so that the period's length is the time that really passed.
    O.Startzeitpunkt = Ortszeit::OhneSommerzeit(
        DatumZeitAus(Form->VonDateEdit->date(), Form->VonTimeEdit->time()));
    O.Endezeitpunkt = Ortszeit::OhneSommerzeit(
        DatumZeitAus(Form->BisDateEdit->date(), Form->BisTimeEdit->time()));
    for (const TFeld* Feld : FelderNachNummer()) {
        if (!Feld->IstEintrag())
            continue;
        const std::int32_t Wert = StrToInt(FFelder[FeldIndex(*Feld)]->text());
        // Times and rates take the whole number as a double.
        if (Feld->Zahl)
            O.*Feld->Zahl = Wert;
        else
            O.*Feld->Anzahl = Wert;
    }
}

void TForm1::Auswerten() {
    const double Maschinentakt = Berechnung().Maschinentakt;
    const double Standardtakt = Berechnung().Standardtakt;
    const std::int32_t Code = Berechnung().Berechne();
    ErgebnisseAnzeigen();
    FAngezeigtCode = Code;
    AnhebungenZeigen(Maschinentakt, Standardtakt);
    if (Code > 0)
        ShowMessage(QString::fromStdString(TOEE::FehlerText(Code)));
}

// The evaluation raises a rate that lies below the average rate, or below
// the machine rate: kept, but said at the field, and its hint keeps what
// the user entered.
void TForm1::AnhebungenZeigen(double Maschinentakt, double Standardtakt) {
    const TOEE& O = Berechnung();
    struct TAnhebung {
        TLabeledEdit* Feld;
        double Eingegeben;
        double Jetzt;
        const char* Name;
        const char* Grund;
    };
    const TAnhebung Anhebungen[] = {
        {Form->MaschTaktEdit, Maschinentakt, O.Maschinentakt, "Maschinentakt",
         "Der Durchschnittstakt lag darüber."},
        {Form->StandTaktEdit, Standardtakt, O.Standardtakt, "Standardtakt",
         "Der Maschinentakt lag darüber."},
    };
    TLabeledEdit* Gemeldet = nullptr;
    for (const TAnhebung& A : Anhebungen) {
        const size_t I = static_cast<size_t>(std::find(FFelder.begin(), FFelder.end(), A.Feld) -
                                             FFelder.begin());
        const bool Angehoben = A.Jetzt > A.Eingegeben;
        const QString Zeile = Angehoben
                                  ? QStringLiteral("Eingegeben: %1 Stk/min, von der "
                                                   "Auswertung auf %2 angehoben.")
                                        .arg(RoundedToStr(A.Eingegeben), RoundedToStr(A.Jetzt))
                                  : QString();
        if (Zeile != FAnhebungen[I]) {
            FAnhebungen[I] = Zeile;
            A.Feld->setToolTip(Hinweis(I) + (FVergleichZeilen[I].isEmpty()
                                                 ? QString()
                                                 : QStringLiteral("\r\n") + FVergleichZeilen[I]));
        }
        if (Angehoben && !Gemeldet) {
            Gemeldet = A.Feld;
            TEingabeHinweis::Zeigen(*A.Feld, QStringLiteral("%1 auf %2 angehoben: %3")
                                                 .arg(QLatin1String(A.Name), RoundedToStr(A.Jetzt),
                                                      QString::fromUtf8(A.Grund)));
        }
    }
}

QString TForm1::Hinweis(size_t I) const {
    return FAnhebungen[I].isEmpty() ? FHinweise[I]
                                    : FHinweise[I] + QStringLiteral("\r\n") + FAnhebungen[I];
}

void TForm1::EingabeBeenden() {
    // The date and time fields hold the focus in their inner line edit.
    for (QWidget* Fokus = focusWidget(); Fokus && Fokus != this; Fokus = Fokus->parentWidget()) {
        if (auto* Feld = qobject_cast<TLabeledEdit*>(Fokus))
            return Feld->Abschliessen();
        if (auto* Datum = qobject_cast<TDateEdit*>(Fokus))
            return Datum->Abschliessen();
        if (auto* Zeit = qobject_cast<TTimeEdit*>(Fokus))
            return Zeit->Abschliessen();
    }
}

void TForm1::ErgebnisseAnzeigen() {
    const TOEE& O = Berechnung();
    ZeitraumAnzeigen();
    for (const TFeld* Feld : FelderNachNummer())
        FFelder[FeldIndex(*Feld)]->setText(FeldText(*Feld, O));
    GrafikFuellen();
    if (FAngezeigt)
        *FAngezeigt = O;
    else
        FAngezeigt = std::make_unique<TOEE>(O);
    VergleichZeigen();
}

void TForm1::ZeitraumAnzeigen() {
    const TOEE& O = Berechnung();
    const TDateTime Von = Ortszeit::MitSommerzeit(O.Startzeitpunkt);
    const TDateTime Bis = Ortszeit::MitSommerzeit(O.Endezeitpunkt);
    Form->VonDateEdit->setDate(DatumVon(Von));
    Form->VonTimeEdit->setTime(ZeitVon(Von));
    Form->BisDateEdit->setDate(DatumVon(Bis));
    Form->BisTimeEdit->setTime(ZeitVon(Bis));
}

// The calculation's constructor takes the clock's wall-clock time; the
// window keeps the period in standard time. Only a day with a change of the
// clocks in it gets another length, and so another evaluation.
void TForm1::StartzeitraumUmrechnen() {
    TOEE& O = Berechnung();
    const TDateTime Von = Ortszeit::OhneSommerzeit(O.Startzeitpunkt);
    const TDateTime Bis = Ortszeit::OhneSommerzeit(O.Endezeitpunkt);
    const bool AndereLaenge = Bis - Von != O.Endezeitpunkt - O.Startzeitpunkt;
    O.Startzeitpunkt = Von;
    O.Endezeitpunkt = Bis;
    if (AndereLaenge)
        O.Berechne();
}

void TForm1::GrafikFuellen() {
    Form->OEEPanel1->SetFiguren(KaskadeAus(Berechnung()));
}

void TForm1::AenderungenMelden() {
    const auto Melden = [this] { emit EintraegeBearbeitet(); };
    for (size_t I = 0; I < Felder.size(); ++I)
        if (Felder[I].IstEintrag())
            connect(FFelder[I], &QLineEdit::textChanged, &Verbindungen, Melden);
    for (QDateTimeEdit* Feld : {static_cast<QDateTimeEdit*>(Form->VonDateEdit),
                                static_cast<QDateTimeEdit*>(Form->BisDateEdit),
                                static_cast<QDateTimeEdit*>(Form->VonTimeEdit),
                                static_cast<QDateTimeEdit*>(Form->BisTimeEdit)})
        connect(Feld, &QDateTimeEdit::dateTimeChanged, &Verbindungen, Melden);
}

TOeeEintraege TForm1::EintraegeUebernehmen() {
    EingabenUebernehmen();
    return TOeeEintraege::Aus(Berechnung());
}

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

void TForm1::EintraegeAuswerten(const TOeeEintraege& Eintraege) {
    Eintraege.In(Berechnung());
    ErgebnisseAnzeigen();
    Auswerten();
}

void TForm1::StartzahlenZeigen() {
    Berechnung() = TOEE();
    StartzeitraumUmrechnen();
    ErgebnisseAnzeigen();
    FAngezeigtCode = 0;
}

void TForm1::DateiTitel(const QString& Name, bool Geaendert) {
    if (Name.isEmpty())
        setWindowTitle(TitelKopf());
    else
        setWindowTitle(TitelKopf() + QStringLiteral(" – ") +
                       (Geaendert ? QStringLiteral("*") : QString()) + Name);
}

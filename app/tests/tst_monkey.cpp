#include "app/Programm.h"
#include "calc/OEEUnit.h"
#include "chart/OEEPanelUnit.h"
#include "platform/DateTimeEdits.h"
#include "platform/MessageBox.h"
#include "platform/NumberTexts.h"
#include "platform/Ortszeit.h"
#include "rtl/Errors.h"
#include "window/Dialoge.h"
#include "window/FormAktionen.h"
#include "window/FormUnit.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <map>
#include <random>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// A seeded monkey on the real program: random clicks anywhere, typing into
// whatever has the focus, period changes and "Berechnen", tens of thousands of
// times. After every evaluation the window must show exactly what the
// calculation holds, in its fields and its chart, and nothing but conversion
// errors and evaluation results may ever reach the error report.
//
// OEE_MONKEY_SEED and OEE_MONKEY_EVENTS replay or lengthen a run; a failure
// names both.

namespace {

constexpr std::uint64_t StandardStartwert = 0x4F45452D41464645ull;
constexpr long long StandardAnzahl = 20000;

std::uint64_t Startwert = StandardStartwert;
long long Anzahl = StandardAnzahl;
// Read by the sanitizers' death callback, so a crash names its event too.
volatile long long LaufendesEreignis = 0;

// Every figure field, shown as the window must show it.
struct TPruefFeld {
    const char* Name;
    QString (*Anzeige)(const TOEE& O);
};

const std::array<TPruefFeld, 31> PruefFelder{{
    {"AuftragZtEdit", [](const TOEE& O) { return RoundedToStr(O.Auftragszeit); }},
    {"UnterbZtEdit", [](const TOEE& O) { return RoundedToStr(O.Unterbrechungszeit); }},
    {"RueZtEdit", [](const TOEE& O) { return RoundedToStr(O.Ruestzeit); }},
    {"StoerZtEdit", [](const TOEE& O) { return RoundedToStr(O.Stoerzeit); }},
    {"GezMngEdit", [](const TOEE& O) { return IntToStr(O.GezaehlteMenge); }},
    {"AusNachSensorEdit", [](const TOEE& O) { return IntToStr(O.AusschussNachSensor); }},
    {"AusVorSensoEdit", [](const TOEE& O) { return IntToStr(O.AusschussVorSensor); }},
    {"LieferMngEdit", [](const TOEE& O) { return IntToStr(O.Liefermenge); }},
    {"MaschTaktEdit", [](const TOEE& O) { return RoundedToStr(O.Maschinentakt); }},
    {"StandTaktEdit", [](const TOEE& O) { return RoundedToStr(O.Standardtakt); }},
    {"AusGesMngEdit", [](const TOEE& O) { return IntToStr(O.Ausschussmenge); }},
    {"AusVerlZtEdit", [](const TOEE& O) { return RoundedToStr(O.Ausschusszeit); }},
    {"BetrZtEdit", [](const TOEE& O) { return RoundedToStr(O.Betriebszeit); }},
    {"DurchTaktEdit", [](const TOEE& O) { return RoundedToStr(O.Durchschnittstakt); }},
    {"EffektivTaktEdit", [](const TOEE& O) { return RoundedToStr(O.Effektivtakt); }},
    {"MaximalTaktEdit", [](const TOEE& O) { return RoundedToStr(O.Maximaltakt); }},
    {"SollTaktEdit", [](const TOEE& O) { return RoundedToStr(O.Solltakt); }},
    {"NiProdZtEdit", [](const TOEE& O) { return RoundedToStr(O.Nichtproduktionszeit); }},
    {"GesamtMngEdit", [](const TOEE& O) { return IntToStr(O.Gesamtmenge); }},
    {"GeschVerlZtEdit", [](const TOEE& O) { return RoundedToStr(O.Geschwindigkeitsverlustzeit); }},
    {"GutMngEdit", [](const TOEE& O) { return IntToStr(O.Gutstueckmenge); }},
    {"GutMngZtEdit", [](const TOEE& O) { return RoundedToStr(O.Gutmengenzeit); }},
    {"KalZtEdit", [](const TOEE& O) { return RoundedToStr(O.Kalenderzeit); }},
    {"LeistVerlZtEdit", [](const TOEE& O) { return RoundedToStr(O.Leistungsverlustzeit); }},
    {"NutzZtEdit", [](const TOEE& O) { return RoundedToStr(O.Nutzungszeit); }},
    {"ProdZtEdit", [](const TOEE& O) { return RoundedToStr(O.Produktionszeit); }},
    {"StockVerlZtEdit", [](const TOEE& O) { return RoundedToStr(O.Stockungsverlustzeit); }},
    {"VerFaktorEdit", [](const TOEE& O) { return FormatFactor(O.Verfuegbarkeitsfaktor); }},
    {"LeistFaktorEdit", [](const TOEE& O) { return FormatFactor(O.Leistungsfaktor); }},
    {"QualiFaktorEdit", [](const TOEE& O) { return FormatFactor(O.Qualitaetsfaktor); }},
    {"OEEEdit", [](const TOEE& O) { return FormatFactor(O.Gesamtanlageneffektivitaet); }},
}};

// The entry fields a take-over reads strictly, in any order: a conversion
// error must name the text of one of them.
const std::array<const char*, 10> StriktGelesen{
    {"AuftragZtEdit", "UnterbZtEdit", "RueZtEdit", "StoerZtEdit", "GezMngEdit", "AusNachSensorEdit",
     "AusVorSensoEdit", "LieferMngEdit", "MaschTaktEdit", "StandTaktEdit"}};

// The chart's cascade figures and the figures of the calculation they show.
struct TFigur {
    const char* Name;
    double (TOEEPanel::*Panel)() const;
    double TOEE::*Berechnung;
};

const std::array<TFigur, 13> Figuren{{
    {"Kalender", &TOEEPanel::Kalender, &TOEE::Kalenderzeit},
    {"PlanNichtProd", &TOEEPanel::PlanNichtProd, &TOEE::Nichtproduktionszeit},
    {"Auftrag", &TOEEPanel::Auftrag, &TOEE::Auftragszeit},
    {"Betrieb", &TOEEPanel::Betrieb, &TOEE::Betriebszeit},
    {"Unterbrechungen", &TOEEPanel::Unterbrechungen, &TOEE::Unterbrechungszeit},
    {"Stoerungen", &TOEEPanel::Stoerungen, &TOEE::Stoerzeit},
    {"Ruesten", &TOEEPanel::Ruesten, &TOEE::Ruestzeit},
    {"Produktion", &TOEEPanel::Produktion, &TOEE::Produktionszeit},
    {"Nutzen", &TOEEPanel::Nutzen, &TOEE::Nutzungszeit},
    {"Stockungen", &TOEEPanel::Stockungen, &TOEE::Stockungsverlustzeit},
    {"Geschwindigkeit", &TOEEPanel::Geschwindigkeit, &TOEE::Geschwindigkeitsverlustzeit},
    {"Qualitaet", &TOEEPanel::Qualitaet, &TOEE::Ausschusszeit},
    {"Gutmenge", &TOEEPanel::Gutmenge, &TOEE::Gutmengenzeit},
}};

// What the window shows at one moment.
struct TStand {
    std::array<QString, PruefFelder.size()> Texte;
    std::array<double, Figuren.size()> Werte{};
    QDate VonDatum, BisDatum;
    QTime VonZeit, BisZeit;
};

// Tokens a user might type into a number field.
const std::array<const char*, 26> Woerter{{
    "0",
    "1",
    "-1",
    "+7",
    "42",
    "-30",
    "2147483647",
    "-2147483648",
    "2147483648",
    "-2147483649",
    "99999999999",
    "-",
    "+",
    " ",
    " 12 ",
    "abc",
    "x1",
    "1e5",
    "3,5",
    "12.5",
    "0x1F",
    "ä",
    "--5",
    "1 2",
    "123456789012345678901234567890",
    "00000000000000000000000000000000012",
}};

// The offscreen platform notes every feature it lacks whenever the calendar
// pops up; that says nothing about the program and would bury what does.
QtMessageHandler VorigeAusgabe = nullptr;

void Ausgabe(QtMsgType Typ, const QMessageLogContext& Kontext, const QString& Text) {
    if (Typ == QtWarningMsg && Text.startsWith(QLatin1String("This plugin does not support")))
        return;
    VorigeAusgabe(Typ, Kontext, Text);
}

QString ZahlAlsText(double Wert) {
    return QString::number(Wert, 'g', 17);
}

} // namespace

class TstMonkey : public QObject {
    Q_OBJECT

public:
    explicit TstMonkey(TForm1& Fenster) : Form(Fenster) {}

private slots:
    void initTestCase();
    void zufallsereignisse();
    void cleanupTestCase();

protected:
    // Refuses to close the window, as a user would who answers "Beenden"
    // with "no": the run goes on.
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    // The monkey's actions.
    void Schritt();
    void PopupBedienen(QWidget* Popup);
    void Klicken(QWidget* Ziel, bool Doppelt = false);
    void BerechnenKlicken();
    void IrgendwoKlicken();
    void FeldBearbeiten();
    void Ausfuellen();
    void Eintragen(QWidget* Feld, const QString& Text);
    void TasteDruecken();
    void Tippen(const QString& Text);
    void Taste(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
    QString Wort(bool Datumsfeld);
    QWidget* Tastaturziel() const;
    QString Fokusname() const;

    // The checks.
    void Gedrueckt();
    void Geklickt();
    void Nachpruefen();
    void Gemeldet(const QString& Meldung);
    TStand StandLesen() const;
    void Fehler(const QString& Text);
    QString Bericht() const;

    std::uint64_t Zahl() { return Zufall(); }
    int Bis(int N) { return static_cast<int>(Zufall() % static_cast<std::uint64_t>(N)); }
    bool Chance(int Prozent) { return Bis(100) < Prozent; }
    void Protokoll(const QString& Aktion);

    TForm1& Form;
    std::mt19937_64 Zufall;
    QPushButton* Knopf = nullptr;
    TOEEPanel* Panel = nullptr;
    std::array<QLineEdit*, PruefFelder.size()> FeldWidgets{};
    QDateEdit* VonDatum = nullptr;
    QDateEdit* BisDatum = nullptr;
    QTimeEdit* VonZeit = nullptr;
    QTimeEdit* BisZeit = nullptr;
    std::vector<QWidget*> Eingabefelder;

    long long Ereignis = 0;
    std::deque<QString> LetzteAktionen;
    QStringList Fehlerliste;

    // From the press of "Berechnen" to its click.
    bool Gedrueckt_ = false;
    TStand VorDemKlick;
    QStringList MeldungenDerAuswertung;
    bool Mathefehler = false;
    QString ErwarteteMeldung;

    // What the last evaluation (or the start) left on screen.
    TStand Angezeigt;
    int PopupSchritte = 0;

    long long Auswertungen = 0;
    std::int32_t Code = 0;
    std::map<std::int32_t, long long> Codes;
    long long Mathefehler_ = 0;
    long long Umwandlungsfehler = 0;
};

void TstMonkey::initTestCase() {
    VorigeAusgabe = qInstallMessageHandler(Ausgabe);
    Knopf = Form.findChild<QPushButton*>("BerechneBtn");
    Panel = Form.findChild<TOEEPanel*>("OEEPanel1");
    VonDatum = Form.findChild<QDateEdit*>("VonDateEdit");
    BisDatum = Form.findChild<QDateEdit*>("BisDateEdit");
    VonZeit = Form.findChild<QTimeEdit*>("VonTimeEdit");
    BisZeit = Form.findChild<QTimeEdit*>("BisTimeEdit");
    QVERIFY(Knopf && Panel && VonDatum && BisDatum && VonZeit && BisZeit);
    for (std::size_t I = 0; I < PruefFelder.size(); ++I) {
        FeldWidgets[I] = Form.findChild<QLineEdit*>(PruefFelder[I].Name);
        QVERIFY2(FeldWidgets[I], PruefFelder[I].Name);
        if (FeldWidgets[I]->isEnabled())
            Eingabefelder.push_back(FeldWidgets[I]);
    }
    for (QWidget* Periode : std::initializer_list<QWidget*>{VonDatum, VonZeit, BisDatum, BisZeit})
        Eingabefelder.push_back(Periode);

    SetShowMessageHook([this](const QString& Text) { Gemeldet(Text); });
    // A dialog the monkey opens is closed with Escape at once: no file is
    // chosen, so none is written.
    TDialogHooks Hooks;
    Hooks.Frage = [this](const QString& Frage) {
        Protokoll(QStringLiteral("Escape on \"%1\"").arg(Frage));
        return TAntwort::Abbrechen;
    };
    Hooks.Datei = [this](const TDateiWahl& Wahl) {
        Protokoll(QStringLiteral("Escape on the file dialog \"%1\"").arg(Wahl.Titel));
        return QString();
    };
    Hooks.Hinweis = [this](const QString& Titel, const QString&) {
        Protokoll(QStringLiteral("Escape on the box \"%1\"").arg(Titel));
    };
    Hooks.Eigenschaften = [this](TOeeEigenschaften&) {
        Protokoll(QStringLiteral("Escape on the properties dialog"));
        return false;
    };
    SetDialogHooks(Hooks);
    Form.installEventFilter(this);
    // "Neu" shows the start figures without an evaluation: what is shown
    // from then on is what later checks compare with.
    auto* Aktionen = Form.findChild<TFormAktionen*>();
    QVERIFY(Aktionen);
    connect(Aktionen->Neu(), &QAction::triggered, this, [this] { Angezeigt = StandLesen(); });
    connect(Knopf, &QPushButton::pressed, this, &TstMonkey::Gedrueckt);
    // Connected after the window's own handler, so it runs once the
    // evaluation has written the fields and the chart.
    connect(Knopf, &QPushButton::clicked, this, &TstMonkey::Geklickt);

    Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form));

    // The start shows the constructor's evaluation.
    Angezeigt = StandLesen();
    for (std::size_t I = 0; I < PruefFelder.size(); ++I)
        QCOMPARE(Angezeigt.Texte[I], PruefFelder[I].Anzeige(*OEEBerechnung));
    for (std::size_t I = 0; I < Figuren.size(); ++I)
        QCOMPARE(Angezeigt.Werte[I], (*OEEBerechnung).*Figuren[I].Berechnung);
}

bool TstMonkey::eventFilter(QObject* Ziel, QEvent* Ereignis) {
    if (Ziel == &Form && Ereignis->type() == QEvent::Close) {
        Protokoll(QStringLiteral("closing refused"));
        Ereignis->ignore();
        return true;
    }
    return QObject::eventFilter(Ziel, Ereignis);
}

void TstMonkey::cleanupTestCase() {
    Form.removeEventFilter(this);
    SetDialogHooks({});
    SetShowMessageHook({});
    qInstallMessageHandler(VorigeAusgabe);
}

void TstMonkey::zufallsereignisse() {
    Zufall.seed(Startwert);
    std::printf("Monkey: seed %llu, %lld events (replay: OEE_MONKEY_SEED=%llu "
                "OEE_MONKEY_EVENTS=%lld)\n",
                static_cast<unsigned long long>(Startwert), Anzahl,
                static_cast<unsigned long long>(Startwert), Anzahl);
    std::fflush(stdout);
    for (Ereignis = 1; Ereignis <= Anzahl; ++Ereignis) {
        LaufendesEreignis = Ereignis;
        Schritt();
        // Lets every repaint and posted event run, as the event loop would.
        QCoreApplication::processEvents();
        if (!QApplication::activePopupWidget() && !Form.isActiveWindow()) {
            Form.activateWindow();
            QCoreApplication::processEvents();
        }
        Nachpruefen();
        if (!Fehlerliste.isEmpty())
            QFAIL(qPrintable(Bericht()));
    }
    // Digits typed into a calendar pop-up show a date label that the calendar
    // accepts after a delay; a calendar destroyed before that leaks the
    // label's validator inside Qt. A user's last second does not end the
    // program, so let every delay run out.
    int Verzoegerung = 0;
    for (const QCalendarWidget* Kalender : Form.findChildren<QCalendarWidget*>())
        Verzoegerung = qMax(Verzoegerung, Kalender->dateEditAcceptDelay());
    if (QWidget* Popup = QApplication::activePopupWidget())
        Popup->close();
    QTest::qWait(Verzoegerung + 200);

    QString Ergebnisse;
    for (const auto& [Ergebnis, Anzahl] : Codes)
        Ergebnisse += QStringLiteral(" %1: %2,").arg(Ergebnis).arg(Anzahl);
    std::printf("Monkey: %lld evaluations (by result code:%s math error: %lld), "
                "%lld conversion errors reported\n",
                Auswertungen, qPrintable(Ergebnisse), Mathefehler_, Umwandlungsfehler);
    // Without evaluations the run proved nothing about them.
    QVERIFY(Anzahl < 100 || Auswertungen > 0);
}

void TstMonkey::Schritt() {
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        PopupBedienen(Popup);
        return;
    }
    PopupSchritte = 0;
    const int Wahl = Bis(100);
    if (Wahl < 12)
        BerechnenKlicken();
    else if (Wahl < 17)
        Ausfuellen();
    else if (Wahl < 35)
        IrgendwoKlicken();
    else if (Wahl < 65)
        FeldBearbeiten();
    else if (Wahl < 88)
        TasteDruecken();
    else
        Tippen(Wort(qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget()) != nullptr));
}

// A calendar pop-up: a few clicks and keys inside it, then it is closed.
void TstMonkey::PopupBedienen(QWidget* Popup) {
    ++PopupSchritte;
    if (PopupSchritte > 8) {
        Protokoll(QStringLiteral("close pop-up"));
        Popup->close();
    } else if (PopupSchritte > 6) {
        Taste(Qt::Key_Escape);
    } else if (Chance(50)) {
        const QPoint Punkt(Bis(qMax(1, Popup->width())), Bis(qMax(1, Popup->height())));
        Protokoll(QStringLiteral("click pop-up at %1,%2").arg(Punkt.x()).arg(Punkt.y()));
        // The calendar's month button opens a menu that runs its own event
        // loop until the user picks or leaves it; this timer leaves it, so
        // the click returns.
        QTimer::singleShot(0, this, [] {
            if (auto* Menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                Menue->close();
            }
        });
        QTest::mouseClick(Popup->windowHandle(), Qt::LeftButton, {}, Punkt);
    } else {
        static const std::array<Qt::Key, 9> Tasten{{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                                    Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                                                    Qt::Key_Return, Qt::Key_Escape, Qt::Key_Home}};
        Taste(Tasten[static_cast<std::size_t>(Bis(Tasten.size()))]);
    }
}

// A left click at a random point of Ziel, delivered to the window as the
// platform would, so Qt picks the widget under the point.
void TstMonkey::Klicken(QWidget* Ziel, bool Doppelt) {
    QPoint Punkt(Bis(qMax(1, Ziel->width())), Bis(qMax(1, Ziel->height())));
    Punkt = Ziel->mapTo(&Form, Punkt);
    // QTest takes the null point for "the centre".
    if (Punkt.isNull())
        Punkt = QPoint(1, 1);
    Protokoll(QStringLiteral("%1 %2 (%3) at %4,%5")
                  .arg(QString::fromLatin1(Doppelt ? "double-click" : "click"), Ziel->objectName(),
                       QString::fromLatin1(Ziel->metaObject()->className()))
                  .arg(Punkt.x())
                  .arg(Punkt.y()));
    if (Doppelt)
        QTest::mouseDClick(Form.windowHandle(), Qt::LeftButton, {}, Punkt);
    else
        QTest::mouseClick(Form.windowHandle(), Qt::LeftButton, {}, Punkt);
}

void TstMonkey::BerechnenKlicken() {
    Klicken(Knopf);
}

void TstMonkey::IrgendwoKlicken() {
    QList<QWidget*> Sichtbar;
    for (QWidget* W : Form.findChildren<QWidget*>())
        if (W->isVisible())
            Sichtbar << W;
    Sichtbar << &Form;
    Klicken(Sichtbar[Bis(static_cast<int>(Sichtbar.size()))], Chance(10));
}

// Into an entry or period field: replace or extend its text, then finish
// with Return, Tab, Shift+Tab or not at all.
void TstMonkey::FeldBearbeiten() {
    QWidget* Feld = Eingabefelder[static_cast<std::size_t>(Bis(Eingabefelder.size()))];
    Klicken(Feld);
    if (Chance(70))
        Taste(Qt::Key_A, Qt::ControlModifier);
    const QString Text = Wort(qobject_cast<QAbstractSpinBox*>(Feld) != nullptr);
    if (Text.isEmpty())
        Taste(Qt::Key_Delete);
    else
        Tippen(Text);
    const int Ende = Bis(100);
    if (Ende < 35)
        Taste(Qt::Key_Return);
    else if (Ende < 65)
        Taste(Qt::Key_Tab);
    else if (Ende < 75)
        Taste(Qt::Key_Backtab, Qt::ShiftModifier);
}

// A user filling in the whole form with figures of a plausible shift, now
// and then one of them wild, so that evaluations also succeed and reach the
// later checks and the arithmetic's limits.
void TstMonkey::Ausfuellen() {
    Protokoll(QStringLiteral("fill in the form:"));
    const int Tage = 1 + Bis(3);
    Eintragen(BisDatum, VonDatum->date().addDays(Tage).toString(QStringLiteral("dd.MM.yyyy")));
    Eintragen(BisZeit, VonZeit->time().toString(QStringLiteral("HH:mm")));
    const int Auftrag = 400 + Bis(1041);
    const int Gezaehlt = 1000 + Bis(49001);
    const int Takt = 10 + Bis(111);
    const std::array<std::pair<const char*, int>, 10> Werte{{
        {"AuftragZtEdit", Auftrag},
        {"UnterbZtEdit", Bis(Auftrag / 4)},
        {"RueZtEdit", Bis(Auftrag / 5)},
        {"StoerZtEdit", Bis(Auftrag / 5)},
        {"GezMngEdit", Gezaehlt},
        {"AusNachSensorEdit", Bis(Gezaehlt / 10)},
        {"AusVorSensoEdit", Bis(Gezaehlt / 10)},
        {"LieferMngEdit", Bis(Gezaehlt)},
        {"MaschTaktEdit", Takt},
        {"StandTaktEdit", Takt + Bis(51)},
    }};
    const int Wild = Chance(40) ? Bis(static_cast<int>(Werte.size())) : -1;
    for (int I = 0; I < static_cast<int>(Werte.size()); ++I) {
        const auto& [Name, Wert] = Werte[static_cast<std::size_t>(I)];
        QString Text = QString::number(Wert);
        if (I == Wild)
            Text = Chance(50) ? QString::number(-Wert)
                              : QString::fromUtf8(Woerter[static_cast<std::size_t>(Bis(11))]);
        Eintragen(Form.findChild<QWidget*>(Name), Text);
    }
}

void TstMonkey::Eintragen(QWidget* Feld, const QString& Text) {
    Klicken(Feld);
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(Text);
    Taste(Qt::Key_Tab);
}

void TstMonkey::TasteDruecken() {
    static const std::array<Qt::Key, 24> Tasten{
        {Qt::Key_0,      Qt::Key_5,        Qt::Key_9,         Qt::Key_Minus,  Qt::Key_Plus,
         Qt::Key_X,      Qt::Key_Space,    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
         Qt::Key_Right,  Qt::Key_Home,     Qt::Key_End,       Qt::Key_Up,     Qt::Key_Down,
         Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Tab,
         Qt::Key_Tab,    Qt::Key_Escape,   Qt::Key_F4,        Qt::Key_Period}};
    // The commands' shortcuts and the menus' mnemonics.
    static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 7> Befehle{{
        {Qt::Key_F9, Qt::NoModifier},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_N, Qt::ControlModifier},
        {Qt::Key_D, Qt::AltModifier},
        {Qt::Key_B, Qt::AltModifier},
        {Qt::Key_A, Qt::AltModifier},
        {Qt::Key_H, Qt::AltModifier},
    }};
    if (Chance(8)) {
        const auto& [Key, Modifiers] = Befehle[static_cast<std::size_t>(Bis(Befehle.size()))];
        Taste(Key, Modifiers);
        return;
    }
    const int Wahl = Bis(static_cast<int>(Tasten.size()) + 3);
    if (Wahl == static_cast<int>(Tasten.size()))
        Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    else if (Wahl == static_cast<int>(Tasten.size()) + 1)
        Taste(Qt::Key_Down, Qt::AltModifier); // opens a date field's calendar
    else if (Wahl == static_cast<int>(Tasten.size()) + 2)
        Taste(Qt::Key_A, Qt::ControlModifier);
    else
        Taste(Tasten[static_cast<std::size_t>(Wahl)]);
}

QWidget* TstMonkey::Tastaturziel() const {
    if (QWidget* Popup = QApplication::activePopupWidget())
        return Popup;
    return &Form;
}

// Keys go to the window as the platform delivers them; Qt passes them on to
// the focus widget, shortcuts and pop-ups included.
void TstMonkey::Taste(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    QWidget* Ziel = Tastaturziel();
    Protokoll(
        QStringLiteral("key %1 to %2").arg(QKeySequence(Key | Modifiers).toString(), Fokusname()));
    QTest::keyClick(Ziel->windowHandle(), Key, Modifiers);
}

void TstMonkey::Tippen(const QString& Text) {
    QWidget* Ziel = Tastaturziel();
    Protokoll(QStringLiteral("type \"%1\" into %2").arg(Text, Fokusname()));
    for (const QChar Zeichen : Text) {
        const Qt::Key Key = Zeichen.unicode() < 0x80
                                ? QTest::asciiToKey(static_cast<char>(Zeichen.unicode()))
                                : static_cast<Qt::Key>(Zeichen.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, Ziel->windowHandle(), Key, QString(Zeichen),
                            Qt::NoModifier);
    }
}

QString TstMonkey::Fokusname() const {
    const QWidget* Fokus = QApplication::focusWidget();
    if (QWidget* Popup = QApplication::activePopupWidget())
        Fokus = Popup->focusWidget() ? Popup->focusWidget() : Popup;
    if (!Fokus)
        return QStringLiteral("(no focus)");
    return Fokus->objectName().isEmpty() ? QString::fromLatin1(Fokus->metaObject()->className())
                                         : Fokus->objectName();
}

QString TstMonkey::Wort(bool Datumsfeld) {
    if (Datumsfeld && Chance(60)) {
        // Dates and times in the German format, valid or not.
        if (Chance(50))
            return QStringLiteral("%1.%2.%3")
                .arg(Bis(33), 2, 10, QLatin1Char('0'))
                .arg(Bis(14), 2, 10, QLatin1Char('0'))
                .arg(1700 + Bis(500));
        return QStringLiteral("%1:%2")
            .arg(Bis(26), 2, 10, QLatin1Char('0'))
            .arg(Bis(62), 2, 10, QLatin1Char('0'));
    }
    const int Wahl = Bis(100);
    if (Wahl < 8)
        return QString();
    if (Wahl < 45) {
        // A plain number of one to six digits, sometimes negative.
        QString Ziffern = Chance(20) ? QStringLiteral("-") : QString();
        for (int Laenge = 1 + Bis(6); Laenge > 0; --Laenge)
            Ziffern += QChar('0' + Bis(10));
        return Ziffern;
    }
    return QString::fromUtf8(Woerter[static_cast<std::size_t>(Bis(Woerter.size()))]);
}

void TstMonkey::Protokoll(const QString& Aktion) {
    LetzteAktionen.push_back(QStringLiteral("#%1 %2").arg(Ereignis).arg(Aktion));
    if (LetzteAktionen.size() > 25)
        LetzteAktionen.pop_front();
}

TStand TstMonkey::StandLesen() const {
    TStand Stand;
    for (std::size_t I = 0; I < PruefFelder.size(); ++I)
        Stand.Texte[I] = FeldWidgets[I]->text();
    for (std::size_t I = 0; I < Figuren.size(); ++I)
        Stand.Werte[I] = (Panel->*Figuren[I].Panel)();
    Stand.VonDatum = VonDatum->date();
    Stand.BisDatum = BisDatum->date();
    Stand.VonZeit = VonZeit->time();
    Stand.BisZeit = BisZeit->time();
    return Stand;
}

// The press comes after the focus has left the field the user was in, so
// the take-over that leaving it causes is done; the calculation's state now
// is what "Berechnen" evaluates. A copy tells what the evaluation will do.
void TstMonkey::Gedrueckt() {
    Gedrueckt_ = true;
    VorDemKlick = StandLesen();
    MeldungenDerAuswertung.clear();
    TOEE Kopie = *OEEBerechnung;
    Mathefehler = false;
    ErwarteteMeldung.clear();
    try {
        Code = Kopie.Berechne();
        if (Code > 0)
            ErwarteteMeldung = QString::fromStdString(TOEE::FehlerText(Code));
    } catch (const std::exception& E) {
        Mathefehler = true;
        ErwarteteMeldung = QString::fromUtf8(E.what());
    }
}

void TstMonkey::Geklickt() {
    if (!Gedrueckt_) {
        Fehler(QStringLiteral("\"Berechnen\" clicked without being pressed"));
        return;
    }
    Gedrueckt_ = false;
    ++Auswertungen;
    const QStringList Erwartet =
        ErwarteteMeldung.isEmpty() ? QStringList() : QStringList{ErwarteteMeldung};
    if (MeldungenDerAuswertung != Erwartet)
        Fehler(QStringLiteral("evaluation reported [%1], expected [%2]")
                   .arg(MeldungenDerAuswertung.join(" | "), Erwartet.join(" | ")));

    const TStand Jetzt = StandLesen();
    if (Mathefehler) {
        // The evaluation ended before anything was written.
        ++Mathefehler_;
        for (std::size_t I = 0; I < PruefFelder.size(); ++I)
            if (Jetzt.Texte[I] != VorDemKlick.Texte[I])
                Fehler(QStringLiteral("math error, yet %1 changed from \"%2\" to \"%3\"")
                           .arg(PruefFelder[I].Name, VorDemKlick.Texte[I], Jetzt.Texte[I]));
        for (std::size_t I = 0; I < Figuren.size(); ++I)
            if (!(Jetzt.Werte[I] == VorDemKlick.Werte[I]))
                Fehler(QStringLiteral("math error, yet chart figure %1 changed from %2 to %3")
                           .arg(Figuren[I].Name, ZahlAlsText(VorDemKlick.Werte[I]),
                                ZahlAlsText(Jetzt.Werte[I])));
        if (Jetzt.VonDatum != VorDemKlick.VonDatum || Jetzt.BisDatum != VorDemKlick.BisDatum ||
            Jetzt.VonZeit != VorDemKlick.VonZeit || Jetzt.BisZeit != VorDemKlick.BisZeit)
            Fehler(QStringLiteral("math error, yet the period fields changed"));
    } else {
        ++Codes[Code];
        const TOEE& O = *OEEBerechnung;
        for (std::size_t I = 0; I < PruefFelder.size(); ++I)
            if (Jetzt.Texte[I] != PruefFelder[I].Anzeige(O))
                Fehler(QStringLiteral("%1 shows \"%2\", the calculation holds \"%3\"")
                           .arg(PruefFelder[I].Name, Jetzt.Texte[I], PruefFelder[I].Anzeige(O)));
        for (std::size_t I = 0; I < Figuren.size(); ++I)
            if (!(Jetzt.Werte[I] == O.*Figuren[I].Berechnung))
                Fehler(QStringLiteral("chart figure %1 is %2, the calculation holds %3")
                           .arg(Figuren[I].Name, ZahlAlsText(Jetzt.Werte[I]),
                                ZahlAlsText(O.*Figuren[I].Berechnung)));
        const auto Minute = [](const QTime& Zeit) { return Zeit.toString("HH:mm"); };
        // The calculation holds the period in standard time.
        const TDateTime Von = Ortszeit::MitSommerzeit(O.Startzeitpunkt);
        const TDateTime Bis = Ortszeit::MitSommerzeit(O.Endezeitpunkt);
        if (Jetzt.VonDatum != DatumVon(Von) || Jetzt.BisDatum != DatumVon(Bis) ||
            Minute(Jetzt.VonZeit) != Minute(ZeitVon(Von)) ||
            Minute(Jetzt.BisZeit) != Minute(ZeitVon(Bis)))
            Fehler(QStringLiteral("the period fields do not show the calculation's period"));
    }
    Angezeigt = Jetzt;
}

// Between evaluations neither the chart nor a result field changes.
void TstMonkey::Nachpruefen() {
    // A press that ended outside the button evaluates nothing.
    Gedrueckt_ = false;
    for (std::size_t I = 0; I < Figuren.size(); ++I) {
        const double Wert = (Panel->*Figuren[I].Panel)();
        if (!(Wert == Angezeigt.Werte[I]))
            Fehler(QStringLiteral("chart figure %1 changed from %2 to %3 without an evaluation")
                       .arg(Figuren[I].Name, ZahlAlsText(Angezeigt.Werte[I]), ZahlAlsText(Wert)));
    }
    for (std::size_t I = 0; I < PruefFelder.size(); ++I)
        if (!FeldWidgets[I]->isEnabled() && FeldWidgets[I]->text() != Angezeigt.Texte[I])
            Fehler(QStringLiteral("result field %1 changed from \"%2\" to \"%3\" without an "
                                  "evaluation")
                       .arg(PruefFelder[I].Name, Angezeigt.Texte[I], FeldWidgets[I]->text()));
}

// Outside an evaluation the only reports are conversion errors of a
// take-over; such an error names the text of a field it reads, as that text
// is now, while the report is shown.
void TstMonkey::Gemeldet(const QString& Meldung) {
    if (Gedrueckt_) {
        MeldungenDerAuswertung << Meldung;
        return;
    }
    bool Bekannt = false;
    for (const char* Name : StriktGelesen) {
        try {
            StrToInt(Form.findChild<QLineEdit*>(Name)->text());
        } catch (const EConvertError& E) {
            Bekannt = Bekannt || Meldung == QString::fromUtf8(E.what());
        }
    }
    // "Als Vergleich merken" refuses an evaluation that failed a check.
    if (Code > 0 && Meldung == QStringLiteral("Die gezeigte Auswertung taugt nicht als "
                                              "Vergleich:\n") +
                                   QString::fromStdString(TOEE::FehlerText(Code)))
        return;
    if (Bekannt)
        ++Umwandlungsfehler;
    else
        Fehler(QStringLiteral("unexpected error report \"%1\"").arg(Meldung));
}

void TstMonkey::Fehler(const QString& Text) {
    Fehlerliste << Text;
}

QString TstMonkey::Bericht() const {
    QString Text = QStringLiteral("Monkey seed %1, event %2 of %3:\n  %4\nLast actions:\n")
                       .arg(Startwert)
                       .arg(Ereignis)
                       .arg(Anzahl)
                       .arg(Fehlerliste.join("\n  "));
    for (const QString& Aktion : LetzteAktionen)
        Text += QStringLiteral("  ") + Aktion + QLatin1Char('\n');
    Text += QStringLiteral("Replay: OEE_MONKEY_SEED=%1 OEE_MONKEY_EVENTS=%2")
                .arg(Startwert)
                .arg(Ereignis);
    return Text;
}

namespace {

void ZahlAusUmgebung(const char* Name, std::uint64_t& Wert) {
    bool Ok = false;
    const qulonglong Gelesen = qEnvironmentVariable(Name).toULongLong(&Ok, 0);
    if (Ok)
        Wert = Gelesen;
}

#if defined(__SANITIZE_ADDRESS__)
void Todesmeldung() {
    std::fprintf(stderr,
                 "Monkey died at event %lld; replay: OEE_MONKEY_SEED=%llu "
                 "OEE_MONKEY_EVENTS=%lld\n",
                 static_cast<long long>(LaufendesEreignis),
                 static_cast<unsigned long long>(Startwert),
                 static_cast<long long>(LaufendesEreignis));
}
#endif

} // namespace

// The real start-up and shut-down run around the test: the test runs once
// the window is shown, and the event loop then ends at once.
int main(int Argc, char** Argv) {
    std::uint64_t Ereignisse = static_cast<std::uint64_t>(StandardAnzahl);
    ZahlAusUmgebung("OEE_MONKEY_SEED", Startwert);
    ZahlAusUmgebung("OEE_MONKEY_EVENTS", Ereignisse);
    Anzahl = static_cast<long long>(Ereignisse);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(Todesmeldung);
#endif
    // The program's users work with German settings; date texts follow them.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    int Ergebnis = 1;
    const int Programmende = Programm(Argc, Argv, [&](TForm1& Fenster) {
        TstMonkey Test(Fenster);
        Ergebnis = QTest::qExec(&Test, Argc, Argv);
        // Quitting closes the window, which asks about the monkey's entries.
        TDialogHooks Ende;
        Ende.Frage = [](const QString&) { return TAntwort::Verwerfen; };
        SetDialogHooks(Ende);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    SetDialogHooks({});
    return Ergebnis != 0 ? Ergebnis : Programmende;
}

#include "tst_monkey.moc"

/*
 * Drives the main window's file commands from the keyboard, menus and drag-and-drop, then checks
 * the fields, the caption, the messages and the files written to disk. Before the window starts,
 * init installs dialog hooks. These record each file request, question and notice in the lists
 * Anfragen, Fragen and Hinweise, and answer with DateiAntwort and Antwort, so each test sets those
 * answers before it fires a command. Files live in a temporary folder made fresh for each test.
 * The Datei helper writes them and OeeDatei::Lesen reads them back for comparison. Caption checks
 * use the prefix Kopf, followed by " – " and the file name, with "*" marking unsaved changes.
 */
#include "app/tests/FormFixture.h"
#include "oeefile/OeeDatei.h"
#include "oeefile/tests/OeeBeispiel.h"
#include "platform/EingabeHinweis.h"
#include "rtl/Errors.h"
#include "window/Dialoge.h"
#include "window/EigenschaftenDialog.h"
#include "window/FormAktionen.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>

// Needed so that the data-driven tests can use these two types as QTest column types, which QFETCH
// then reads back.
Q_DECLARE_METATYPE(TOeeEintraege)
Q_DECLARE_METATYPE(TAntwort)

namespace {

// The platform's quit key; where it names none, as on Windows, Alt+F4.
QKeySequence Beendentaste() {
    // QKeySequence::Quit gives an empty sequence on platforms that define no quit key, which is
    // why emptiness is the test.
    const QKeySequence Plattform(QKeySequence::Quit);
    return Plattform.isEmpty() ? QKeySequence(Qt::ALT | Qt::Key_F4) : Plattform;
}

// The window's caption with no file open. Each file caption appends " – " and the file name to it,
// so the tests compare against this prefix.
const QString Kopf = QStringLiteral("tst_form_datei  V." OEE_PROJECT_VERSION);

} // namespace

// The file commands on the real window: menu bar, shortcuts, open, save,
// caption and the question before changes are lost. The dialogs answer
// through their hooks.
class TstFormDatei : public QObject, private TFormFixture {
    Q_OBJECT
private slots:
    // The real boxes, without hooks: the save question and the error box
    // carry the same title, the program's.
    void gleicherTitel() {
        // SetDialogHooks and SetShowMessageHook return the hooks they replace. Installing empty
        // ones makes the real message boxes appear, and the old ones are put back before the
        // comparison.
        const TDialogHooks Vorher = SetDialogHooks({});
        const TShowMessageHook MeldungVorher = SetShowMessageHook({});
        QStringList Titel;
        // Each call queues one zero timer. It fires inside the next modal box's event loop,
        // records that box's title and rejects it, so Ablesen must run again before every blocking
        // call.
        const auto Ablesen = [&Titel] {
            QTimer::singleShot(0, [&Titel] {
                if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    Titel << Box->windowTitle();
                    Box->reject();
                }
            });
        };
        Ablesen();
        // Rejecting the real save question counts as cancelling.
        QCOMPARE(AenderungenSpeichernFragen(nullptr, "Linie 3.oee"), TAntwort::Abbrechen);
        Ablesen();
        ShowMessage("Fehler");
        // The hooks from init are restored here, so the fixture's message capture and the dialog
        // hooks work again for cleanup.
        SetDialogHooks(Vorher);
        SetShowMessageHook(MeldungVorher);
        QCOMPARE(Titel,
                 QStringList({QApplication::applicationName(), QApplication::applicationName()}));
    }

    // The hooks must be installed before Starten, so the window already uses them for anything it
    // asks at start-up. Every recorder is emptied and the question answer goes back to cancelling.
    void init() {
        Ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(Ordner->isValid());
        Anfragen.clear();
        Fragen.clear();
        Hinweise.clear();
        DateiAntwort.clear();
        Antwort = TAntwort::Abbrechen;
        TDialogHooks Hooks;
        // Records "title|file name of the suggestion", for example "Speichern unter|OEE
        // 2026-12-13.oee", and answers with whatever path the test put in DateiAntwort.
        Hooks.Datei = [this](const TDateiWahl& Wahl) {
            Anfragen << Wahl.Titel + '|' + QFileInfo(Wahl.Vorschlag).fileName();
            return DateiAntwort;
        };
        Hooks.Frage = [this](const QString& Frage) {
            Fragen << Frage;
            return Antwort;
        };
        Hooks.Hinweis = [this](const QString& Titel, const QString& Text) {
            Hinweise << Titel + '|' + Text;
        };
        SetDialogHooks(Hooks);
        QVERIFY(Starten());
    }
    // The window ends first, while its hooks are still set. Only then are the hooks dropped and
    // the temporary folder, with every file written in it, deleted.
    void cleanup() {
        Beenden();
        SetDialogHooks({});
        Ordner.reset();
    }

    // The menus and their entries, each with its shortcut.
    void menueleiste() {
        // Builds one line per menu in the form "Title: entry(shortcut)", with " —" for a
        // separator. PortableText spells shortcuts as "Ctrl+N" on every platform, so the expected
        // list holds everywhere.
        auto* Leiste = Fenster->findChild<QMenuBar*>();
        QVERIFY(Leiste);
        QStringList Menues;
        for (QAction* Menue : Leiste->actions()) {
            QString Zeile = Menue->text() + ':';
            for (QAction* Eintrag : Menue->menu()->actions())
                Zeile += Eintrag->isSeparator()
                             ? QStringLiteral(" —")
                             : ' ' + Eintrag->text() + '(' +
                                   Eintrag->shortcut().toString(QKeySequence::PortableText) + ')';
            Menues << Zeile;
        }
        QCOMPARE(Menues,
                 (QStringList{"&Datei: &Neu(Ctrl+N) Ö&ffnen…(Ctrl+O) &Speichern(Ctrl+S) "
                              "Speichern &unter…(Ctrl+Shift+S) — Als &PDF exportieren…(Ctrl+P) "
                              "Als E&xcel-Tabelle speichern…() — "
                              "&Eigenschaften…() — "
                              "&Beenden(" +
                                  Beendentaste().toString() + ")",
                              "&Bearbeiten: Ergebnisse &kopieren(Ctrl+Shift+C) &Diagramm "
                              "kopieren()",
                              "&Auswertung: &Berechnen(F9) — Als &Vergleich merken(Ctrl+M) "
                              "Vergleich aus &Datei…() Vergleich &aufheben() — Ver&lauf…()",
                              "&Hilfe: Ü&ber OEE-Rechner…()"}));
        // The context menu shows the very same commands.
        auto* Aktionen = Fenster->findChild<TFormAktionen*>();
        QVERIFY(Aktionen);
        // The panel's context menu is checked by pointer: it must hold the same QAction object as
        // the menu bar, not a copy with the same text.
        const QList<QAction*> Kontext = Feld<QWidget>("OEEPanel1")->actions();
        QVERIFY(Kontext.contains(Aktionen->Berechnen()));
        // Index 2 is "&Auswertung", the third menu in the expected list above.
        QVERIFY(Leiste->actions().at(2)->menu()->actions().contains(Aktionen->Berechnen()));
        // Each menu's accessible name is its title with the mnemonic ampersand removed, for
        // example "&Datei" gives "Datei".
        for (QAction* Menue : Leiste->actions())
            QCOMPARE(Menue->menu()->accessibleName(), Menue->text().remove('&'));
    }

    // Alt+D opens "Datei" at its first entry; the arrow moves on to
    // "Öffnen…" and Return chooses it.
    void tastaturweg() {
        // Alt+D works through the "&" in "&Datei". The popup that opens is the active popup
        // widget.
        QTest::keyClick(Fenster.get(), Qt::Key_D, Qt::AltModifier);
        auto* Menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(Menue);
        QCOMPARE(Menue->title(), QString("&Datei"));
        // The menu opens at "&Neu", so one Down reaches the second entry.
        QTest::keyClick(Menue, Qt::Key_Down);
        QCOMPARE(Menue->activeAction()->text(), QString("Ö&ffnen…"));
        QTest::keyClick(Menue, Qt::Key_Return);
        // Waits until the triggered action reaches the file hook. The request carries no suggested
        // file name, so only "Öffnen|" is recorded.
        QTRY_COMPARE(Anfragen, QStringList{"Öffnen|"});
        QVERIFY(!QApplication::activePopupWidget());
    }

    // F10 from an entry field opens "Datei"; the digit typed next goes to
    // the menu, not into the field.
    void f10() {
        // The click gives the field focus, so F10 is sent from inside an entry field.
        QTest::mouseClick(Feld("RueZtEdit"), Qt::LeftButton);
        QTest::keyClick(Feld("RueZtEdit"), Qt::Key_F10);
        // The menu may open only after the key has been handled, so the test waits for it before
        // reading it.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* Menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(Menue->title(), QString("&Datei"));
        // The digit goes to the menu. After Escape, the field still holds its start value 200.
        QTest::keyClick(Menue, Qt::Key_5);
        QTest::keyClick(Menue, Qt::Key_Escape);
        QCOMPARE(Feld("RueZtEdit")->text(), QString("200"));
    }

    // Each row gives a shortcut and the start of the file request it must cause. Ctrl+S with no
    // file open falls back to the "Speichern unter" dialog.
    void tastenkuerzel_data() {
        QTest::addColumn<QKeySequence>("Taste");
        QTest::addColumn<QString>("Anfrage");
        QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << "Öffnen|";
        QTest::newRow("Ctrl+S ohne Datei") << QKeySequence("Ctrl+S") << "Speichern unter|";
        QTest::newRow("Ctrl+Shift+S") << QKeySequence("Ctrl+Shift+S") << "Speichern unter|";
    }

    // From an entry field, the shortcuts ask for their file.
    void tastenkuerzel() {
        QFETCH(QKeySequence, Taste);
        QFETCH(QString, Anfrage);
        // Makes the entries differ from the start figures. With Antwort set to Verwerfen, any
        // question about them is answered "discard" and the command goes on to its file dialog.
        QVERIFY(Eingeben("RueZtEdit", "210"));
        Antwort = TAntwort::Verwerfen;
        // Sent to a different field from the one edited, to show the shortcuts work from any entry
        // field.
        QTest::keySequence(Feld("AuftragZtEdit"), Taste);
        QCOMPARE(Anfragen.size(), 1);
        // Exactly one file request is expected. For saving, the suggested name is "OEE ", then the
        // start date in ISO form, then ".oee". A period starting on 13 Dec 2026 gives "OEE
        // 2026-12-13.oee".
        QVERIFY2(Anfragen.front().startsWith(Anfrage), qPrintable(Anfragen.front()));
        // Saving proposes a name from the period's start.
        if (Anfrage.startsWith("Speichern"))
            QCOMPARE(Anfragen.front(),
                     Anfrage + "OEE " +
                         Feld<QDateEdit>("VonDateEdit")->date().toString(Qt::ISODate) + ".oee");
        // The shortcut must not raise any message box.
        QVERIFY(Meldungen.isEmpty());
    }

    // Ctrl+N: the start figures with a fresh period, as after start-up.
    void neu() {
        // Texte() is a snapshot of the field texts by field name, taken right after start-up, to
        // compare against after Ctrl+N.
        const QMap<QString, QString> Start = Texte();
        QVERIFY(Eingeben("AuftragZtEdit", "900"));
        // A calculation with order time 900 gives 840 in BetrZtEdit, so the window differs from
        // its start-up state before Ctrl+N.
        Berechnen();
        QCOMPARE(Feld("BetrZtEdit")->text(), QString("840"));
        Antwort = TAntwort::Verwerfen;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+N"));
        // With no file open, the question calls the entries "Unbenannt".
        QCOMPARE(Fragen, QStringList{"Änderungen an „Unbenannt“ speichern?"});
        Fragen.clear();
        QMap<QString, QString> Danach = Texte();
        // Ctrl+N gives a fresh period, so each date and time field is taken out of the map and
        // only required not to sort below its start-up text.
        for (const char* Zeit : {"VonDateEdit", "VonTimeEdit", "BisDateEdit", "BisTimeEdit"}) {
            QVERIFY(Danach.take(Zeit) >= Start.value(Zeit));
        }
        // Every other field must match its start-up text exactly once the four period fields are
        // removed from both maps.
        QMap<QString, QString> Vorher = Start;
        for (const char* Zeit : {"VonDateEdit", "VonTimeEdit", "BisDateEdit", "BisTimeEdit"})
            Vorher.remove(Zeit);
        QCOMPARE(Danach, Vorher);
        QVERIFY(Fragen.isEmpty());
        QCOMPARE(Fenster->windowTitle(), Kopf);
    }

    // Open through the dialog: fields, figures and caption show the file.
    void oeffnen() {
        // Writes the example entries with order time 900 to the temporary folder, and the file
        // hook then answers Ctrl+O with that path.
        const QString Pfad = Datei("Schicht.oee", BeispielEintraege(900));
        DateiAntwort = Pfad;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        // These come from the example entries: order time 900, the calculated 840, a start on 13
        // Dec 2026 and an end at 6:00.
        QCOMPARE(Feld("AuftragZtEdit")->text(), QString("900"));
        QCOMPARE(Feld("BetrZtEdit")->text(), QString("840"));
        QCOMPARE(Feld<QDateEdit>("VonDateEdit")->date(), QDate(2026, 12, 13));
        QCOMPARE(Feld<QTimeEdit>("BisTimeEdit")->time(), QTime(6, 0));
        QCOMPARE(Fenster->windowTitle(), Kopf + " – Schicht.oee");
        QVERIFY(Meldungen.isEmpty());
        // Typing changes the entries: the caption marks the file; typing the
        // old value back clears the mark.
        QVERIFY(Eingeben("RueZtEdit", "210"));
        QCOMPARE(Fenster->windowTitle(), Kopf + " – *Schicht.oee");
        // Typing 200 back removes the "*", so the mark compares the entries with the opened file
        // rather than counting edits.
        QVERIFY(Eingeben("RueZtEdit", "200"));
        QCOMPARE(Fenster->windowTitle(), Kopf + " – Schicht.oee");
    }

    // Nine commands, each with three refused inputs (a negative time, a text that is no number,
    // and 31 February), give 27 rows. "schließen" closes the window directly instead of sending a
    // key sequence.
    void offeneEingabe_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Befehl");
        const QStringList Befehle{"Ctrl+S", "Ctrl+Shift+S", "Ctrl+P", "Ctrl+Shift+C", "F9",
                                  "Ctrl+M", "Ctrl+N",       "Ctrl+O", "schließen"};
        for (const QString& Befehl : Befehle) {
            QTest::addRow("-5, %s", qPrintable(Befehl)) << "RueZtEdit"
                                                        << "-5" << Befehl;
            QTest::addRow("abc, %s", qPrintable(Befehl)) << "RueZtEdit"
                                                         << "abc" << Befehl;
            QTest::addRow("31.02.2027, %s", qPrintable(Befehl)) << "BisDateEdit"
                                                                << "31.02.2027" << Befehl;
        }
    }

    // A command that comes while a refused entry is being typed finishes the
    // field first, as Return would: the last accepted text comes back with
    // its balloon, and the command works on the accepted figures. So nothing
    // refused reaches a file, the copy or the calculation, and the open file
    // counts as unchanged.
    void offeneEingabe() {
        QFETCH(QString, Name);
        QFETCH(QString, Text);
        QFETCH(QString, Befehl);
        const TOeeEintraege Offen = BeispielEintraege(900);
        // A file must be open first, so that each command can be checked for leaving that file
        // untouched.
        const QString Pfad = Datei("offen.oee", Offen);
        DateiAntwort = Pfad;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        QCOMPARE(Fenster->windowTitle(), Kopf + " – offen.oee");
        Anfragen.clear();
        // The answer for the command under test: another file with order time 940 for Ctrl+O, a
        // PDF path for Ctrl+P, and an .oee path for everything else.
        DateiAntwort = Befehl == "Ctrl+O"
                           ? Datei("anders.oee", BeispielEintraege(940))
                           : Ordner->filePath(Befehl == "Ctrl+P" ? "neu.pdf" : "neu.oee");

        auto* Zielfeld = Feld<QWidget>(Name);
        // The field is used itself when it is a QLineEdit. Otherwise the QLineEdit inside it, as
        // in the date edit, holds the text.
        const auto* Zeile = qobject_cast<QLineEdit*>(Zielfeld) ? qobject_cast<QLineEdit*>(Zielfeld)
                                                               : Zielfeld->findChild<QLineEdit*>();
        const QString Vorher = Zeile->text();
        QTest::mouseClick(Zielfeld, Qt::LeftButton);
        // Ctrl+A selects the whole text, so the typed text replaces it rather than being appended
        // to it.
        QTest::keyClick(Zielfeld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Zielfeld, Text);
        // Before the command, the refused text is really in the field and the field still has
        // focus.
        QVERIFY(Zielfeld->hasFocus());
        QCOMPARE(Zeile->text(), Text);
        if (Befehl == "schließen")
            Fenster->close();
        else
            QTest::keySequence(Zielfeld, QKeySequence(Befehl));

        // The balloon must be showing on the field that was being edited when the command came.
        const TEingabeHinweis* Hinweis = TEingabeHinweis::Sichtbarer(*Fenster);
        QVERIFY(Hinweis);
        QCOMPARE(Hinweis->Feld(), Zielfeld);
        QCOMPARE(Meldungen, QStringList());
        // Unchanged: "Neu", "Öffnen" and closing ask nothing.
        QCOMPARE(Fragen, QStringList());
        // The opened file itself is never written, whatever the command.
        QVERIFY(OeeDatei::Lesen(Pfad).Eintraege == Offen);
        // These two replace the window's contents: Ctrl+N shows the start figure 960 and Ctrl+O
        // shows 940 from the other file. The remaining checks would not apply, so the test
        // returns.
        if (Befehl == "Ctrl+N" || Befehl == "Ctrl+O") {
            QCOMPARE(Feld("AuftragZtEdit")->text(), Befehl == "Ctrl+N" ? "960" : "940");
            return;
        }
        // The field shows its last accepted text again, and the calculation holds setup time 200
        // and the file's end time.
        QCOMPARE(Zeile->text(), Vorher);
        QCOMPARE(OEEBerechnung->Ruestzeit, 200.0);
        QCOMPARE(OEEBerechnung->Endezeitpunkt, Offen.Endezeitpunkt);
        // "Speichern unter" wrote the accepted entries, equal to the opened file, not the refused
        // input.
        if (Befehl == "Ctrl+Shift+S")
            QVERIFY(OeeDatei::Lesen(DateiAntwort).Eintraege == Offen);
        // The copied results carry the accepted setup time 200.
        if (Befehl == "Ctrl+Shift+C")
            QVERIFY(QGuiApplication::clipboard()->text().contains("Rüstzeiten\t200\tmin"));
    }

    // What the evaluation of an opened file sets (the delivered quantity
    // from the good quantity) is no change of the user's: no mark, no
    // question.
    void geoeffnetUnveraendert() {
        // The file stores a delivered quantity of 5. Once opened, the field shows 23840, derived
        // from the good quantity.
        TOeeEintraege Eintraege = BeispielEintraege(900);
        Eintraege.Liefermenge = 5;
        DateiAntwort = Datei("Liefermenge.oee", Eintraege);
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        QCOMPARE(Feld("LieferMngEdit")->text(), QString("23840"));
        QCOMPARE(Fenster->windowTitle(), Kopf + " – Liefermenge.oee");
        // Calculating again must not mark the file either, and Ctrl+N then asks nothing.
        Berechnen();
        QCOMPARE(Fenster->windowTitle(), Kopf + " – Liefermenge.oee");
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+N"));
        QCOMPARE(Fragen, QStringList());
    }

    // Ctrl+S with a file open writes into it without asking, the entry being
    // edited included, and the caption loses its mark.
    void speichernInDieDatei() {
        const QString Pfad = Datei("Schicht.oee", BeispielEintraege(900));
        DateiAntwort = Pfad;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        Anfragen.clear();
        // Eingeben commits 210. 170 is only typed into the disturbance field, which keeps focus,
        // yet the caption already shows "*".
        QVERIFY(Eingeben("RueZtEdit", "210"));
        TLabeledEdit* Stoerzeit = Feld("StoerZtEdit");
        QTest::mouseClick(Stoerzeit, Qt::LeftButton);
        QTest::keyClick(Stoerzeit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Stoerzeit, "170");
        QCOMPARE(Fenster->windowTitle(), Kopf + " – *Schicht.oee");
        // Ctrl+S is sent from inside the field being edited, so the still uncommitted 170 must be
        // taken into the save.
        QTest::keySequence(Stoerzeit, QKeySequence("Ctrl+S"));
        // A file is open, so no file dialog and no question are shown.
        QVERIFY(Anfragen.isEmpty());
        QVERIFY(Fragen.isEmpty());
        const TOeeEintraege Gespeichert = OeeDatei::Lesen(Pfad).Eintraege;
        QCOMPARE(Gespeichert.Ruestzeit, 210);
        QCOMPARE(Gespeichert.Stoerzeit, 170);
        QCOMPARE(Fenster->windowTitle(), Kopf + " – Schicht.oee");
    }

    // Line, shift and remark of an opened file are saved back with the
    // edited entries; "Neu" starts without them.
    void eigenschaftenBleiben() {
        const QString Pfad = Ordner->filePath("Linie.oee");
        const TOeeEigenschaften Eigenschaften{"Linie 3", "Spät", "Anlauf nach Umbau"};
        // Written directly, with line, shift and remark, because the window's own save is what the
        // test is checking.
        QCOMPARE(OeeDatei::Schreiben(Pfad, BeispielEintraege(900), Eigenschaften), QString());
        DateiAntwort = Pfad;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        QVERIFY(Eingeben("RueZtEdit", "210"));
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+S"));
        const TOeeGelesen Gespeichert = OeeDatei::Lesen(Pfad);
        QCOMPARE(Gespeichert.Eintraege.Ruestzeit, 210);
        // Line, shift and remark come back unchanged although the window never edited them.
        QVERIFY(Gespeichert.Eigenschaften == Eigenschaften);

        // Ctrl+N drops them. "Speichern unter" then writes a file with default-constructed
        // properties.
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+N"));
        const QString Neu = Ordner->filePath("Neu.oee");
        DateiAntwort = Neu;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+Shift+S"));
        const TOeeGelesen Leer = OeeDatei::Lesen(Neu);
        QCOMPARE(Leer.Fehler, QString());
        QVERIFY(Leer.Eigenschaften == TOeeEigenschaften());
    }

    // Datei → "Eigenschaften…" edits what the file will say: the caption
    // marks the change, closing asks, saving writes them, and the copy's
    // title block shows them, a remark on one line.
    void eigenschaftenBearbeiten() {
        const QString Pfad = Datei("Schicht.oee", BeispielEintraege(900));
        DateiAntwort = Pfad;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        auto* Aktionen = Fenster->findChild<TFormAktionen*>();
        QVERIFY(Aktionen);
        QList<TOeeEigenschaften> Gezeigt;
        std::optional<TOeeEigenschaften> Eingabe;
        // SetDialogHooks returns the hooks installed by init. They are copied, given a properties
        // hook and installed again, so the file and question hooks keep working.
        TDialogHooks Hooks = SetDialogHooks({});
        // Records the values the dialog would show. It applies Eingabe only when one is set, and
        // returns whether it was set, which stands for OK or cancel.
        Hooks.Eigenschaften = [&](TOeeEigenschaften& Werte) {
            Gezeigt << Werte;
            if (Eingabe)
                Werte = *Eingabe;
            return Eingabe.has_value();
        };
        SetDialogHooks(Hooks);

        // With no Eingabe, the dialog is cancelled and the caption gains no mark.
        Aktionen->Eigenschaften()->trigger();
        QCOMPARE(Fenster->windowTitle(), Kopf + " – Schicht.oee");
        Eingabe = TOeeEigenschaften{"Linie 3", "Früh", "Anlauf\nnach\tUmbau"};
        Aktionen->Eigenschaften()->trigger();
        QCOMPARE(Fenster->windowTitle(), Kopf + " – *Schicht.oee");
        QCOMPARE(Gezeigt.size(), 2);
        // The second showing still saw empty properties, because the cancelled first one changed
        // nothing.
        QVERIFY(Gezeigt.back() == TOeeEigenschaften());
        // Cancelling the question keeps the edited properties for the later steps. The question
        // names the open file.
        Antwort = TAntwort::Abbrechen;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+N"));
        QCOMPARE(Fragen, QStringList{"Änderungen an „Schicht.oee“ speichern?"});

        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+Shift+C"));
        const QStringList Kopie = QGuiApplication::clipboard()->text().split("\r\n");
        QCOMPARE(Kopie.mid(1, 3),
                 (QStringList{"Linie\tLinie 3", "Schicht\tFrüh", "Bemerkung\tAnlauf nach Umbau"}));
        QVERIFY(Kopie.at(4).startsWith("Betrachtungszeitraum\t"));
        // The HTML copy turns the newline into <br> and leaves the tab as it is.
        QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(
            "<td>Anlauf<br>nach\tUmbau</td>"));

        // Saving clears the mark and writes the properties as entered, newline and tab included.
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+S"));
        QCOMPARE(Fenster->windowTitle(), Kopf + " – Schicht.oee");
        QVERIFY(OeeDatei::Lesen(Pfad).Eigenschaften == *Eingabe);
        Eingabe.reset();
        Aktionen->Eigenschaften()->trigger();
        // The dialog now shows the saved properties, and cancelling it leaves the caption
        // unmarked.
        QVERIFY(Gezeigt.back() == TOeeEigenschaften({"Linie 3", "Früh", "Anlauf\nnach\tUmbau"}));
        QCOMPARE(Fenster->windowTitle(), Kopf + " – Schicht.oee");
    }

    // The real dialog: line and shift take at most 80 characters on one
    // line, a remark beyond 2000 keeps "OK" off until it fits.
    void eigenschaftenDialog() {
        // Clears every hook, so EigenschaftenBearbeiten shows the real dialog, driven by the timer
        // from inside its modal loop.
        SetDialogHooks({});
        TOeeEigenschaften Werte{"Linie 3", QString(), QString()};
        bool Gelungen = false;
        QString Zaehler;
        bool OkBeiZuLang = true;
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<TEigenschaftenDialog*>(QApplication::activeModalWidget());
            if (!Dialog)
                return;
            QCOMPARE(Dialog->Linie().text(), QString("Linie 3"));
            // 90 characters are typed but only 80 are kept. setText then feeds " Linie\n7 ", which
            // ends as "Linie 7".
            QTest::keyClicks(&Dialog->Schicht(), QString("x").repeated(90));
            Dialog->Linie().setText(" Linie\n7 ");
            // 2001 characters, one past the limit, set the counter text and turn "OK" off. Cutting
            // back to 2000 lets the click on "OK" through.
            Dialog->Bemerkung().setPlainText(QString("b").repeated(2001));
            Zaehler = Dialog->Zaehler().text();
            OkBeiZuLang = Dialog->Ok().isEnabled();
            Dialog->Bemerkung().setPlainText(QString("b").repeated(2000));
            QTest::mouseClick(&Dialog->Ok(), Qt::LeftButton);
        });
        // Returns true on OK and writes the dialog's values into Werte.
        Gelungen = EigenschaftenBearbeiten(Fenster.get(), Werte);
        QVERIFY(Gelungen);
        QCOMPARE(Zaehler, QString("2001 von 2000 Zeichen – die Bemerkung ist zu lang"));
        QVERIFY(!OkBeiZuLang);
        QVERIFY(Werte == TOeeEigenschaften(
                             {"Linie 7", QString("x").repeated(80), QString("b").repeated(2000)}));
        // Escape rejects the second dialog. It returns false and Werte keeps "Linie 7".
        QTimer::singleShot(0, [] {
            if (QWidget* Dialog = QApplication::activeModalWidget())
                QTest::keyClick(Dialog, Qt::Key_Escape);
        });
        QVERIFY(!EigenschaftenBearbeiten(Fenster.get(), Werte));
        QCOMPARE(Werte.Linie, QString("Linie 7"));
    }

    // A file written from the window's own figures opens unchanged, and
    // opening the next one asks nothing. (A rate that the evaluation raises
    // does count as a change: the field then shows another entry.)
    void eigeneZahlen() {
        // TOeeEintraege::Aus takes the entries from the calculation object. The +20 makes the file
        // differ from the start figures.
        TOeeEintraege Eintraege = TOeeEintraege::Aus(*OEEBerechnung);
        Eintraege.Ruestzeit += 20;
        DateiAntwort = Datei("a.oee", Eintraege);
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        TOeeEintraege Gezeigt;
        // FeldEintraege reads the fields back into entries and returns false when a field cannot
        // be read.
        QVERIFY(Fenster->FeldEintraege(Gezeigt));
        QVERIFY(Gezeigt == Eintraege);
        QCOMPARE(Fenster->windowTitle(), Kopf + " – a.oee");
        // Another 20 makes the second file different again. Opening it asks nothing, because the
        // first file still counts as unchanged.
        Eintraege.Ruestzeit += 20;
        DateiAntwort = Datei("b.oee", Eintraege);
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        QCOMPARE(Fenster->windowTitle(), Kopf + " – b.oee");
        QVERIFY(Fragen.isEmpty());
    }

    // A field that holds no number when the entries are taken over ends the
    // take-over there with the reading's own error; the later fields stay
    // untaken.
    void feldOhneZahl() {
        const double Stoerzeit = OEEBerechnung->Stoerzeit;
        // setText bypasses the typing checks, so a text that is not a number reaches the
        // take-over.
        Feld("RueZtEdit")->setText("abc");
        Feld("StoerZtEdit")->setText("7");
        try {
            // The take-over stops at RueZtEdit with an EConvertError. The "7" in the later
            // StoerZtEdit is never taken into the calculation.
            Fenster->EintraegeUebernehmen();
            QFAIL("keine Ausnahme");
        } catch (const EConvertError& Fehler) {
            QCOMPARE(QString::fromUtf8(Fehler.what()),
                     QString("\"abc\" ist kein gültiger ganzzahliger Wert."));
        }
        QCOMPARE(OEEBerechnung->Stoerzeit, Stoerzeit);
        TOeeEintraege Gelesen;
        QVERIFY(!Fenster->FeldEintraege(Gelesen));
    }

    void schlechteDatei_data() {
        QTest::addColumn<QByteArray>("Inhalt");
        QTest::newRow("kein JSON") << QByteArray("Auftragszeit: 900");
        // The rows cover renaming a key so that it counts as missing, a negative time, a fraction
        // where an integer is expected, and an empty file.
        QTest::newRow("fehlender Schlüssel")
            << OeeDatei::Daten(BeispielEintraege(900)).replace("\"Ruestzeit\"", "\"Rüstzeit\"");
        QTest::newRow("negativ") << OeeDatei::Daten(BeispielEintraege(900))
                                        .replace("\"Stoerzeit\": 180", "\"Stoerzeit\": -180");
        QTest::newRow("Bruch") << OeeDatei::Daten(BeispielEintraege(900))
                                      .replace("\"Stoerzeit\": 180", "\"Stoerzeit\": 18.5");
        QTest::newRow("leer") << QByteArray();
    }

    // A bad file: its message, and nothing in the window changes, not even
    // while a file is open.
    void schlechteDatei() {
        QFETCH(QByteArray, Inhalt);
        DateiAntwort = Datei("gut.oee", BeispielEintraege(900));
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        // An unsaved edit of the open good file. Answering Verwerfen lets the question pass, so
        // the bad file is really read.
        QVERIFY(Eingeben("RueZtEdit", "210"));
        const QMap<QString, QString> Vorher = Texte();
        const QString Titel = Fenster->windowTitle();
        QCOMPARE(Titel, Kopf + " – *gut.oee");

        QFile Schlecht(Ordner->filePath("schlecht.oee"));
        QVERIFY(Schlecht.open(QIODevice::WriteOnly));
        Schlecht.write(Inhalt);
        Schlecht.close();
        DateiAntwort = Schlecht.fileName();
        Antwort = TAntwort::Verwerfen;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        // The message is the reader's own error text for that file, unaltered, and it names the
        // file.
        QCOMPARE(Meldungen, QStringList{OeeDatei::Lesen(Schlecht.fileName()).Fehler});
        QVERIFY(Meldungen.front().contains("schlecht.oee"));
        // Fields and caption, "*" included, stay exactly as before the failed open.
        QCOMPARE(Texte(), Vorher);
        QCOMPARE(Fenster->windowTitle(), Titel);
    }

    // The edge cases are the widest period, periods across the start and the end of summer time,
    // all-zero entries with start equal to end, and the 32-bit maximum 2147483647 in four counts.
    void rundreise_data() {
        QTest::addColumn<TOeeEintraege>("Eintraege");
        QTest::newRow("Beispiel") << BeispielEintraege(900);
        TOeeEintraege Grenzen = BeispielEintraege(900);
        Grenzen.Startzeitpunkt = Punkt(1899, 12, 30, 0, 0);
        Grenzen.Endezeitpunkt = Punkt(9999, 12, 31, 23, 59);
        QTest::newRow("30.12.1899 bis 31.12.9999") << Grenzen;
        TOeeEintraege Sommer = BeispielEintraege(900);
        Sommer.Startzeitpunkt = Punkt(2026, 3, 28, 22, 0);
        Sommer.Endezeitpunkt = Punkt(2026, 3, 29, 22, 0);
        QTest::newRow("über den Beginn der Sommerzeit") << Sommer;
        TOeeEintraege Winter = BeispielEintraege(900);
        Winter.Startzeitpunkt = Punkt(2026, 10, 25, 0, 0);
        Winter.Endezeitpunkt = Punkt(2026, 10, 25, 23, 0);
        QTest::newRow("über ihr Ende") << Winter;
        TOeeEintraege Null;
        Null.Startzeitpunkt = Punkt(2026, 1, 1, 0, 0);
        Null.Endezeitpunkt = Null.Startzeitpunkt;
        QTest::newRow("Nullen") << Null;
        TOeeEintraege Gross = BeispielEintraege(900);
        Gross.GezaehlteMenge = 2147483647;
        Gross.Liefermenge = 2147483647;
        Gross.Maschinentakt = 2147483647;
        Gross.Standardtakt = 2147483647;
        QTest::newRow("32-Bit-Grenze") << Gross;
    }

    // Open, save elsewhere, start anew, open the copy: the same entries and
    // the same figures.
    void rundreise() {
        QFETCH(TOeeEintraege, Eintraege);
        DateiAntwort = Datei("a.oee", Eintraege);
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        // The texts and messages after the first open are the reference the copy must reproduce.
        const QMap<QString, QString> Gezeigt = Texte();
        const QStringList MeldungenA = Meldungen;
        TOeeEintraege Angezeigt;
        QVERIFY(Fenster->FeldEintraege(Angezeigt));

        DateiAntwort = Ordner->filePath("b.oee");
        // "Speichern unter" switches the caption to the new file. The saved entries must equal
        // what the fields show.
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+Shift+S"));
        QCOMPARE(Fenster->windowTitle(), Kopf + " – b.oee");
        const TOeeGelesen Gespeichert = OeeDatei::Lesen(DateiAntwort);
        QCOMPARE(Gespeichert.Fehler, QString());
        QVERIFY(Gespeichert.Eintraege == Angezeigt);

        // Ctrl+N must not ask, because the window has just been saved.
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+N"));
        QCOMPARE(Fenster->windowTitle(), Kopf);
        Meldungen.clear();
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        // Reopening the copy must give the same texts and the same messages as the first open.
        QCOMPARE(Texte(), Gezeigt);
        QCOMPARE(Meldungen, MeldungenA);
        QVERIFY(Fragen.isEmpty());
    }

    // The command is coded 0, 1 or 2. Crossed with the three answers, this gives nine rows.
    void frage_data() {
        QTest::addColumn<int>("Befehl"); // 0 Neu, 1 Öffnen, 2 Schließen
        QTest::addColumn<TAntwort>("Gewaehlt");
        const char* Befehle[] = {"Neu", "Öffnen", "Schließen"};
        for (int Befehl = 0; Befehl < 3; ++Befehl) {
            QTest::addRow("%s, Speichern", Befehle[Befehl]) << Befehl << TAntwort::Speichern;
            QTest::addRow("%s, Verwerfen", Befehle[Befehl]) << Befehl << TAntwort::Verwerfen;
            QTest::addRow("%s, Abbrechen", Befehle[Befehl]) << Befehl << TAntwort::Abbrechen;
        }
    }

    // Changes to an open file are asked about before they would be lost;
    // only cancelling keeps the window as it is.
    void frage() {
        QFETCH(int, Befehl);
        QFETCH(TAntwort, Gewaehlt);
        const QString Pfad = Datei("gut.oee", BeispielEintraege(900));
        DateiAntwort = Pfad;
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        // 210 against the file's 200 makes the question come.
        QVERIFY(Eingeben("RueZtEdit", "210"));
        const QMap<QString, QString> Vorher = Texte();
        Antwort = Gewaehlt;
        // For Ctrl+O, the file dialog answers with a second file.
        DateiAntwort = Datei("anders.oee", BeispielEintraege(900));
        if (Befehl == 0)
            QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+N"));
        else if (Befehl == 1)
            QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        else
            Fenster->close();
        QCOMPARE(Fragen, QStringList{"Änderungen an „gut.oee“ speichern?"});
        // Only "Speichern" writes 210 into the file. "Verwerfen" and "Abbrechen" leave the 200 on
        // disk.
        QCOMPARE(OeeDatei::Lesen(Pfad).Eintraege.Ruestzeit,
                 Gewaehlt == TAntwort::Speichern ? 210 : 200);
        // Cancelling keeps the fields, the "*" and the open window.
        if (Gewaehlt == TAntwort::Abbrechen) {
            QCOMPARE(Texte(), Vorher);
            QCOMPARE(Fenster->windowTitle(), Kopf + " – *gut.oee");
            QVERIFY(Fenster->isVisible());
        } else {
            // Otherwise the window disappears only for the close command.
            QCOMPARE(Fenster->isVisible(), Befehl != 2);
        }
    }

    // Without a file in play, entries that differ from the start figures
    // are asked about as well; the start figures themselves are not.
    void schliessenOhneDatei_data() {
        QTest::addColumn<QString>("Ruestzeit");
        QTest::addColumn<QStringList>("Gefragt");
        // 210 differs from the start setup time 200, so only the first row expects a question.
        QTest::newRow("geändert") << "210" << QStringList{"Änderungen an „Unbenannt“ speichern?"};
        QTest::newRow("Startzahlen") << "200" << QStringList();
    }

    void schliessenOhneDatei() {
        QFETCH(QString, Ruestzeit);
        QFETCH(QStringList, Gefragt);
        // Either way the window closes, because Verwerfen answers any question.
        QVERIFY(Eingeben("RueZtEdit", Ruestzeit));
        Antwort = TAntwort::Verwerfen;
        QTest::keySequence(Fenster.get(), Beendentaste());
        QVERIFY(!Fenster->isVisible());
        QCOMPARE(Fragen, Gefragt);
    }

    // A file dropped on an entry field opens, instead of its path becoming
    // the field's text.
    void ablegen() {
        const QString Pfad = Datei("gezogen.oee", BeispielEintraege(900));
        TLabeledEdit* Ziel = Feld("RueZtEdit");
        // The data carries both a URL and plain text, so a field that simply pasted the text would
        // show the path.
        QMimeData Daten;
        Daten.setUrls({QUrl::fromLocalFile(Pfad)});
        Daten.setText(Pfad);
        const QPoint Punkt = Ziel->rect().center();
        QDragEnterEvent Betreten(Punkt, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Ziel, &Betreten);
        // The drag must be accepted on entry, or the drop event that follows would not open the
        // file.
        QVERIFY(Betreten.isAccepted());
        QDropEvent Ablegen(Punkt, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Ziel, &Ablegen);
        // The test waits for the caption, because opening may run after the drop event returns.
        QTRY_COMPARE(Fenster->windowTitle(), Kopf + " – gezogen.oee");
        // The field keeps its start text 200 rather than taking the path, and the file's 900 fills
        // the order time.
        QCOMPARE(Ziel->text(), QString("200"));
        QCOMPARE(Feld("AuftragZtEdit")->text(), QString("900"));
    }

    // Saving where it cannot: the message, and the window as it was.
    void speichernScheitert() {
        // The folder "fehlt" does not exist in the temporary folder. With no file open, Ctrl+S
        // asks for this path through the file dialog.
        DateiAntwort = Ordner->filePath("fehlt/x.oee");
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+S"));
        QCOMPARE(Meldungen.size(), 1);
        // The message starts with the path in native separators.
        QVERIFY2(Meldungen.front().startsWith("Die Datei „" +
                                              QDir::toNativeSeparators(DateiAntwort) +
                                              "“ lässt sich nicht speichern"),
                 qPrintable(Meldungen.front()));
        // The caption names no file, because the save did not succeed.
        QCOMPARE(Fenster->windowTitle(), Kopf);
    }

    // "Über OEE-Rechner…" through the Help menu.
    void ueber() {
        // Alt+H opens "&Hilfe", and Return chooses its only entry.
        QTest::keyClick(Fenster.get(), Qt::Key_H, Qt::AltModifier);
        auto* Menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(Menue);
        QTest::keyClick(Menue, Qt::Key_Return);
        // The notice hook records "title|text". The text starts with name and version on their own
        // line.
        QCOMPARE(Hinweise.size(), 1);
        const QString Hinweis = Hinweise.front();
        QVERIFY2(Hinweis.startsWith("Über OEE-Rechner|OEE-Rechner " OEE_PROJECT_VERSION "\n"),
                 qPrintable(Hinweis));
        for (const QString& Teil : {QString("Gesamtanlageneffektivität"), QString("MIT"),
                                    QString("LGPL"), QString("Qt ") + qVersion()})
            QVERIFY2(Hinweis.contains(Teil), qPrintable(Teil));
    }

private:
    // qFatal ends the whole run instead of using QVERIFY, because QVERIFY returns from a void
    // function and this helper returns a path.
    QString Datei(const QString& Name, const TOeeEintraege& Eintraege) {
        const QString Pfad = Ordner->filePath(Name);
        if (!OeeDatei::Schreiben(Pfad, Eintraege).isEmpty())
            qFatal("%s lässt sich nicht schreiben", qPrintable(Pfad));
        return Pfad;
    }

    // Created in init and reset in cleanup, so each test gets an empty folder.
    std::unique_ptr<QTemporaryDir> Ordner;
    // One "title|suggested file name" entry per file dialog.
    QStringList Anfragen;
    // The text of each save question, in the order asked.
    QStringList Fragen;
    QStringList Hinweise;
    // The path the file hook returns to the next dialog.
    QString DateiAntwort;
    // The answer given to each save question. init resets it to cancelling.
    TAntwort Antwort = TAntwort::Abbrechen;
};

OEE_FORM_TEST_MAIN(TstFormDatei)
#include "tst_form_datei.moc"

#pragma once

#include "oeefile/OeeDatei.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The modal dialogs of the file commands. Each goes through a hook that
// tests install, so that nothing blocks; without a hook the real dialog
// shows.

enum class TAntwort { Speichern, Verwerfen, Abbrechen };

// "Änderungen an „Name“ speichern?" with Speichern, Verwerfen and Abbrechen.
TAntwort AenderungenSpeichernFragen(QWidget* Eltern, const QString& Name);

// The file dialog: Speichern chooses a new or existing file to write, else
// an existing one to read. Vorschlag is the path offered at first. Returns
// the chosen path, or an empty string when the user cancels.
struct TDateiWahl {
    bool Speichern = false;
    QString Titel;
    QString Vorschlag;
    QString Filter;
    QString Endung; // added to a name typed without one, without the dot
};
QString DateiWaehlen(QWidget* Eltern, const TDateiWahl& Wahl);

// The same for several existing files at once; an empty list when the user
// cancels.
QStringList DateienWaehlen(QWidget* Eltern, const TDateiWahl& Wahl);

// A folder, starting in Start; an empty string when the user cancels.
QString OrdnerWaehlen(QWidget* Eltern, const QString& Titel, const QString& Start);

// A box with a title, a text and an "OK" button.
void HinweisZeigen(QWidget* Eltern, const QString& Titel, const QString& Text);

// The properties dialog, filled with Werte; on "OK" true and Werte as the
// user left them, else false and Werte untouched.
bool EigenschaftenBearbeiten(QWidget* Eltern, TOeeEigenschaften& Werte);

struct TDialogHooks {
    std::function<TAntwort(const QString& Frage)> Frage;
    std::function<QString(const TDateiWahl& Wahl)> Datei;
    std::function<void(const QString& Titel, const QString& Text)> Hinweis;
    std::function<bool(TOeeEigenschaften& Werte)> Eigenschaften;
    std::function<QStringList(const TDateiWahl& Wahl)> Dateien;
    std::function<QString(const QString& Titel)> Ordner;
};

// Installs Hooks (an empty one: the real dialog again); returns the
// previous ones.
TDialogHooks SetDialogHooks(TDialogHooks Hooks);

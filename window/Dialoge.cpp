/*
 * Puts each modal dialog of the file commands behind one shared set of hooks. Every function first
 * checks its own hook in the single TDialogHooks and, if one is set, returns what the hook gives
 * without building any widget. Otherwise it builds the Qt dialog on the stack, runs it with exec
 * and maps the outcome to the return value. SetDialogHooks swaps the whole set at once, so a
 * caller can put the previous hooks back from its return value.
 */
#include "window/Dialoge.h"

#include "window/EigenschaftenDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {
// A function-local static, built on first use, so the hooks exist before any dialog function or
// SetDialogHooks runs; every function in this file reads and replaces this one instance.
TDialogHooks& Hooks() {
    static TDialogHooks Aktuell;
    return Aktuell;
}
} // namespace

TAntwort AenderungenSpeichernFragen(QWidget* Eltern, const QString& Name) {
    const QString Frage = QStringLiteral("Änderungen an „%1“ speichern?").arg(Name);
    if (Hooks().Frage)
        return Hooks().Frage(Frage);
    // The program's title, as on its error boxes.
    QMessageBox Box(QMessageBox::Question, QApplication::applicationName(), Frage,
                    QMessageBox::NoButton, Eltern);
    QPushButton* Speichern = Box.addButton(QStringLiteral("&Speichern"), QMessageBox::AcceptRole);
    QPushButton* Verwerfen =
        Box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* Abbrechen = Box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    // Enter saves and Escape cancels.
    Box.setDefaultButton(Speichern);
    Box.setEscapeButton(Abbrechen);
    Box.exec();
    // Only the first two buttons map to their answers; Escape clicks Abbrechen, and any other way
    // the box ends also falls through to Abbrechen.
    if (Box.clickedButton() == Speichern)
        return TAntwort::Speichern;
    if (Box.clickedButton() == Verwerfen)
        return TAntwort::Verwerfen;
    return TAntwort::Abbrechen;
}

QString DateiWaehlen(QWidget* Eltern, const TDateiWahl& Wahl) {
    if (Hooks().Datei)
        return Hooks().Datei(Wahl);
    QFileDialog Dialog(Eltern, Wahl.Titel);
    Dialog.setAcceptMode(Wahl.Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    Dialog.setFileMode(Wahl.Speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    Dialog.setNameFilter(Wahl.Filter);
    Dialog.setDefaultSuffix(Wahl.Endung);
    // The suggestion is split into a folder and a name, so a Vorschlag that ends in '/' opens the
    // dialog in that folder with an empty name preselected.
    Dialog.setDirectory(QFileInfo(Wahl.Vorschlag).absolutePath());
    Dialog.selectFile(QFileInfo(Wahl.Vorschlag).fileName());
    // A cancel, or an accept with nothing selected, gives an empty string; only the first selected
    // path is returned.
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().front();
}

QStringList DateienWaehlen(QWidget* Eltern, const TDateiWahl& Wahl) {
    if (Hooks().Dateien)
        return Hooks().Dateien(Wahl);
    QFileDialog Dialog(Eltern, Wahl.Titel);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::ExistingFiles);
    Dialog.setNameFilter(Wahl.Filter);
    Dialog.setDirectory(QFileInfo(Wahl.Vorschlag).absolutePath());
    // No file name is preselected here; a cancel returns an empty list.
    if (Dialog.exec() != QDialog::Accepted)
        return {};
    return Dialog.selectedFiles();
}

QString OrdnerWaehlen(QWidget* Eltern, const QString& Titel, const QString& Start) {
    // The hook gets only the title; Start is used by the real dialog alone.
    if (Hooks().Ordner)
        return Hooks().Ordner(Titel);
    QFileDialog Dialog(Eltern, Titel);
    Dialog.setFileMode(QFileDialog::Directory);
    Dialog.setOption(QFileDialog::ShowDirsOnly);
    Dialog.setDirectory(Start);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().front();
}

void HinweisZeigen(QWidget* Eltern, const QString& Titel, const QString& Text) {
    if (Hooks().Hinweis) {
        Hooks().Hinweis(Titel, Text);
        return;
    }
    QMessageBox Box(QMessageBox::Information, Titel, Text, QMessageBox::Ok, Eltern);
    Box.exec();
}

// Werte is written only on accept, by copying the dialog's whole result over it; a hook receives
// Werte by reference and decides itself what to change.
bool EigenschaftenBearbeiten(QWidget* Eltern, TOeeEigenschaften& Werte) {
    if (Hooks().Eigenschaften)
        return Hooks().Eigenschaften(Werte);
    TEigenschaftenDialog Dialog(Werte, Eltern);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    Werte = Dialog.Werte();
    return true;
}

TDialogHooks SetDialogHooks(TDialogHooks Neu) {
    // std::exchange puts Neu in place and returns the old set; passing a default-built
    // TDialogHooks clears every hook.
    return std::exchange(Hooks(), std::move(Neu));
}

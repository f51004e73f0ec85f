#pragma once

#include "oeefile/OeeDatei.h"
#include "report/ErgebnisBericht.h"

#include <QObject>
#include <QString>

class TForm1;

// The window's evaluation as a document: the .oee file it was opened from or
// saved to, the entries that file holds, and the commands that open, save
// and close. The caption names the file, with "*" while the entries differ
// from it; before they would be lost, the user is asked.
class TDokument : public QObject {
    Q_OBJECT

public:
    explicit TDokument(TForm1& Fenster, QObject* Eltern = nullptr);

    // The file in play (an absolute path), or empty.
    QString Pfad() const { return FPfad; }
    // Whether the window's entries or the properties differ from the file
    // in play or, without one, from the start figures and none.
    bool Geaendert() const;
    // The entries on show count as unchanged: after start-up, "Neu",
    // opening and saving.
    void Unveraendert();

    // Line, shift and remark, saved with the entries.
    const TOeeEigenschaften& Eigenschaften() const { return FEigenschaften; }
    // Datei → "Eigenschaften…": the properties dialog; a change counts as
    // one to the document.
    void EigenschaftenBearbeiten();

    // The evaluation as the window shows it, with the properties: for the
    // copy and the sheet.
    TErgebnisBericht Bericht() const;

    void Neu();
    void Oeffnen();
    // Opens Datei: read and checked whole before anything in the window
    // changes; a bad file leaves everything as it was.
    void OeffnenDatei(const QString& Datei);
    // Both return whether the entries are in a file now.
    bool Speichern();
    bool SpeichernUnter();
    // The evaluation as the window shows it, as a PDF sheet.
    void PdfExportieren();
    // "Als Excel-Tabelle speichern…": the evaluation on show as a workbook,
    // beside the open file and named after it.
    void XlsxSpeichern();

    // Asks about changes that would be lost; false when the user cancels.
    bool AenderungenSichern();

    // The folder the file dialogs start in: the open file's, else the
    // user's documents.
    QString Ordner() const;
    // The file dialogs' filter for .oee files.
    static QString DateiFilter();

    // "OEE JJJJ-MM-TT" from the period's start.
    static QString VorschlagName(const TOeeEintraege& Eintraege);
    // The file dialog of an export; an empty string when the user cancels.
    QString ExportZiel(const TOeeEintraege& Eintraege, const QString& Titel, const QString& Filter,
                       const QString& Endung) const;

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    bool Lesen(const QString& Datei, TOeeGelesen& Gelesen);
    void Zeigen(const QString& Datei, const TOeeGelesen& Gelesen);
    bool SpeichernNach(const QString& Datei);
    void TitelAktualisieren();

    TForm1& FFenster;
    QString FPfad;
    TOeeEintraege FGespeichert;
    // What the file says besides the entries: kept and written back.
    TOeeEigenschaften FEigenschaften;
    TOeeEigenschaften FGespeicherteEigenschaften;
};

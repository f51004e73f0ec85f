#pragma once

#include <QKeySequence>
#include <QObject>

#include <memory>

class QAction;
class QMenuBar;
class QMimeData;
class QWidget;
class TDokument;
class TForm1;
class TVerlaufFenster;

// The main window's commands, one QAction each, shown alike in the menu bar,
// the context menu and by their shortcuts: the file commands and the
// document's properties, "Berechnen"
// (F9), "Ergebnisse kopieren" (Ctrl+Shift+C), "Diagramm kopieren", the
// baseline's three commands and the About box. The shortcuts work anywhere in the window; the
// context menu sits on the chart panel and the group boxes, while the entry fields keep their own
// edit menu. Owned by the window.
class TFormAktionen : public QObject {
    Q_OBJECT

public:
    explicit TFormAktionen(TForm1& Fenster);
    ~TFormAktionen() override;

    QAction* Neu() const { return FNeu; }
    QAction* Oeffnen() const { return FOeffnen; }
    QAction* Speichern() const { return FSpeichern; }
    QAction* SpeichernUnter() const { return FSpeichernUnter; }
    QAction* PdfExportieren() const { return FPdfExportieren; }
    QAction* XlsxSpeichern() const { return FXlsxSpeichern; }
    QAction* Eigenschaften() const { return FEigenschaften; }
    QAction* Beenden() const { return FBeenden; }
    QAction* Berechnen() const { return FBerechnen; }
    QAction* ErgebnisseKopieren() const { return FErgebnisseKopieren; }
    QAction* DiagrammKopieren() const { return FDiagrammKopieren; }
    QAction* VergleichMerken() const { return FVergleichMerken; }
    QAction* VergleichAusDatei() const { return FVergleichAusDatei; }
    QAction* VergleichAufheben() const { return FVergleichAufheben; }
    QAction* Ueber() const { return FUeber; }
    QAction* Verlauf() const { return FVerlauf; }

    TDokument& Dokument() const { return *FDokument; }
    // Opens the .oee file Pfad, as "Öffnen" does, behind the window's
    // guard: for a file named on the command line.
    void DateiOeffnen(const QString& Pfad);

    // The series window "OEE-Verlauf", made on first use, shown and raised.
    // It goes with the main window; a row it opens comes here.
    TVerlaufFenster& VerlaufZeigen();

    // The menus "Datei", "Bearbeiten", "Auswertung" and "Hilfe".
    void MenuesFuellen(QMenuBar& Leiste) const;

    // The text of the About box.
    static QString UeberText();

private:
    QAction* Aktion(const QString& Text, const QKeySequence& Taste);
    // True when the evaluation passed every check.
    bool BerechnenAusloesen();
    void UeberZeigen();
    void VergleichWaehlen();

    TForm1& FFenster;
    TDokument* FDokument;
    QAction* FNeu;
    QAction* FOeffnen;
    QAction* FSpeichern;
    QAction* FSpeichernUnter;
    QAction* FPdfExportieren;
    QAction* FXlsxSpeichern;
    QAction* FEigenschaften;
    QAction* FBeenden;
    QAction* FBerechnen;
    QAction* FErgebnisseKopieren;
    QAction* FDiagrammKopieren;
    QAction* FUeber;
    QAction* FVergleichMerken;
    QAction* FVergleichAusDatei;
    QAction* FVergleichAufheben;
    QAction* FVerlauf;
    std::unique_ptr<TVerlaufFenster> FVerlaufFenster;
};

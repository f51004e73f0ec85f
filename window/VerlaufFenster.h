#pragma once

#include "series/Verlauf.h"

#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QProgressDialog;
class QTableView;
class TVerlaufLeser;
class TVerlaufModell;
class TVerlaufTrend;
class TVerlustPareto;

// "OEE-Verlauf": many evaluations as one table, sorted by start and line,
// grouped and summed the right way, with the trend of the OEE and the
// losses ranked below it. Files come from "Dateien hinzufügen…",
// "Ordner hinzufügen…", the command line or a drop; they are read off the
// GUI thread, behind a progress bar with "Abbrechen" when that takes a
// while. A double-click asks for the evaluation to be opened in the main
// window.
class TVerlaufFenster : public QWidget {
    Q_OBJECT

public:
    explicit TVerlaufFenster(QWidget* Eltern = nullptr);
    ~TVerlaufFenster() override;

    // Reads what the paths name (files, folders with their subfolders) and
    // adds it; the folder dialogs then start there.
    void Hinzufuegen(const QStringList& Pfade);
    void SetGruppierung(TGruppierung Gruppierung);
    // Whether files are being read.
    bool Liest() const;

    TVerlaufModell& Modell() const { return *FModell; }
    QTableView& Tabelle() const { return *FTabelle; }
    QComboBox& Gruppen() const { return *FGruppen; }
    QLabel& Ueberschneidungshinweis() const { return *FUeberschneidung; }
    TVerlaufTrend& Trend() const { return *FTrend; }
    TVerlustPareto& Pareto() const { return *FPareto; }
    QAction* DateienHinzufuegen() const { return FDateienHinzufuegen; }
    QAction* OrdnerHinzufuegen() const { return FOrdnerHinzufuegen; }
    QAction* Entfernen() const { return FEntfernen; }
    QAction* Leeren() const { return FLeeren; }
    QAction* ErgebnisseKopieren() const { return FErgebnisseKopieren; }
    QAction* XlsxSpeichern() const { return FXlsxSpeichern; }
    QAction* CsvSpeichern() const { return FCsvSpeichern; }
    QAction* PdfExportieren() const { return FPdfExportieren; }

signals:
    // A double-click on the row of an evaluation that was read.
    void AuswertungOeffnen(const QString& Pfad);
    // A reading run has ended, its files added (or it was cancelled).
    void Geladen();

protected:
    void dragEnterEvent(QDragEnterEvent* Ereignis) override;
    void dropEvent(QDropEvent* Ereignis) override;

private:
    QAction* Aktion(const QString& Text, const QKeySequence& Taste);
    void MenuesBauen();
    void Lesen(const QStringList& Pfade);
    void DateienWaehlen();
    void OrdnerWaehlen();
    void AuswahlEntfernen();
    void Kopieren();
    // Asks where to, with a name beside the last folder read, and writes
    // what Daten makes there through the checked path; a message from
    // either goes into a box.
    void Exportieren(const QString& Titel, const QString& Filter, const QString& Endung,
                     const std::function<QByteArray(QString& Fehler)>& Daten);
    void ZeileOeffnen(const QModelIndex& Index);
    void Gelesen(const TVerlauf& Verlauf);
    void Aktualisieren();
    void DiagrammeFuellen();
    void ZeileWaehlen(int Zeile);

    TVerlaufModell* FModell;
    TVerlaufLeser* FLeser;
    QTableView* FTabelle;
    QComboBox* FGruppen;
    QLabel* FUeberschneidung;
    TVerlaufTrend* FTrend;
    TVerlustPareto* FPareto;
    QProgressDialog* FFortschritt = nullptr;
    QString FOrdner;
    QStringList FWartend;
    QAction* FDateienHinzufuegen;
    QAction* FOrdnerHinzufuegen;
    QAction* FEntfernen;
    QAction* FLeeren;
    QAction* FXlsxSpeichern;
    QAction* FCsvSpeichern;
    QAction* FPdfExportieren;
    QAction* FSchliessen;
    QAction* FErgebnisseKopieren;
};

/*
 * Keeps one .oee document behind the main window: FPfad names the file in play, and FGespeichert
 * and FGespeicherteEigenschaften hold what that file last held, so Geaendert can compare them with
 * the window's current fields and FEigenschaften. Each command that could lose work goes through
 * AenderungenSichern first, and that may itself save through Speichern. Unveraendert and
 * SpeichernNach reset the saved state and refresh the caption through TitelAktualisieren. The
 * event filter, installed on the window and on the children that accept drops, stops a close the
 * user cancels and turns a dropped file into a queued OeffnenDatei.
 */
#include "window/Dokument.h"

#include "platform/Application.h"
#include "platform/DateiSchreiben.h"
#include "platform/MessageBox.h"
#include "report/AuswertungXlsx.h"
#include "report/PdfBlatt.h"
#include "report/Vergleich.h"
#include "version/vinfo.h"
#include "window/Dialoge.h"
#include "window/FormUnit.h"

#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

namespace {

// The one local file a drag carries, or an empty string.
QString GezogeneDatei(const QMimeData* Daten) {
    // Exactly one URL is taken: a drag of no files or of several gives an empty string, and the
    // drag is then left to the widget.
    if (!Daten || !Daten->hasUrls() || Daten->urls().size() != 1)
        return {};
    const QUrl Url = Daten->urls().front();
    return Url.isLocalFile() ? Url.toLocalFile() : QString();
}

} // namespace

TDokument::TDokument(TForm1& Fenster, QObject* Eltern) : QObject(Eltern), FFenster(Fenster) {
    connect(&Fenster, &TForm1::EintraegeBearbeitet, this, [this] {
        Geschuetzt([this] {
            // While no file is in play, edits do not refresh the caption.
            if (!FPfad.isEmpty())
                TitelAktualisieren();
        });
    });
    // Entry fields take dropped text themselves: a file dropped on one must
    // open it all the same.
    Fenster.setAcceptDrops(true);
    Fenster.installEventFilter(this);
    // Only children present at construction get the filter; a widget added later handles drops
    // alone.
    for (QWidget* Kind : Fenster.findChildren<QWidget*>())
        if (Kind->acceptDrops())
            Kind->installEventFilter(this);
}

void TDokument::Unveraendert() {
    // The fields as they stand now become the saved entries; the return value of FeldEintraege is
    // not checked here.
    FFenster.FeldEintraege(FGespeichert);
    FGespeicherteEigenschaften = FEigenschaften;
    TitelAktualisieren();
}

bool TDokument::Geaendert() const {
    TOeeEintraege Eintraege;
    // A false return from FeldEintraege counts as a change before anything is compared; otherwise
    // the entries and then the properties are compared with the saved state.
    return !FFenster.FeldEintraege(Eintraege) || Eintraege != FGespeichert ||
           FEigenschaften != FGespeicherteEigenschaften;
}

void TDokument::EigenschaftenBearbeiten() {
    TOeeEigenschaften Werte = FEigenschaften;
    // The dialog works on a copy, so a cancel leaves FEigenschaften as it was. The caption is
    // refreshed because a change to the properties alone makes Geaendert true.
    if (!::EigenschaftenBearbeiten(&FFenster, Werte))
        return;
    FEigenschaften = Werte;
    TitelAktualisieren();
}

TErgebnisBericht TDokument::Bericht() const {
    // The window builds the report with the program's version; the properties are added
    // afterwards.
    TErgebnisBericht Ergebnis = FFenster.Bericht(QString::fromStdString(Dateiversion()));
    Ergebnis.AngabenEintragen(FEigenschaften);
    return Ergebnis;
}

void TDokument::Neu() {
    if (!AenderungenSichern())
        return;
    // A new document has no path and no properties, and its start figures count as the saved
    // state, so it starts out unchanged.
    FPfad.clear();
    FEigenschaften = {};
    FFenster.StartzahlenZeigen();
    Unveraendert();
}

void TDokument::Oeffnen() {
    if (!AenderungenSichern())
        return;
    TDateiWahl Wahl;
    Wahl.Titel = QStringLiteral("Öffnen");
    // Without a file, the folder with a trailing slash makes the dialog open there with no name
    // preselected.
    Wahl.Vorschlag = FPfad.isEmpty() ? Ordner() + QLatin1Char('/') : FPfad;
    Wahl.Filter = DateiFilter();
    const QString Datei = DateiWaehlen(&FFenster, Wahl);
    TOeeGelesen Gelesen;
    // An empty choice or a file that cannot be read leaves the document and the window as they
    // were.
    if (!Datei.isEmpty() && Lesen(Datei, Gelesen))
        Zeigen(Datei, Gelesen);
}

void TDokument::OeffnenDatei(const QString& Datei) {
    TOeeGelesen Gelesen;
    // Reading comes before the question, so a bad file shows its message without asking about
    // changes; if the user then cancels, what was read is dropped.
    if (Lesen(Datei, Gelesen) && AenderungenSichern())
        Zeigen(Datei, Gelesen);
}

bool TDokument::Lesen(const QString& Datei, TOeeGelesen& Gelesen) {
    Gelesen = OeeDatei::Lesen(Datei);
    if (!Gelesen.Gelungen()) {
        ShowMessage(Gelesen.Fehler);
        return false;
    }
    return true;
}

void TDokument::Zeigen(const QString& Datei, const TOeeGelesen& Gelesen) {
    // Stored as an absolute path, so Ordner and the caption do not depend on the current
    // directory.
    FPfad = QFileInfo(Datei).absoluteFilePath();
    FEigenschaften = Gelesen.Eigenschaften;
    // A failed check shows its message as "Berechnen" would; the file is
    // open all the same. What the evaluation sets (the delivered quantity,
    // a raised rate) is no change of the user's.
    FFenster.EintraegeAuswerten(Gelesen.Eintraege);
    // Called after the evaluation, so the values it set are part of the saved state.
    Unveraendert();
}

bool TDokument::Speichern() {
    // With no file in play, saving means Save As.
    return FPfad.isEmpty() ? SpeichernUnter() : SpeichernNach(FPfad);
}

bool TDokument::SpeichernUnter() {
    // The entries are taken here only to build the suggested name; SpeichernNach takes them again
    // before it writes.
    const TOeeEintraege Eintraege = FFenster.EintraegeUebernehmen();
    TDateiWahl Wahl;
    Wahl.Speichern = true;
    Wahl.Titel = QStringLiteral("Speichern unter");
    // Without a file: the start folder, VorschlagName and ".oee"; with one, the file itself is
    // offered.
    Wahl.Vorschlag = FPfad.isEmpty() ? Ordner() + QLatin1Char('/') + VorschlagName(Eintraege) +
                                           QStringLiteral(".oee")
                                     : FPfad;
    Wahl.Filter = DateiFilter();
    Wahl.Endung = QStringLiteral("oee");
    const QString Datei = DateiWaehlen(&FFenster, Wahl);
    // A cancel returns false without writing anything.
    return !Datei.isEmpty() && SpeichernNach(Datei);
}

QString TDokument::ExportZiel(const TOeeEintraege& Eintraege, const QString& Titel,
                              const QString& Filter, const QString& Endung) const {
    TDateiWahl Wahl;
    Wahl.Speichern = true;
    Wahl.Titel = Titel;
    // Beside the open file and named after it; else from the period's start.
    const QString Name =
        FPfad.isEmpty() ? VorschlagName(Eintraege) : QFileInfo(FPfad).completeBaseName();
    // For example, an open file Lauf.oee in folder F and Endung "pdf" give the suggestion
    // F/Lauf.pdf.
    Wahl.Vorschlag = Ordner() + QLatin1Char('/') + Name + QLatin1Char('.') + Endung;
    Wahl.Filter = Filter;
    Wahl.Endung = Endung;
    return DateiWaehlen(&FFenster, Wahl);
}

void TDokument::XlsxSpeichern() {
    const TOeeEintraege Eintraege = FFenster.EintraegeUebernehmen();
    const QString Datei =
        ExportZiel(Eintraege, QStringLiteral("Als Excel-Tabelle speichern"),
                   QStringLiteral("Excel-Arbeitsmappen (*.xlsx)"), QStringLiteral("xlsx"));
    if (Datei.isEmpty())
        return;
    TAuswertungsMappe Mappe;
    Mappe.Bericht = Bericht();
    // The figures on show: the evaluation of the entries on show, which the
    // command has just run.
    Eintraege.In(Mappe.Figuren);
    // The figures are computed from the entries on show, not read back from the window.
    Mappe.Figuren.Berechne();
    if (const TVergleich* Vergleich = FFenster.Vergleich())
        Mappe.Vergleich = Vergleich->Figuren;
    Mappe.Von = Eintraege.Startzeitpunkt;
    Mappe.Bis = Eintraege.Endezeitpunkt;
    QString Fehler;
    const QByteArray Daten = Mappe.Daten(Fehler);
    // The file is written only if the workbook was built without an error; either error is shown
    // once.
    if (Fehler.isEmpty())
        Fehler = DateiSchreiben(Datei, Daten);
    if (!Fehler.isEmpty())
        ShowMessage(Fehler);
}

void TDokument::PdfExportieren() {
    const TOeeEintraege Eintraege = FFenster.EintraegeUebernehmen();
    const QString Datei = ExportZiel(Eintraege, QStringLiteral("Als PDF exportieren"),
                                     QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"));
    if (Datei.isEmpty())
        return;
    TPdfBlatt Blatt;
    Blatt.Bericht = Bericht();
    // An unsaved document puts no file name on the sheet.
    Blatt.DateiName = FPfad.isEmpty() ? QString() : QFileInfo(FPfad).fileName();
    Blatt.Exportiert = QDateTime::currentDateTime();
    if (const QString Fehler = DateiSchreiben(Datei, Blatt.Daten(FFenster.Diagramm()));
        !Fehler.isEmpty())
        ShowMessage(Fehler);
}

bool TDokument::SpeichernNach(const QString& Datei) {
    const TOeeEintraege Eintraege = FFenster.EintraegeUebernehmen();
    // On a write error, nothing of the document's state changes: path, saved state and caption
    // stay as they were.
    if (const QString Fehler = OeeDatei::Schreiben(Datei, Eintraege, FEigenschaften);
        !Fehler.isEmpty()) {
        ShowMessage(Fehler);
        return false;
    }
    // Only after a successful write does the path move to the new file, and the written entries
    // and properties become the saved state, so Geaendert turns false.
    FPfad = QFileInfo(Datei).absoluteFilePath();
    FGespeichert = Eintraege;
    FGespeicherteEigenschaften = FEigenschaften;
    TitelAktualisieren();
    return true;
}

bool TDokument::AenderungenSichern() {
    if (!Geaendert())
        return true;
    const QString Name =
        FPfad.isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(FPfad).fileName();
    // Speichern returns whether the save went through, so a cancelled file dialog or a failed
    // write also stops the caller; Verwerfen goes on without saving.
    switch (AenderungenSpeichernFragen(&FFenster, Name)) {
    case TAntwort::Speichern:
        return Speichern();
    case TAntwort::Verwerfen:
        return true;
    case TAntwort::Abbrechen:
        break;
    }
    return false;
}

QString TDokument::VorschlagName(const TOeeEintraege& Eintraege) {
    // The first ten characters of the start time as OeeDatei::Zeitpunkt writes it.
    return QStringLiteral("OEE ") + OeeDatei::Zeitpunkt(Eintraege.Startzeitpunkt).left(10);
}

void TDokument::TitelAktualisieren() {
    FFenster.DateiTitel(FPfad.isEmpty() ? QString() : QFileInfo(FPfad).fileName(), Geaendert());
}

QString TDokument::DateiFilter() {
    return QStringLiteral("OEE-Auswertungen (*.oee);;Alle Dateien (*)");
}

QString TDokument::Ordner() const {
    if (!FPfad.isEmpty())
        return QFileInfo(FPfad).absolutePath();
    // An empty documents location falls back to the home folder.
    const QString Dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return Dokumente.isEmpty() ? QDir::homePath() : Dokumente;
}

bool TDokument::eventFilter(QObject* Ziel, QEvent* Ereignis) {
    switch (Ereignis->type()) {
    case QEvent::Close:
        if (Ziel == &FFenster) {
            bool Schliessen = false;
            Geschuetzt([&] {
                // The field being edited is finished first, so its value counts in Geaendert; if
                // the user cancels or saving fails, the close is ignored and the event consumed.
                FFenster.EingabeBeenden();
                Schliessen = AenderungenSichern();
            });
            if (!Schliessen) {
                Ereignis->ignore();
                return true;
            }
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Accepting and
        // returning true keeps an entry field from taking the file's path as text.
        auto* Ziehen = static_cast<QDragMoveEvent*>(Ereignis);
        if (!GezogeneDatei(Ziehen->mimeData()).isEmpty()) {
            Ziehen->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* Ablegen = static_cast<QDropEvent*>(Ereignis);
        const QString Datei = GezogeneDatei(Ablegen->mimeData());
        if (!Datei.isEmpty()) {
            // Datei is captured by value because the queued call runs after this event is gone.
            Ablegen->acceptProposedAction();
            // After the drop has ended: the question or a message is modal.
            QMetaObject::invokeMethod(
                this, [this, Datei] { Geschuetzt([&] { OeffnenDatei(Datei); }); },
                Qt::QueuedConnection);
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Every event not consumed above goes on to its target.
    return QObject::eventFilter(Ziel, Ereignis);
}

/*
 * Gathers evaluation files into one series that is shown in a table, with a trend chart and a loss
 * chart below it. The constructor builds the actions, the layout and the menus, then wires the
 * signals. Paths from the dialogs or from a drop go through Hinzufuegen: it starts the reader, or
 * queues the paths in FWartend while a run is going. The reader feeds the progress dialog and
 * hands its whole result to Gelesen, which puts it into the model. Each model reset refills the
 * charts. On Beendet the window either starts the queued paths or refreshes the commands and emits
 * Geladen.
 */
#include "window/VerlaufFenster.h"

#include "platform/Application.h"
#include "platform/DateiSchreiben.h"
#include "platform/MessageBox.h"
#include "series/VerlaufCsv.h"
#include "series/VerlaufDiagrammDaten.h"
#include "series/VerlaufLeser.h"
#include "series/VerlaufModell.h"
#include "series/VerlaufPdf.h"
#include "series/VerlaufTabelle.h"
#include "series/VerlaufTrendZugang.h"
#include "series/VerlaufXlsx.h"
#include "version/vinfo.h"
#include "window/Dialoge.h"
#include "window/Dokument.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The local files and folders a drag carries.
QStringList GezogenePfade(const QMimeData* Daten) {
    QStringList Pfade;
    // Empty for null data or data without URLs. Non-local URLs are dropped, so a drag that carries
    // only web links yields nothing.
    if (!Daten || !Daten->hasUrls())
        return Pfade;
    for (const QUrl& Url : Daten->urls())
        if (Url.isLocalFile())
            Pfade << Url.toLocalFile();
    return Pfade;
}

// The combo box lists these in this order and keeps each enum value as int item data, so
// SetGruppierung and the change slot can map back. The first entry is current once added, but the
// change slot is connected only later, so the model is not told of that first choice.
const std::pair<const char*, TGruppierung> Gruppierungen[] = {{"keine", TGruppierung::Keine},
                                                              {"Linie", TGruppierung::Linie},
                                                              {"Tag", TGruppierung::Tag},
                                                              {"Woche", TGruppierung::Woche},
                                                              {"Monat", TGruppierung::Monat}};

} // namespace

// Aktion needs the QWidget base, which is built before any member. Members start in the header's
// declaration order, so the actions are made after the child widgets.
TVerlaufFenster::TVerlaufFenster(QWidget* Eltern)
    : QWidget(Eltern, Qt::Window), FModell(new TVerlaufModell(this)),
      FLeser(new TVerlaufLeser(this)), FTabelle(new QTableView(this)),
      FGruppen(new QComboBox(this)), FUeberschneidung(new QLabel(this)),
      FTrend(new TVerlaufTrend(this)), FPareto(new TVerlustPareto(this)),
      FDateienHinzufuegen(
          Aktion(QStringLiteral("&Dateien hinzufügen…"), QKeySequence(Qt::CTRL | Qt::Key_O))),
      FOrdnerHinzufuegen(Aktion(QStringLiteral("&Ordner hinzufügen…"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O))),
      FEntfernen(Aktion(QStringLiteral("&Entfernen"), QKeySequence(QKeySequence::Delete))),
      FLeeren(Aktion(QStringLiteral("&Leeren"), QKeySequence())),
      FXlsxSpeichern(Aktion(QStringLiteral("Als E&xcel-Tabelle speichern…"), QKeySequence())),
      FCsvSpeichern(Aktion(QStringLiteral("Als &CSV speichern…"), QKeySequence())),
      FPdfExportieren(
          Aktion(QStringLiteral("Als &PDF exportieren…"), QKeySequence(Qt::CTRL | Qt::Key_P))),
      FSchliessen(Aktion(QStringLiteral("&Schließen"), QKeySequence(Qt::CTRL | Qt::Key_W))),
      FErgebnisseKopieren(Aktion(QStringLiteral("Ergebnisse &kopieren"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C))) {
    VerlaufTrendZugangAnmelden();
    setWindowTitle(QStringLiteral("OEE-Verlauf"));
    setObjectName(QStringLiteral("Verlauf"));
    setAcceptDrops(true);
    resize(1100, 760);
    // Only a starting point: Hinzufuegen replaces it with the folder of the first path added, and
    // the dialogs and export names start there.
    FOrdner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    FTabelle->setModel(FModell);
    FTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabelle->setAlternatingRowColors(true);
    FTabelle->verticalHeader()->hide();
    // Columns are fitted to the rows in view and some beyond: a cell of each
    // row of a year's series would keep the window waiting (Qt's default
    // looks at a thousand rows, 23 cells each).
    FTabelle->horizontalHeader()->setResizeContentsPrecision(200);
    FTabelle->setAccessibleName(QStringLiteral("Auswertungen"));
    // Both actions were also added to the window by Aktion, so their shortcuts work without the
    // menu.
    FTabelle->setContextMenuPolicy(Qt::ActionsContextMenu);
    FTabelle->addActions({FErgebnisseKopieren, FEntfernen});

    for (const auto& [Text, Wert] : Gruppierungen)
        FGruppen->addItem(QString::fromLatin1(Text), static_cast<int>(Wert));
    // The '&' makes Alt+G move the focus to the combo box.
    auto* GruppenText = new QLabel(QStringLiteral("&Gruppieren nach:"), this);
    GruppenText->setBuddy(FGruppen);
    FUeberschneidung->setText(
        QStringLiteral("Perioden derselben Linie überschneiden sich: die Summen zählen die "
                       "gemeinsame Zeit doppelt."));
    FUeberschneidung->setWordWrap(true);
    // Shown by Aktualisieren only while the series reports overlaps.
    FUeberschneidung->hide();

    auto* Leiste = new QHBoxLayout;
    // Each button shares its action, so enabling in Aktualisieren shows on the buttons as well.
    for (QAction* Befehl : {FDateienHinzufuegen, FOrdnerHinzufuegen, FEntfernen, FLeeren}) {
        auto* Knopf = new QToolButton(this);
        Knopf->setDefaultAction(Befehl);
        Knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Leiste->addWidget(Knopf);
    }
    Leiste->addStretch();
    Leiste->addWidget(GruppenText);
    Leiste->addWidget(FGruppen);
    auto* Aufbau = new QVBoxLayout(this);
    auto* Menues = new QMenuBar(this);
    Aufbau->setMenuBar(Menues);
    Aufbau->addLayout(Leiste);
    Aufbau->addWidget(FUeberschneidung);
    // The table above, the charts below it; the user moves the border.
    auto* Teilung = new QSplitter(Qt::Vertical, this);
    auto* Diagramme = new QSplitter(Qt::Horizontal, Teilung);
    Teilung->addWidget(FTabelle);
    Teilung->addWidget(Diagramme);
    Diagramme->addWidget(FTrend);
    Diagramme->addWidget(FPareto);
    // Extra space splits 3:2: with 500 more pixels, the table or trend gets 300 and the lower or
    // right part gets 200.
    Diagramme->setStretchFactor(0, 3);
    Diagramme->setStretchFactor(1, 2);
    Teilung->setStretchFactor(0, 3);
    Teilung->setStretchFactor(1, 2);
    Aufbau->addWidget(Teilung, 1);
    // Must come after the menu bar is made: MenuesBauen finds it with findChild and would get null
    // before.
    MenuesBauen();

    // A command's failure goes to the application's error report.
    const auto Sicher = [this](void (TVerlaufFenster::*Tun)()) {
        return [this, Tun] { Geschuetzt([&] { (this->*Tun)(); }); };
    };
    connect(FDateienHinzufuegen, &QAction::triggered, this,
            Sicher(&TVerlaufFenster::DateienWaehlen));
    connect(FOrdnerHinzufuegen, &QAction::triggered, this, Sicher(&TVerlaufFenster::OrdnerWaehlen));
    connect(FEntfernen, &QAction::triggered, this, Sicher(&TVerlaufFenster::AuswahlEntfernen));
    connect(FLeeren, &QAction::triggered, this, [this] {
        FModell->Leeren();
        Aktualisieren();
    });
    // Only the Excel producer can fill in Fehler. For PDF and CSV, only a write failure reaches
    // the message box.
    connect(FXlsxSpeichern, &QAction::triggered, this, [this] {
        Geschuetzt([this] {
            Exportieren(QStringLiteral("Als Excel-Tabelle speichern"),
                        QStringLiteral("Excel-Arbeitsmappen (*.xlsx)"), QStringLiteral("xlsx"),
                        [this](QString& Fehler) {
                            return VerlaufAlsXlsx(FModell->Verlauf(),
                                                  QString::fromStdString(ProgrammUndVersion()),
                                                  Fehler);
                        });
        });
    });
    connect(FPdfExportieren, &QAction::triggered, this, [this] {
        Geschuetzt([this] {
            Exportieren(QStringLiteral("Als PDF exportieren"),
                        QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"),
                        [this](QString&) {
                            return VerlaufAlsPdf(FModell->Verlauf(),
                                                 QString::fromStdString(ProgrammUndVersion()),
                                                 QDateTime::currentDateTime());
                        });
        });
    });
    connect(FCsvSpeichern, &QAction::triggered, this, [this] {
        Geschuetzt([this] {
            Exportieren(QStringLiteral("Als CSV speichern"), QStringLiteral("CSV-Dateien (*.csv)"),
                        QStringLiteral("csv"),
                        [this](QString&) { return VerlaufAlsCsv(FModell->Verlauf()); });
        });
    });
    connect(FSchliessen, &QAction::triggered, this, &QWidget::close);
    connect(FErgebnisseKopieren, &QAction::triggered, this, Sicher(&TVerlaufFenster::Kopieren));
    // The model regroups at once. The combo box is disabled while a read runs.
    connect(FGruppen, &QComboBox::currentIndexChanged, this, [this] {
        FModell->SetGruppierung(static_cast<TGruppierung>(FGruppen->currentData().toInt()));
    });
    connect(FTabelle, &QTableView::doubleClicked, this, &TVerlaufFenster::ZeileOeffnen);
    // Any reset of the model refills both charts.
    connect(FModell, &QAbstractItemModel::modelReset, this, &TVerlaufFenster::DiagrammeFuellen);
    connect(FTrend, &TVerlaufTrend::ZeileGewaehlt, this, &TVerlaufFenster::ZeileWaehlen);
    connect(FLeser, &TVerlaufLeser::Gelesen, this, &TVerlaufFenster::Gelesen);
    connect(FLeser, &TVerlaufLeser::Fortschritt, this, [this](int Fertig, int Gesamt) {
        // Progress may arrive after the dialog has been dropped in Beendet, hence the null check.
        if (FFortschritt) {
            FFortschritt->setMaximum(Gesamt);
            FFortschritt->setValue(Fertig);
        }
    });
    // FFortschritt is cleared before Lesen makes a new dialog. std::exchange empties FWartend
    // first, so paths that come during the next run queue afresh. Geladen is emitted only after
    // the last queued run. A cancel clears the queue, so it ends here too.
    connect(FLeser, &TVerlaufLeser::Beendet, this, [this] {
        if (FFortschritt)
            FFortschritt->deleteLater();
        FFortschritt = nullptr;
        if (!FWartend.isEmpty()) {
            Lesen(std::exchange(FWartend, {}));
            return;
        }
        Aktualisieren();
        emit Geladen();
    });
    Aktualisieren();
}

TVerlaufFenster::~TVerlaufFenster() = default;

// An empty key sequence gives no shortcut. The window context lets a shortcut work anywhere in
// this window, even with the menus closed.
QAction* TVerlaufFenster::Aktion(const QString& Text, const QKeySequence& Taste) {
    auto* Neu = new QAction(Text, this);
    Neu->setShortcut(Taste);
    Neu->setShortcutContext(Qt::WindowShortcut);
    addAction(Neu);
    return Neu;
}

void TVerlaufFenster::MenuesBauen() {
    auto* Leiste = findChild<QMenuBar*>();
    QMenu* Datei = Leiste->addMenu(QStringLiteral("&Datei"));
    Datei->addActions({FDateienHinzufuegen, FOrdnerHinzufuegen});
    Datei->addSeparator();
    Datei->addActions({FEntfernen, FLeeren});
    Datei->addSeparator();
    Datei->addActions({FXlsxSpeichern, FCsvSpeichern, FPdfExportieren});
    Datei->addSeparator();
    Datei->addAction(FSchliessen);
    Leiste->addMenu(QStringLiteral("&Bearbeiten"))->addAction(FErgebnisseKopieren);
    // The mnemonic marker is left out of the spoken name: "&Datei" becomes "Datei".
    for (QMenu* Menue : Leiste->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        Menue->setAccessibleName(QString(Menue->title()).remove(QLatin1Char('&')));
}

void TVerlaufFenster::Hinzufuegen(const QStringList& Pfade) {
    if (Pfade.isEmpty())
        return;
    // For a folder this is its parent: "/a/b/Ordner" gives "/a/b".
    FOrdner = QFileInfo(Pfade.front()).absolutePath();
    // What comes while files are being read waits for them.
    if (Liest())
        FWartend << Pfade;
    else
        Lesen(Pfade);
}

// The range 0..0 shows a busy bar until the first progress report sets the maximum. A cancel
// empties the queue, so Beendet starts nothing more.
void TVerlaufFenster::Lesen(const QStringList& Pfade) {
    // A long run shows its progress, and can be cancelled, after half a
    // second; a short one shows nothing.
    FFortschritt = new QProgressDialog(QStringLiteral("Auswertungen werden gelesen …"),
                                       QStringLiteral("Abbrechen"), 0, 0, this);
    FFortschritt->setWindowModality(Qt::WindowModal);
    FFortschritt->setMinimumDuration(500);
    connect(FFortschritt, &QProgressDialog::canceled, this, [this] {
        FWartend.clear();
        FLeser->Abbrechen();
    });
    // The reader starts from the current series. Aktualisieren then sees Liest() as true and locks
    // the commands.
    FLeser->Starten(Pfade, FModell->Verlauf());
    Aktualisieren();
}

bool TVerlaufFenster::Liest() const {
    return FLeser->Laeuft();
}

// setCurrentIndex emits a change only when the index moves, and the connected slot then regroups
// the model. A value with no item leaves the choice as it is.
void TVerlaufFenster::SetGruppierung(TGruppierung Gruppierung) {
    for (int I = 0; I < FGruppen->count(); ++I)
        if (FGruppen->itemData(I).toInt() == static_cast<int>(Gruppierung))
            FGruppen->setCurrentIndex(I);
}

void TVerlaufFenster::DateienWaehlen() {
    TDateiWahl Wahl;
    Wahl.Titel = QStringLiteral("Dateien hinzufügen");
    Wahl.Vorschlag = FOrdner + QLatin1Char('/');
    Wahl.Filter = TDokument::DateiFilter();
    Hinzufuegen(::DateienWaehlen(this, Wahl));
}

void TVerlaufFenster::OrdnerWaehlen() {
    const QString Ordner = ::OrdnerWaehlen(this, QStringLiteral("Ordner hinzufügen"), FOrdner);
    if (!Ordner.isEmpty())
        Hinzufuegen({Ordner});
}

void TVerlaufFenster::AuswahlEntfernen() {
    QList<int> Stellen;
    // Selected rows are mapped to their evaluation indexes, and rows of other kinds are skipped.
    // If only such rows are selected, nothing is removed.
    for (const QModelIndex& Index : FTabelle->selectionModel()->selectedRows()) {
        const TVerlaufZeile& Zeile = FModell->Verlauf().Zeilen().at(Index.row());
        if (Zeile.Art == TVerlaufZeile::TArt::Auswertung)
            Stellen << Zeile.Auswertung;
    }
    if (Stellen.isEmpty())
        return;
    FModell->Entfernen(Stellen);
    Aktualisieren();
}

// The clipboard takes ownership of the mime data. Text and HTML let the paste target pick its
// form.
void TVerlaufFenster::Kopieren() {
    auto* Daten = new QMimeData;
    Daten->setText(VerlaufTabelle::AlsText(FModell->Verlauf()));
    Daten->setHtml(VerlaufTabelle::AlsHtml(FModell->Verlauf()));
    QGuiApplication::clipboard()->setMimeData(Daten);
}

void TVerlaufFenster::Exportieren(const QString& Titel, const QString& Filter,
                                  const QString& Endung,
                                  const std::function<QByteArray(QString& Fehler)>& Daten) {
    TDateiWahl Wahl;
    Wahl.Speichern = true;
    Wahl.Titel = Titel;
    Wahl.Vorschlag = FOrdner + QStringLiteral("/OEE-Verlauf.") + Endung;
    Wahl.Filter = Filter;
    Wahl.Endung = Endung;
    // An empty name means the dialog was cancelled. Daten runs only after a name is given, and an
    // error from it skips the writing.
    const QString Datei = DateiWaehlen(this, Wahl);
    if (Datei.isEmpty())
        return;
    QString Fehler;
    const QByteArray Inhalt = Daten(Fehler);
    if (Fehler.isEmpty())
        Fehler = DateiSchreiben(Datei, Inhalt);
    if (!Fehler.isEmpty())
        ShowMessage(Fehler);
}

void TVerlaufFenster::ZeileOeffnen(const QModelIndex& Index) {
    // Sum rows and invalid indexes open nothing, and neither does an evaluation whose file was not
    // read.
    if (!Index.isValid() || FModell->IstSumme(Index.row()))
        return;
    const TVerlaufZeile& Zeile = FModell->Verlauf().Zeilen().at(Index.row());
    const TVerlaufAuswertung& Auswertung = FModell->Verlauf().Auswertungen().at(Zeile.Auswertung);
    if (Auswertung.Gelesen)
        emit AuswertungOeffnen(Auswertung.Pfad);
}

void TVerlaufFenster::Gelesen(const TVerlauf& Verlauf) {
    // The reader's result replaces the whole series. The columns are then fitted within the
    // 200-row limit set above.
    FModell->SetVerlauf(Verlauf);
    FTabelle->resizeColumnsToContents();
}

void TVerlaufFenster::Aktualisieren() {
    const int Anzahl = static_cast<int>(FModell->Verlauf().Auswertungen().size());
    // One evaluation gives "OEE-Verlauf – 1 Auswertung"; three give "OEE-Verlauf – 3
    // Auswertungen".
    setWindowTitle(Anzahl == 0 ? QStringLiteral("OEE-Verlauf")
                               : QStringLiteral("OEE-Verlauf – %1 Auswertung%2")
                                     .arg(Anzahl)
                                     .arg(Anzahl == 1 ? QString() : QStringLiteral("en")));
    FUeberschneidung->setVisible(FModell->Verlauf().Ueberschneidungen());
    // What is read is added to the series as it was when reading began: it
    // stays as it is until then.
    const bool Frei = !Liest();
    FEntfernen->setEnabled(Frei && Anzahl > 0);
    FLeeren->setEnabled(Frei && Anzahl > 0);
    FCsvSpeichern->setEnabled(Frei && Anzahl > 0);
    FXlsxSpeichern->setEnabled(Frei && Anzahl > 0);
    FPdfExportieren->setEnabled(Frei && Anzahl > 0);
    FGruppen->setEnabled(Frei);
}

void TVerlaufFenster::DiagrammeFuellen() {
    FTrend->SetPunkte(TrendPunkte(FModell->Verlauf()));
    // Row numbers from before the reset no longer hold, so the trend's mark is cleared.
    FTrend->SetAuswahl(-1);
    FPareto->SetVerluste(Verluste(FModell->Verlauf()));
}

// Reached from a click in the trend: the table selects the row and scrolls to it, and the trend
// marks the same row.
void TVerlaufFenster::ZeileWaehlen(int Zeile) {
    FTabelle->selectRow(Zeile);
    FTabelle->scrollTo(FModell->index(Zeile, 0));
    FTrend->SetAuswahl(Zeile);
}

void TVerlaufFenster::dragEnterEvent(QDragEnterEvent* Ereignis) {
    // A drag without a local path is not accepted, so no drop is offered.
    if (!GezogenePfade(Ereignis->mimeData()).isEmpty())
        Ereignis->acceptProposedAction();
}

void TVerlaufFenster::dropEvent(QDropEvent* Ereignis) {
    const QStringList Pfade = GezogenePfade(Ereignis->mimeData());
    if (Pfade.isEmpty())
        return;
    // Accepted before the reading starts. A failure inside Hinzufuegen goes to the error report
    // through Geschuetzt.
    Ereignis->acceptProposedAction();
    Geschuetzt([&] { Hinzufuegen(Pfade); });
}

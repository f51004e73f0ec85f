/*
 * Creates the main window's commands as QActions owned by this object and added to the window, and
 * connects each to the TDokument it owns or to the window itself. Every handler runs through one
 * wrapper that first ends the field edit. Commands whose output depends on the evaluation first
 * trigger the Berechnen button and carry on only if the evaluation succeeded. MenuesFuellen puts
 * the same actions into a menu bar, the constructor puts some of them into the context menus of
 * the chart and the group boxes, and the history window is created on first use and then kept.
 */
#include "window/FormAktionen.h"

#include "platform/Application.h"
#include "report/Arbeitsmappe.h"
#include "report/DiagrammBild.h"
#include "report/ErgebnisBericht.h"
#include "version/vinfo.h"
#include "window/Dialoge.h"
#include "window/Dokument.h"
#include "window/FormUnit.h"
#include "window/VerlaufFenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegion>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The platform's quit key; Windows names none, its programs quit on Alt+F4.
QKeySequence Beendentaste() {
    const QKeySequence Plattform(QKeySequence::Quit);
    // An empty platform sequence means the platform has no quit key, so Alt+F4 is used instead.
    return Plattform.isEmpty() ? QKeySequence(Qt::ALT | Qt::Key_F4) : Plattform;
}

} // namespace

// FDokument gets this object as its parent, so it lives exactly as long as the actions and their
// connections.
TFormAktionen::TFormAktionen(TForm1& Fenster)
    : QObject(&Fenster), FFenster(Fenster), FDokument(new TDokument(Fenster, this)),
      FNeu(Aktion(QStringLiteral("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N))),
      FOeffnen(Aktion(QStringLiteral("Ö&ffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O))),
      FSpeichern(Aktion(QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S))),
      FSpeichernUnter(Aktion(QStringLiteral("Speichern &unter…"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))),
      FPdfExportieren(
          Aktion(QStringLiteral("Als &PDF exportieren…"), QKeySequence(Qt::CTRL | Qt::Key_P))),
      FXlsxSpeichern(Aktion(QStringLiteral("Als E&xcel-Tabelle speichern…"), QKeySequence())),
      FEigenschaften(Aktion(QStringLiteral("&Eigenschaften…"), QKeySequence())),
      FBeenden(Aktion(QStringLiteral("&Beenden"), Beendentaste())),
      FBerechnen(Aktion(QStringLiteral("&Berechnen"), QKeySequence(Qt::Key_F9))),
      FErgebnisseKopieren(Aktion(QStringLiteral("Ergebnisse &kopieren"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C))),
      FDiagrammKopieren(Aktion(QStringLiteral("&Diagramm kopieren"), QKeySequence())),
      FUeber(Aktion(QStringLiteral("Ü&ber OEE-Rechner…"), QKeySequence())),
      FVergleichMerken(
          Aktion(QStringLiteral("Als &Vergleich merken"), QKeySequence(Qt::CTRL | Qt::Key_M))),
      FVergleichAusDatei(Aktion(QStringLiteral("Vergleich aus &Datei…"), QKeySequence())),
      FVergleichAufheben(Aktion(QStringLiteral("Vergleich &aufheben"), QKeySequence())),
      FVerlauf(Aktion(QStringLiteral("Ver&lauf…"), QKeySequence())) {
    // A command that comes while a field is being edited works on what the
    // field accepts.
    const auto Verbinden = [this](QAction* Befehl, auto Handler) {
        // Handler is copied into the slot, and this object is the connection's context, so the
        // slot goes away with it.
        connect(Befehl, &QAction::triggered, this, [this, Handler] {
            Geschuetzt([&] {
                FFenster.EingabeBeenden();
                Handler();
            });
        });
    };
    // The handlers capture the document by reference; it is a child of this object, the same
    // object the connections use as context.
    TDokument& Dokument = *FDokument;
    Verbinden(FNeu, [&Dokument] { Dokument.Neu(); });
    Verbinden(FOeffnen, [&Dokument] { Dokument.Oeffnen(); });
    Verbinden(FSpeichern, [&Dokument] { Dokument.Speichern(); });
    Verbinden(FSpeichernUnter, [&Dokument] { Dokument.SpeichernUnter(); });
    // The copy and the sheet show the evaluation of the entries on show, as
    // "Berechnen" gives it, or nothing after a failed check.
    Verbinden(FPdfExportieren, [this, &Dokument] {
        // The sheet is exported only after a successful evaluation; after a failed check, nothing
        // is written.
        if (BerechnenAusloesen())
            Dokument.PdfExportieren();
    });
    Verbinden(FXlsxSpeichern, [this, &Dokument] {
        if (BerechnenAusloesen())
            Dokument.XlsxSpeichern();
    });
    Verbinden(FEigenschaften, [&Dokument] { Dokument.EigenschaftenBearbeiten(); });
    Verbinden(FBeenden, [this] { FFenster.close(); });
    Verbinden(FBerechnen, [this] { BerechnenAusloesen(); });
    Verbinden(FErgebnisseKopieren, [this] {
        if (BerechnenAusloesen())
            QGuiApplication::clipboard()->setMimeData(FDokument->Bericht().AlsMimeDaten());
    });
    Verbinden(FDiagrammKopieren, [this] {
        // Copies the chart as it stands, without triggering Berechnen first.
        QGuiApplication::clipboard()->setMimeData(DiagrammBild::MimeDaten(FFenster.Diagramm()));
    });
    Verbinden(FUeber, [this] { UeberZeigen(); });
    Verbinden(FVergleichMerken, [&Fenster] { Fenster.VergleichMerken(); });
    Verbinden(FVergleichAusDatei, [this] { VergleichWaehlen(); });
    Verbinden(FVergleichAufheben, [&Fenster] { Fenster.VergleichAufheben(); });
    Verbinden(FVerlauf, [this] { VerlaufZeigen(); });
    // Starts disabled; VergleichGeaendert then enables it exactly while the window holds a
    // comparison.
    FVergleichAufheben->setEnabled(false);
    connect(&Fenster, &TForm1::VergleichGeaendert, this,
            [this] { FVergleichAufheben->setEnabled(FFenster.Vergleich() != nullptr); });

    // Right-clicks on the boxes' labels and display fields end up here; an
    // entry field answers with its own menu first.
    auto* Trenner = new QAction(this);
    Trenner->setSeparator(true);
    QList<QWidget*> MenueTraeger{&Fenster.Diagramm()};
    for (QGroupBox* Box : Fenster.findChildren<QGroupBox*>())
        MenueTraeger.append(Box);
    // With Qt::ActionsContextMenu, a widget's actions become its context menu. These are the same
    // QAction objects as in the menu bar, so shortcuts and enabled state match everywhere.
    for (QWidget* Traeger : MenueTraeger) {
        Traeger->setContextMenuPolicy(Qt::ActionsContextMenu);
        Traeger->addActions({FBerechnen, Trenner, FErgebnisseKopieren, FDiagrammKopieren});
    }
    // The chart's menu also holds the baseline's commands.
    auto* VergleichTrenner = new QAction(this);
    VergleichTrenner->setSeparator(true);
    // front() is the chart, which the list was started with.
    MenueTraeger.front()->addActions(
        {VergleichTrenner, FVergleichMerken, FVergleichAusDatei, FVergleichAufheben});
}

TFormAktionen::~TFormAktionen() = default;

TVerlaufFenster& TFormAktionen::VerlaufZeigen() {
    // Created on the first call and kept in FVerlaufFenster; later calls show the same window
    // again. It has no parent, and the unique_ptr deletes it together with this object.
    if (!FVerlaufFenster) {
        FVerlaufFenster = std::make_unique<TVerlaufFenster>();
        connect(FVerlaufFenster.get(), &TVerlaufFenster::AuswertungOeffnen, this,
                [this](const QString& Pfad) {
                    FFenster.raise();
                    FFenster.activateWindow();
                    // A file chosen in the history brings the main window to the front and opens
                    // through the same path as a dropped file.
                    DateiOeffnen(Pfad);
                });
    }
    FVerlaufFenster->show();
    FVerlaufFenster->raise();
    FVerlaufFenster->activateWindow();
    return *FVerlaufFenster;
}

// Shortcuts work in the whole window, and the context menu shows them.
QAction* TFormAktionen::Aktion(const QString& Text, const QKeySequence& Taste) {
    auto* Neu = new QAction(Text, this);
    Neu->setShortcut(Taste);
    // The shortcut works anywhere in the main window, whichever child has the focus.
    Neu->setShortcutContext(Qt::WindowShortcut);
    Neu->setShortcutVisibleInContextMenu(true);
    FFenster.addAction(Neu);
    return Neu;
}

void TFormAktionen::MenuesFuellen(QMenuBar& Leiste) const {
    QMenu* Datei = Leiste.addMenu(QStringLiteral("&Datei"));
    Datei->addActions({FNeu, FOeffnen, FSpeichern, FSpeichernUnter});
    Datei->addSeparator();
    Datei->addActions({FPdfExportieren, FXlsxSpeichern});
    Datei->addSeparator();
    Datei->addAction(FEigenschaften);
    Datei->addSeparator();
    Datei->addAction(FBeenden);
    Leiste.addMenu(QStringLiteral("&Bearbeiten"))
        ->addActions({FErgebnisseKopieren, FDiagrammKopieren});
    QMenu* Auswertung = Leiste.addMenu(QStringLiteral("&Auswertung"));
    Auswertung->addAction(FBerechnen);
    Auswertung->addSeparator();
    Auswertung->addActions({FVergleichMerken, FVergleichAusDatei, FVergleichAufheben});
    Auswertung->addSeparator();
    Auswertung->addAction(FVerlauf);
    Leiste.addMenu(QStringLiteral("&Hilfe"))->addAction(FUeber);
    // The accessible names drop the mnemonic ampersand: "&Datei" gives "Datei". The title is
    // copied first because remove changes the string it is called on.
    for (QMenu* Menue : Leiste.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        Menue->setAccessibleName(QString(Menue->title()).remove(QLatin1Char('&')));
}

QString TFormAktionen::UeberText() {
    // %1 is the program's file version, %2 the Qt version at run time, %3 the workbook library's
    // version.
    return QStringLiteral("OEE-Rechner %1\n\n"
                          "Berechnet die Gesamtanlageneffektivität (OEE) einer Produktionslinie "
                          "über einen Betrachtungszeitraum und zeigt ihre Verlustkaskade.\n\n"
                          "Lizenz: MIT. Das Programm verwendet Qt %2 unter der GNU Lesser General "
                          "Public License, Version 3 (LGPL 3), und für die Excel-Arbeitsmappen "
                          "libxlsxwriter %3 (BSD-2-Clause) mit zlib (zlib-Lizenz). Die "
                          "Lizenztexte, die Hinweise zum Code Dritter in Qt und libxlsxwriter und "
                          "woher dessen Quelltext kommt, liegen dem Programm bei.")
        .arg(QString::fromStdString(Dateiversion()), QString::fromLatin1(qVersion()),
             QString::fromLatin1(ArbeitsmappenVersion()));
}

void TFormAktionen::UeberZeigen() {
    HinweisZeigen(&FFenster, QStringLiteral("Über OEE-Rechner"), UeberText());
}

// As a click on the button: the focus moves first, so that the field being
// edited is finished and its entry taken over.
bool TFormAktionen::BerechnenAusloesen() {
    QPushButton& Knopf = FFenster.BerechneKnopf();
    // A disabled or hidden button is not clicked, and the result is then that of the last
    // evaluation.
    if (Knopf.isEnabled() && Knopf.isVisibleTo(&FFenster)) {
        Knopf.setFocus(Qt::ShortcutFocusReason);
        Knopf.click();
    }
    // The window's success flag after the click, whether the click happened or not.
    return FFenster.AuswertungGelungen();
}

void TFormAktionen::DateiOeffnen(const QString& Pfad) {
    Geschuetzt([&] { FDokument->OeffnenDatei(Pfad); });
}

void TFormAktionen::VergleichWaehlen() {
    TDateiWahl Wahl;
    Wahl.Titel = QStringLiteral("Vergleich aus Datei");
    // The folder with a trailing slash, so the dialog opens there with no name preselected.
    Wahl.Vorschlag = FDokument->Ordner() + QLatin1Char('/');
    Wahl.Filter = TDokument::DateiFilter();
    const QString Datei = DateiWaehlen(&FFenster, Wahl);
    // A cancel leaves the comparison as it was.
    if (!Datei.isEmpty())
        FFenster.VergleichAusDatei(Datei);
}

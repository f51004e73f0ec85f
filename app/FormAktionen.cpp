#include "app/FormAktionen.h"

#include "app/Dialoge.h"
#include "app/Dokument.h"
#include "app/ErgebnisBericht.h"
#include "app/FormUnit.h"
#include "app/vinfo.h"
#include "platform/Application.h"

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

template <typename T> T& Kind(const QWidget& Fenster, const char* Name) {
    auto* Gefunden = Fenster.findChild<T*>(QLatin1String(Name));
    if (!Gefunden)
        throw std::logic_error(std::string("Das Fenster hat kein Steuerelement ") + Name + ".");
    return *Gefunden;
}

QString Dateiversion() {
    if (!VersionInfo)
        throw std::logic_error("Die Versionsinformation VersionInfo existiert nicht.");
    return QString::fromStdString(VersionInfo->GetFileVersion());
}

// The platform's quit key; Windows names none, its programs quit on Alt+F4.
QKeySequence Beendentaste() {
    const QKeySequence Plattform(QKeySequence::Quit);
    return Plattform.isEmpty() ? QKeySequence(Qt::ALT | Qt::Key_F4) : Plattform;
}

// Fast zlib level: the chart is mostly flat colour, so the file stays small.
constexpr int PngQualitaet = 80;

// Device-independent pixels are 1/96 inch.
constexpr double BildschirmDpi = 96.0;
constexpr double ZollInMetern = 0.0254;

// The chart as image and as PNG. Writing the PNG takes longer than drawing
// the chart, so it is written only when a program asks for it, at paste
// time, as the platforms' clipboards allow.
class TDiagrammDaten : public QMimeData {
public:
    explicit TDiagrammDaten(QImage Bild) { setImageData(std::move(Bild)); }

    QStringList formats() const override { return QStringList{Png()} + QMimeData::formats(); }

protected:
    QVariant retrieveData(const QString& Format, QMetaType Typ) const override {
        if (Format != Png())
            return QMimeData::retrieveData(Format, Typ);
        if (FPng.isEmpty())
            FPng = TFormAktionen::PngDaten(qvariant_cast<QImage>(imageData()));
        return FPng;
    }

private:
    static QString Png() { return QStringLiteral("image/png"); }
    mutable QByteArray FPng;
};

} // namespace

TFormAktionen::TFormAktionen(TForm1& Fenster)
    : QObject(&Fenster), FFenster(Fenster), FDokument(new TDokument(Fenster, this)),
      FNeu(Aktion(QStringLiteral("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N))),
      FOeffnen(Aktion(QStringLiteral("Ö&ffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O))),
      FSpeichern(Aktion(QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S))),
      FSpeichernUnter(Aktion(QStringLiteral("Speichern &unter…"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))),
      FPdfExportieren(
          Aktion(QStringLiteral("Als &PDF exportieren…"), QKeySequence(Qt::CTRL | Qt::Key_P))),
      FBeenden(Aktion(QStringLiteral("&Beenden"), Beendentaste())),
      FBerechnen(Aktion(QStringLiteral("&Berechnen"), QKeySequence(Qt::Key_F9))),
      FErgebnisseKopieren(Aktion(QStringLiteral("Ergebnisse &kopieren"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C))),
      FDiagrammKopieren(Aktion(QStringLiteral("&Diagramm kopieren"), QKeySequence())),
      FUeber(Aktion(QStringLiteral("Ü&ber OEE-Rechner…"), QKeySequence())),
      FVergleichMerken(
          Aktion(QStringLiteral("Als &Vergleich merken"), QKeySequence(Qt::CTRL | Qt::Key_M))),
      FVergleichAusDatei(Aktion(QStringLiteral("Vergleich aus &Datei…"), QKeySequence())),
      FVergleichAufheben(Aktion(QStringLiteral("Vergleich &aufheben"), QKeySequence())) {
    // A command that comes while a field is being edited works on what the
    // field accepts.
    const auto Verbinden = [this](QAction* Befehl, auto Handler) {
        connect(Befehl, &QAction::triggered, this, [this, Handler] {
            Geschuetzt([&] {
                FFenster.EingabeBeenden();
                Handler();
            });
        });
    };
    TDokument& Dokument = *FDokument;
    Verbinden(FNeu, [&Dokument] { Dokument.Neu(); });
    Verbinden(FOeffnen, [&Dokument] { Dokument.Oeffnen(); });
    Verbinden(FSpeichern, [&Dokument] { Dokument.Speichern(); });
    Verbinden(FSpeichernUnter, [&Dokument] { Dokument.SpeichernUnter(); });
    // The copy and the sheet show the evaluation of the entries on show, as
    // "Berechnen" gives it, or nothing after a failed check.
    Verbinden(FPdfExportieren, [this, &Dokument] {
        if (BerechnenAusloesen())
            Dokument.PdfExportieren();
    });
    Verbinden(FBeenden, [this] { FFenster.close(); });
    Verbinden(FBerechnen, [this] { BerechnenAusloesen(); });
    Verbinden(FErgebnisseKopieren, [this] {
        if (BerechnenAusloesen())
            QGuiApplication::clipboard()->setMimeData(ErgebnisDaten(FFenster));
    });
    Verbinden(FDiagrammKopieren, [this] {
        QGuiApplication::clipboard()->setMimeData(
            DiagrammDaten(Kind<QWidget>(FFenster, "OEEPanel1")));
    });
    Verbinden(FUeber, [this] { UeberZeigen(); });
    Verbinden(FVergleichMerken, [&Fenster] { Fenster.VergleichMerken(); });
    Verbinden(FVergleichAusDatei, [this] { VergleichWaehlen(); });
    Verbinden(FVergleichAufheben, [&Fenster] { Fenster.VergleichAufheben(); });
    FVergleichAufheben->setEnabled(false);
    connect(&Fenster, &TForm1::VergleichGeaendert, this,
            [this] { FVergleichAufheben->setEnabled(FFenster.Vergleich() != nullptr); });

    // Right-clicks on the boxes' labels and display fields end up here; an
    // entry field answers with its own menu first.
    auto* Trenner = new QAction(this);
    Trenner->setSeparator(true);
    QList<QWidget*> MenueTraeger{&Kind<QWidget>(Fenster, "OEEPanel1")};
    for (QGroupBox* Box : Fenster.findChildren<QGroupBox*>())
        MenueTraeger.append(Box);
    for (QWidget* Traeger : MenueTraeger) {
        Traeger->setContextMenuPolicy(Qt::ActionsContextMenu);
        Traeger->addActions({FBerechnen, Trenner, FErgebnisseKopieren, FDiagrammKopieren});
    }
    // The chart's menu also holds the baseline's commands.
    auto* VergleichTrenner = new QAction(this);
    VergleichTrenner->setSeparator(true);
    MenueTraeger.front()->addActions(
        {VergleichTrenner, FVergleichMerken, FVergleichAusDatei, FVergleichAufheben});
}

// Shortcuts work in the whole window, and the context menu shows them.
QAction* TFormAktionen::Aktion(const QString& Text, const QKeySequence& Taste) {
    auto* Neu = new QAction(Text, this);
    Neu->setShortcut(Taste);
    Neu->setShortcutContext(Qt::WindowShortcut);
    Neu->setShortcutVisibleInContextMenu(true);
    FFenster.addAction(Neu);
    return Neu;
}

void TFormAktionen::MenuesFuellen(QMenuBar& Leiste) const {
    QMenu* Datei = Leiste.addMenu(QStringLiteral("&Datei"));
    Datei->addActions({FNeu, FOeffnen, FSpeichern, FSpeichernUnter});
    Datei->addSeparator();
    Datei->addAction(FPdfExportieren);
    Datei->addSeparator();
    Datei->addAction(FBeenden);
    Leiste.addMenu(QStringLiteral("&Bearbeiten"))
        ->addActions({FErgebnisseKopieren, FDiagrammKopieren});
    QMenu* Auswertung = Leiste.addMenu(QStringLiteral("&Auswertung"));
    Auswertung->addAction(FBerechnen);
    Auswertung->addSeparator();
    Auswertung->addActions({FVergleichMerken, FVergleichAusDatei, FVergleichAufheben});
    Leiste.addMenu(QStringLiteral("&Hilfe"))->addAction(FUeber);
    for (QMenu* Menue : Leiste.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        Menue->setAccessibleName(QString(Menue->title()).remove(QLatin1Char('&')));
}

QString TFormAktionen::UeberText() {
    return QStringLiteral("OEE-Rechner %1\n\n"
                          "Berechnet die Gesamtanlageneffektivität (OEE) einer Produktionslinie "
                          "über einen Betrachtungszeitraum und zeigt ihre Verlustkaskade.\n\n"
                          "Lizenz: MIT. Das Programm verwendet Qt %2 unter der GNU Lesser General "
                          "Public License, Version 3 (LGPL 3). Die Lizenztexte, die Hinweise zum "
                          "Code Dritter in Qt und woher dessen Quelltext kommt, liegen dem "
                          "Programm bei.")
        .arg(Dateiversion(), QString::fromLatin1(qVersion()));
}

void TFormAktionen::UeberZeigen() {
    HinweisZeigen(&FFenster, QStringLiteral("Über OEE-Rechner"), UeberText());
}

// As a click on the button: the focus moves first, so that the field being
// edited is finished and its entry taken over.
bool TFormAktionen::BerechnenAusloesen() {
    auto& Knopf = Kind<QPushButton>(FFenster, "BerechneBtn");
    if (Knopf.isEnabled() && Knopf.isVisibleTo(&FFenster)) {
        Knopf.setFocus(Qt::ShortcutFocusReason);
        Knopf.click();
    }
    return FFenster.AuswertungGelungen();
}

QMimeData* TFormAktionen::ErgebnisDaten(const TForm1& Fenster) {
    return Fenster.Bericht(Dateiversion()).AlsMimeDaten();
}

void TFormAktionen::VergleichWaehlen() {
    TDateiWahl Wahl;
    Wahl.Titel = QStringLiteral("Vergleich aus Datei");
    Wahl.Vorschlag = FDokument->Ordner() + QLatin1Char('/');
    Wahl.Filter = TDokument::DateiFilter();
    const QString Datei = DateiWaehlen(&FFenster, Wahl);
    if (!Datei.isEmpty())
        FFenster.VergleichAusDatei(Datei);
}

QImage TFormAktionen::DiagrammBild(QWidget& Panel) {
    return DiagrammBild(Panel, 2 * Panel.devicePixelRatioF());
}

QImage TFormAktionen::DiagrammBild(QWidget& Panel, qreal Dichte) {
    QImage Bild(Panel.size() * Dichte, QImage::Format_RGB32);
    Bild.setDevicePixelRatio(Dichte);
    // Pasted at the size it has on screen by programs that read the density.
    const int PunkteJeMeter = qRound(BildschirmDpi * Dichte / ZollInMetern);
    Bild.setDotsPerMeterX(PunkteJeMeter);
    Bild.setDotsPerMeterY(PunkteJeMeter);
    Bild.fill(Panel.palette().color(Panel.backgroundRole()));
    // The chart only: the panel's buttons are the window's, not the chart's.
    QRegion Diagramm(Panel.rect());
    for (const QAbstractButton* Knopf :
         Panel.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (Knopf->isVisibleTo(&Panel))
            Diagramm -= Knopf->geometry();
    Panel.render(&Bild, QPoint(), Diagramm);
    return Bild;
}

QByteArray TFormAktionen::PngDaten(const QImage& Bild) {
    QByteArray Png;
    QBuffer Puffer(&Png);
    Puffer.open(QIODevice::WriteOnly);
    if (!Bild.save(&Puffer, "PNG", PngQualitaet))
        throw std::runtime_error("Das Diagramm ließ sich nicht als PNG-Bild speichern.");
    return Png;
}

QMimeData* TFormAktionen::DiagrammDaten(QWidget& Panel) {
    return new TDiagrammDaten(DiagrammBild(Panel));
}

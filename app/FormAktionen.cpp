#include "app/FormAktionen.h"

#include "app/ErgebnisBericht.h"
#include "app/vinfo.h"
#include "platform/Application.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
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

TFormAktionen::TFormAktionen(QWidget& Fenster)
    : QObject(&Fenster), FFenster(Fenster),
      FBerechnen(new QAction(QStringLiteral("Berechnen"), this)),
      FErgebnisseKopieren(new QAction(QStringLiteral("Ergebnisse kopieren"), this)),
      FDiagrammKopieren(new QAction(QStringLiteral("Diagramm kopieren"), this)) {
    FBerechnen->setShortcut(QKeySequence(Qt::Key_F9));
    FErgebnisseKopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    const QList<QAction*> Aktionen{FBerechnen, FErgebnisseKopieren, FDiagrammKopieren};
    for (QAction* Aktion : Aktionen) {
        Aktion->setShortcutContext(Qt::WindowShortcut);
        Aktion->setShortcutVisibleInContextMenu(true);
    }
    Fenster.addActions(Aktionen);

    connect(FBerechnen, &QAction::triggered, this,
            [this] { Geschuetzt([this] { BerechnenAusloesen(); }); });
    connect(FErgebnisseKopieren, &QAction::triggered, this, [this] {
        Geschuetzt([this] { QGuiApplication::clipboard()->setMimeData(ErgebnisDaten(FFenster)); });
    });
    connect(FDiagrammKopieren, &QAction::triggered, this, [this] {
        Geschuetzt([this] {
            QGuiApplication::clipboard()->setMimeData(
                DiagrammDaten(Kind<QWidget>(FFenster, "OEEPanel1")));
        });
    });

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
}

// As a click on the button: the focus moves first, so that the field being
// edited is finished and its entry taken over.
void TFormAktionen::BerechnenAusloesen() {
    auto& Knopf = Kind<QPushButton>(FFenster, "BerechneBtn");
    if (!Knopf.isEnabled() || !Knopf.isVisibleTo(&FFenster))
        return;
    Knopf.setFocus(Qt::ShortcutFocusReason);
    Knopf.click();
}

QMimeData* TFormAktionen::ErgebnisDaten(const QWidget& Fenster) {
    return TErgebnisBericht::AusFenster(Fenster, Dateiversion()).AlsMimeDaten();
}

QImage TFormAktionen::DiagrammBild(QWidget& Panel) {
    const qreal Dichte = 2 * Panel.devicePixelRatioF();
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

#include "app/FormAktionen.h"

#include "app/ErgebnisBericht.h"
#include "app/vinfo.h"
#include "platform/Application.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QWidget>

#include <stdexcept>
#include <string>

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

// Fast zlib level: the chart is mostly flat colour, so the file stays small,
// and the copy must not keep the user waiting.
constexpr int PngQualitaet = 80;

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
    QImage Bild(Panel.size() * Dichte, QImage::Format_ARGB32_Premultiplied);
    Bild.setDevicePixelRatio(Dichte);
    Bild.fill(Panel.palette().color(Panel.backgroundRole()));
    Panel.render(&Bild);
    return Bild;
}

QMimeData* TFormAktionen::DiagrammDaten(QWidget& Panel) {
    const QImage Bild = DiagrammBild(Panel);
    QByteArray Png;
    QBuffer Puffer(&Png);
    Puffer.open(QIODevice::WriteOnly);
    if (!Bild.save(&Puffer, "PNG", PngQualitaet))
        throw std::runtime_error("Das Diagramm ließ sich nicht als PNG-Bild speichern.");
    auto* Daten = new QMimeData;
    Daten->setData(QStringLiteral("image/png"), Png);
    Daten->setImageData(Bild);
    return Daten;
}

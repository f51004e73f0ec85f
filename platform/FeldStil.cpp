#include "platform/FeldStil.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

// The colour the field is drawn on: that of the nearest ancestor that
// fills its background, or of the window. False when that is no plain
// colour.
bool Untergrund(const QWidget& Feld, QColor& Farbe) {
    for (const QWidget* Eltern = Feld.parentWidget(); Eltern; Eltern = Eltern->parentWidget()) {
        if (Eltern->autoFillBackground() || Eltern->isWindow()) {
            const QBrush Pinsel = Eltern->palette().brush(Eltern->backgroundRole());
            if (Pinsel.style() != Qt::SolidPattern || !Pinsel.isOpaque())
                return false;
            Farbe = Pinsel.color();
            return true;
        }
    }
    return false;
}

} // namespace

TFeldStil::TFeldStil(QStyle* Basis) : QProxyStyle(Basis) {}

void TFeldStil::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Maler,
                              const QWidget* Widget) const {
    const auto* Rahmen = qstyleoption_cast<const QStyleOptionFrame*>(Option);
    QColor Grund;
    if (Element != PE_PanelLineEdit || !Rahmen || !Widget || !Maler->device() ||
        Maler->transform().type() > QTransform::TxTranslate || Option->rect.isEmpty() ||
        !Untergrund(*Widget, Grund)) {
        QProxyStyle::drawPrimitive(Element, Option, Maler, Widget);
        return;
    }
    TBild Gesucht;
    Gesucht.Groesse = Option->rect.size();
    Gesucht.Zustand = static_cast<int>(Option->state);
    Gesucht.Palette = Option->palette.cacheKey();
    Gesucht.Richtung = static_cast<int>(Option->direction);
    Gesucht.Dichte = Maler->device()->devicePixelRatio();
    Gesucht.Grund = Grund.rgba();
    Gesucht.Linie = Rahmen->lineWidth;
    Gesucht.Merkmale = static_cast<int>(Rahmen->features);
    const TBild* Gefunden = nullptr;
    for (const TBild& Eintrag : FBilder)
        if (Eintrag.Gleich(Gesucht))
            Gefunden = &Eintrag;
    if (!Gefunden) {
        QPixmap& Bild = Gesucht.Bild;
        Bild = QPixmap(Option->rect.size() * Gesucht.Dichte);
        Bild.setDevicePixelRatio(Gesucht.Dichte);
        Bild.fill(Grund);
        QPainter Vorlage(&Bild);
        QStyleOptionFrame Kopie(*Rahmen);
        Kopie.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(Element, &Kopie, &Vorlage, Widget);
        Vorlage.end();
        // Palettes change seldom; a full list starts again.
        if (FBilder.size() >= HoechstBilder)
            FBilder.clear();
        FBilder.push_back(std::move(Gesucht));
        Gefunden = &FBilder.back();
    }
    Maler->drawPixmap(Option->rect.topLeft(), Gefunden->Bild);
}

bool TFeldStil::TBild::Gleich(const TBild& Anderes) const {
    return Groesse == Anderes.Groesse && Zustand == Anderes.Zustand && Palette == Anderes.Palette &&
           Richtung == Anderes.Richtung && Dichte == Anderes.Dichte && Grund == Anderes.Grund &&
           Linie == Anderes.Linie && Merkmale == Anderes.Merkmale;
}

QStyle* FeldStil() {
    static QPointer<QStyle> Geteilt;
    if (!Geteilt && qApp) {
        QStyle* Basis = QStyleFactory::create(QApplication::style()->name());
        if (!Basis)
            return nullptr;
        Geteilt = new TFeldStil(Basis);
        Geteilt->setParent(qApp);
    }
    return Geteilt;
}

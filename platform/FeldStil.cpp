#include "platform/FeldStil.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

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

// Whether Feld starts on a whole device pixel and is only moved there.
// Elsewhere (a fractional pixel ratio puts every other field between two
// pixels) the style's antialiased edges fall differently than in a picture,
// which can only be placed on whole pixels.
bool AufGanzenPixeln(const QPainter& Maler, const QRect& Feld) {
    const QTransform Geraet = Maler.deviceTransform();
    const qreal Dichte = Maler.device()->devicePixelRatio();
    if (Geraet.type() > QTransform::TxScale || Geraet.m11() != Dichte || Geraet.m22() != Dichte)
        return false;
    const QPointF Ecke = Geraet.map(QPointF(Feld.topLeft()));
    const auto Ganz = [](qreal Wert) { return qFuzzyIsNull(Wert - std::round(Wert)); };
    return Ganz(Ecke.x()) && Ganz(Ecke.y());
}

} // namespace

TFeldStil::TFeldStil(QStyle* Basis) : QProxyStyle(Basis) {}

void TFeldStil::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Maler,
                              const QWidget* Widget) const {
    const auto* Rahmen = qstyleoption_cast<const QStyleOptionFrame*>(Option);
    QColor Grund;
    if (Element != PE_PanelLineEdit || !Rahmen || !Widget || !Maler->device() ||
        !AufGanzenPixeln(*Maler, Option->rect) || Option->rect.isEmpty() ||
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
        // Without the field as its object a style draws the state itself, not
        // a frame of a fade into it (Windows fades the hover frame), which
        // would be kept for that state for good.
        Kopie.styleObject = nullptr;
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

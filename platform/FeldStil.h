#pragma once

#include <QPixmap>
#include <QProxyStyle>

#include <vector>

// The application's style with one shortcut: the background and frame of a
// line edit (PE_PanelLineEdit), which the common styles draw as antialiased
// rounded shapes, come from a cached picture of the same size, state,
// palette and pixel density, drawn once by the real style onto the colour
// that lies under the field. Drawing that picture gives the very pixels the
// style would draw, because the field sits on that plain colour; where
// that is not known (no plain background, a painter that is not just
// moved), the style draws as usual.
class TFeldStil : public QProxyStyle {
public:
    // Wraps Basis (the application's current style when null).
    explicit TFeldStil(QStyle* Basis = nullptr);

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Maler,
                       const QWidget* Widget = nullptr) const override;

private:
    // What decides the picture. A window has a handful of such pictures.
    struct TBild {
        QSize Groesse;
        int Zustand = 0;
        qint64 Palette = 0;
        int Richtung = 0;
        qreal Dichte = 1;
        QRgb Grund = 0;
        int Linie = 0;
        int Merkmale = 0;
        QPixmap Bild;

        bool Gleich(const TBild& Anderes) const;
    };
    static constexpr std::size_t HoechstBilder = 32;
    mutable std::vector<TBild> FBilder;
};

// One such style over the application's, shared by the fields that use it;
// it lives as long as the application object. Null without one.
QStyle* FeldStil();

#pragma once

#include <QColor>

#include <cstdint>

// A colour as the drawing code stores it: 0x00BBGGRR, red in the lowest
// byte. It becomes a QColor only where the canvas writes pixels.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// No colour: what the canvas reads outside its image.
constexpr TColor clNone = 0x1FFFFFFF;
// The control's own default: for pen and font the control's text colour
// (palette WindowText), for the brush its background (the parent's colour).
constexpr TColor clDefault = 0x20000000;

constexpr TColor RGBToColor(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    return static_cast<TColor>(R) | (static_cast<TColor>(G) << 8) | (static_cast<TColor>(B) << 16);
}
constexpr std::uint8_t Red(TColor Farbe) {
    return static_cast<std::uint8_t>(Farbe & 0xFF);
}
constexpr std::uint8_t Green(TColor Farbe) {
    return static_cast<std::uint8_t>((Farbe >> 8) & 0xFF);
}
constexpr std::uint8_t Blue(TColor Farbe) {
    return static_cast<std::uint8_t>((Farbe >> 16) & 0xFF);
}

// Opaque QRgb (0xAARRGGBB) of the colour's three low bytes; special values
// such as clDefault must be resolved before.
constexpr QRgb ColorToRgb(TColor Farbe) {
    return 0xFF000000u | (static_cast<QRgb>(Red(Farbe)) << 16) |
           (static_cast<QRgb>(Green(Farbe)) << 8) | Blue(Farbe);
}
constexpr TColor RgbToColor(QRgb Rgb) {
    return RGBToColor(static_cast<std::uint8_t>(qRed(Rgb)), static_cast<std::uint8_t>(qGreen(Rgb)),
                      static_cast<std::uint8_t>(qBlue(Rgb)));
}
inline TColor QColorToColor(const QColor& Farbe) {
    return RgbToColor(Farbe.rgb());
}

#pragma once

#include <cmath>
#include <cstdint>

// trunc() of a double into an integer without undefined behaviour: the
// fraction goes toward zero, a NaN gives 0, and a value outside [Lo, Hi]
// (infinities included) gives the nearer limit. Lo <= 0 <= Hi.
inline std::int64_t TruncClamped(double Wert, std::int64_t Lo, std::int64_t Hi) {
    if (std::isnan(Wert))
        return 0;
    if (Wert <= static_cast<double>(Lo))
        return Lo;
    if (Wert >= static_cast<double>(Hi))
        return Hi;
    return static_cast<std::int64_t>(Wert);
}

// Pixel coordinates are kept within +-2^26: far outside any image, and the
// sum or difference of two of them still fits into 32 bits.
constexpr std::int32_t KoordinatenGrenze = std::int32_t(1) << 26;

inline std::int32_t TruncToCoord(double Wert) {
    return static_cast<std::int32_t>(TruncClamped(Wert, -KoordinatenGrenze, KoordinatenGrenze));
}

/*
 * Wraps floating-point and 32-bit integer arithmetic so that invalid operations, division by zero
 * and overflow throw an EMathError subclass with a German message showing the operands. Each
 * double operation first rejects the IEEE invalid cases, then computes the result and lets
 * PruefeUeberlauf throw when finite operands gave an infinity. Integer operations compute in 64
 * bits and check the range afterwards.
 */
#include "rtl/CheckedMath.h"

#include "rtl/Errors.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace CheckedMath {
namespace {

std::string Zahl(double Wert) {
    std::ostringstream Aus;
    // Seventeen significant digits print any double so that it reads back unchanged.
    Aus.precision(17);
    Aus << Wert;
    return Aus.str();
}

// An infinite result from two finite operands is an overflow.
double PruefeUeberlauf(double Ergebnis, double A, double B, const char* Operation) {
    // An infinite operand passes its infinity through, since that is not a new overflow.
    if (std::isinf(Ergebnis) && std::isfinite(A) && std::isfinite(B))
        throw EOverflow(std::string("Gleitkommaüberlauf bei ") + Zahl(A) + " " + Operation + " " +
                        Zahl(B) + ".");
    return Ergebnis;
}

std::string IntText(int64_t A, const char* Operation, int64_t B) {
    return "Ganzzahlüberlauf: " + std::to_string(A) + " " + Operation + " " + std::to_string(B) +
           " liegt außerhalb des 32-Bit-Bereichs.";
}

int32_t PruefeInt32(int64_t Ergebnis, int64_t A, const char* Operation, int64_t B) {
    if (Ergebnis < std::numeric_limits<int32_t>::min() ||
        Ergebnis > std::numeric_limits<int32_t>::max())
        throw EIntOverflow(IntText(A, Operation, B));
    return static_cast<int32_t>(Ergebnis);
}

} // namespace

double Dividiere(double Zaehler, double Nenner) {
    if (std::isnan(Zaehler) || std::isnan(Nenner))
        return std::numeric_limits<double>::quiet_NaN();
    // This is checked after NaN: 0 / 0 throws EInvalidOp, and any other x / 0, infinity included,
    // throws EZeroDivide.
    if (Nenner == 0.0) {
        if (Zaehler == 0.0)
            throw EInvalidOp("Ungültige Gleitkommaoperation: 0 / 0.");
        throw EZeroDivide("Division durch Null: " + Zahl(Zaehler) + " / 0.");
    }
    if (std::isinf(Zaehler) && std::isinf(Nenner))
        throw EInvalidOp("Ungültige Gleitkommaoperation: " + Zahl(Zaehler) + " / " + Zahl(Nenner) +
                         ".");
    return PruefeUeberlauf(Zaehler / Nenner, Zaehler, Nenner, "/");
}

double Multipliziere(double A, double B) {
    // Infinity times zero is the only invalid case here; for example, 1e200 * 1e200 passes this
    // check and throws EOverflow in PruefeUeberlauf.
    if ((std::isinf(A) && B == 0.0) || (A == 0.0 && std::isinf(B)))
        throw EInvalidOp("Ungültige Gleitkommaoperation: " + Zahl(A) + " * " + Zahl(B) + ".");
    return PruefeUeberlauf(A * B, A, B, "*");
}

double Addiere(double A, double B) {
    // In addition, only infinities of opposite sign give NaN; Subtrahiere mirrors this with equal
    // signs.
    if (std::isinf(A) && std::isinf(B) && (A > 0) != (B > 0))
        throw EInvalidOp("Ungültige Gleitkommaoperation: " + Zahl(A) + " + " + Zahl(B) + ".");
    return PruefeUeberlauf(A + B, A, B, "+");
}

double Subtrahiere(double A, double B) {
    if (std::isinf(A) && std::isinf(B) && (A > 0) == (B > 0))
        throw EInvalidOp("Ungültige Gleitkommaoperation: " + Zahl(A) + " - " + Zahl(B) + ".");
    return PruefeUeberlauf(A - B, A, B, "-");
}

int32_t AddiereInt32(int32_t A, int32_t B) {
    // The 64-bit sum cannot overflow; for example, 2147483647 + 1 gives 2147483648, which is out
    // of range and throws EIntOverflow.
    return PruefeInt32(int64_t{A} + int64_t{B}, A, "+", B);
}

int32_t SubtrahiereInt32(int32_t A, int32_t B) {
    return PruefeInt32(int64_t{A} - int64_t{B}, A, "-", B);
}

} // namespace CheckedMath

#pragma once

#include <cstdint>

// Arithmetic that never silently yields an infinity, a NaN from finite
// operands, or a wrapped integer: each failure throws the matching
// EMathError. A NaN operand propagates as NaN (it is not produced here).
namespace CheckedMath {

double Dividiere(double Zaehler, double Nenner);
double Multipliziere(double A, double B);
double Addiere(double A, double B);
double Subtrahiere(double A, double B);

int32_t AddiereInt32(int32_t A, int32_t B);
int32_t SubtrahiereInt32(int32_t A, int32_t B);

} // namespace CheckedMath

/*
 * Windows version, built on localtime_s, which takes its arguments in the reverse order of
 * localtime_r.
 */
#include "rtl/LocalTime.h"

std::tm LocalTime(std::time_t Seconds) {
    std::tm Lokal{};
    localtime_s(&Lokal, &Seconds);
    return Lokal;
}

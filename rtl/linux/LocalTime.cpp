/*
 * Linux version, built on POSIX localtime_r, which fills the caller's struct.
 */
#include "rtl/LocalTime.h"

std::tm LocalTime(std::time_t Seconds) {
    std::tm Lokal{};
    localtime_r(&Seconds, &Lokal);
    return Lokal;
}

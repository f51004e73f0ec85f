#pragma once

#include <ctime>

// The local calendar time of Seconds since the epoch; thread-safe, unlike
// std::localtime.
std::tm LocalTime(std::time_t Seconds);

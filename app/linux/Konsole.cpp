#include "app/Konsole.h"

void KonsoleAnbinden() {}

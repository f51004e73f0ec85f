/*
 * On Linux no console needs attaching; headless runs use offscreen.
 */
#include "app/Konsole.h"

void KonsoleAnbinden() {}

const char* PlattformOhneFenster() {
    return "offscreen";
}

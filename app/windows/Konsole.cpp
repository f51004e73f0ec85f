#include "app/Konsole.h"

#include <windows.h>

#include <cstdio>

namespace {

bool Offen(DWORD Kanal) {
    const HANDLE Griff = GetStdHandle(Kanal);
    return Griff && Griff != INVALID_HANDLE_VALUE;
}

} // namespace

// Output redirected into a file or a pipe has its handles already; what is
// not redirected goes to the console of the one that started the program,
// if there is one, as UTF-8.
void KonsoleAnbinden() {
    const bool Ausgabe = Offen(STD_OUTPUT_HANDLE), Fehler = Offen(STD_ERROR_HANDLE);
    if ((Ausgabe && Fehler) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    SetConsoleOutputCP(CP_UTF8);
    if (!Ausgabe)
        (void)std::freopen("CONOUT$", "w", stdout);
    if (!Fehler)
        (void)std::freopen("CONOUT$", "w", stderr);
}

const char* PlattformOhneFenster() {
    return "windows";
}

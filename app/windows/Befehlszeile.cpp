#include "app/Befehlszeile.h"

#include <windows.h>

#include <shellapi.h>

QStringList Befehlszeile(int Argc, char** Argv) {
    QStringList Ansi;
    for (int I = 0; I < Argc && Argv[I]; ++I)
        Ansi << QString::fromLocal8Bit(Argv[I]);
    int Anzahl = 0;
    LPWSTR* Breit = CommandLineToArgvW(GetCommandLineW(), &Anzahl);
    if (!Breit)
        return Ansi;
    QStringList Argumente;
    for (int I = 0; I < Anzahl; ++I)
        Argumente << QString::fromWCharArray(Breit[I]);
    LocalFree(Breit);
    // Only the process's own arguments are read anew: a caller that hands
    // over others (a test of the entry point) passes another number.
    return Argumente.size() == Ansi.size() ? Argumente : Ansi;
}

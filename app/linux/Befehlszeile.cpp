/*
 * Converts the process arguments to QStrings using the local 8-bit encoding.
 */
#include "app/Befehlszeile.h"

QStringList Befehlszeile(int Argc, char** Argv) {
    QStringList Argumente;
    // Stops at Argc or at the first null entry.
    for (int I = 0; I < Argc && Argv[I]; ++I)
        Argumente << QString::fromLocal8Bit(Argv[I]);
    return Argumente;
}

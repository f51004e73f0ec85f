#include "app/Befehlszeile.h"

#include <cstdio>

// Started by CTest with a file name outside every ANSI code page as its
// first argument: the program must read it exactly (on Windows the code
// page's main() arguments lose it). Exit code 0 when it does.
int main(int Argc, char** Argv) {
    const QString Erwartet = QString::fromUtf8("Łódź 生产线 3.oee");
    const QStringList Argumente = Befehlszeile(Argc, Argv);
    const bool Gleich = Argumente.value(1) == Erwartet;
    std::printf("Befehlszeile: [%s]%s\n", Argumente.value(1).toUtf8().constData(),
                Gleich ? "" : " statt des übergebenen Namens");
    return Gleich ? 0 : 1;
}

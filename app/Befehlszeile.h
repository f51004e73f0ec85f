#pragma once

#include <QStringList>

// The program's command line as the user typed it, the program's name
// first. Linux passes the arguments in the locale's encoding; Windows passes
// main() only its ANSI code page, in which a name like "Łódź 生产线 3.oee"
// is lost, so there the line is read as UTF-16. Argc and Argv are main()'s;
// where they are not the process's own (a test calling the program's entry),
// they are taken as they are.
QStringList Befehlszeile(int Argc, char** Argv);

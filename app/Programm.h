#pragma once

#include <functional>

class TForm1;

// Called once the main window is shown, before the event loop runs.
using TFensterGezeigt = std::function<void(TForm1& Fenster)>;

// The program from start-up to shut-down: the globals OEEBerechnung, then
// VersionInfo; the application object and the main window; the event loop; then
// VersionInfo and OEEBerechnung are freed, and only after them the window
// and the application object. Returns the exit code; a start-up error, and
// one while the window is built or shown, is written to stderr, shown in the
// plain message box and gives 1. Qt sees only the program's name; the
// command line (see AufrufLesen) names a .oee file to open in the window,
// and with --verlauf the files and folders for the series window.
int Programm(int& Argc, char** Argv, const TFensterGezeigt& Gezeigt = {});

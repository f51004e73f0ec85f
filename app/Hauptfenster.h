#pragma once

#include <memory>

class TForm1;
class TFormAktionen;

// The main window as the program runs it: with its commands, its menu bar
// and its document, placed on the screen. The commands and the document
// belong to the window and go with it.
struct THauptfenster {
    std::unique_ptr<TForm1> Fenster;
    TFormAktionen* Aktionen = nullptr;
};
THauptfenster HauptfensterBauen();

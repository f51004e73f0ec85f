#pragma once

// Qt ends the process with abort() when its GUI platform cannot start, for
// instance without a display. From construction to Aufheben this guard turns
// that into one German line on stderr, carrying Qt's own words, and exit code
// 1; what Qt logs meanwhile is held back and passed on by Aufheben, once the
// platform stands.
class TAnzeigeWaechter {
public:
    // Programm: the command's argv[0], to name the program in the message.
    explicit TAnzeigeWaechter(const char* Programm);
    void Aufheben();
};

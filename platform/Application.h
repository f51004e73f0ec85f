#pragma once

#include "platform/AnzeigeWaechter.h"

#include <QApplication>

#include <exception>
#include <utility>

// The application object. Its default error report shows an error that a
// handler did not handle in a modal message box; the event loop goes on.
// Without a display it ends the program with a German message and exit code
// 1 (the guard, a base built before QApplication, watches its construction).
class TApplication : private TAnzeigeWaechter, public QApplication {
public:
    TApplication(int& Argc, char** Argv);

    // The executable's file name without folder and extension.
    static QString Title();

    // The default error report: the error's German text in a message box.
    static void HandleException(const std::exception& Fehler) noexcept;
    static void HandleUnknownException() noexcept;

    // Reports at the next turn of the event loop; for places such as a
    // paint event where a modal box must not open.
    static void HandleExceptionLater(const std::exception& Fehler) noexcept;

    // Last line of defence for an event handler that forgot its guard.
    bool notify(QObject* Empfaenger, QEvent* Ereignis) override;
};

// Runs Aktion; an exception it throws goes to the default error report
// instead of crossing Qt's event loop. Every handler runs behind this.
template <typename TAktion> void Geschuetzt(TAktion&& Aktion) noexcept {
    try {
        std::forward<TAktion>(Aktion)();
    } catch (const std::exception& Fehler) {
        TApplication::HandleException(Fehler);
    } catch (...) {
        TApplication::HandleUnknownException();
    }
}

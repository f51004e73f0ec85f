/*
 * Starts the application with the display guard in place, releases the guard once QApplication
 * stands, and switches Qt's texts to German. Error reports shown from handlers swallow their own
 * exceptions, and notify routes every event dispatch through Geschuetzt.
 */
#include "platform/Application.h"

#include "platform/MessageBox.h"
#include "platform/QtTexte.h"

#include <QFileInfo>
#include <QMetaObject>

TApplication::TApplication(int& Argc, char** Argv)
    : TAnzeigeWaechter(Argc > 0 ? Argv[0] : nullptr), QApplication(Argc, Argv) {
    Aufheben();
    QtTexteAufDeutsch();
}

QString TApplication::Title() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void TApplication::HandleException(const std::exception& Fehler) noexcept {
    try {
        ShowMessage(QString::fromUtf8(Fehler.what()));
    } catch (...) {
        // Nothing sensible is left to do when even the report fails.
    }
}

void TApplication::HandleUnknownException() noexcept {
    try {
        ShowMessage(QStringLiteral("Unbekannter Fehler."));
    } catch (...) {
    }
}

void TApplication::HandleExceptionLater(const std::exception& Fehler) noexcept {
    try {
        const QString Text = QString::fromUtf8(Fehler.what());
        if (auto* App = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                App, [Text] { Geschuetzt([&] { ShowMessage(Text); }); }, Qt::QueuedConnection);
    } catch (...) {
    }
}

bool TApplication::notify(QObject* Empfaenger, QEvent* Ereignis) {
    bool Ergebnis = false;
    // An exception is reported and the event counts as unhandled (false).
    Geschuetzt([&] { Ergebnis = QApplication::notify(Empfaenger, Ereignis); });
    return Ergebnis;
}

#pragma once

#include <QObject>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

// Typing into the sections of a date or time field as into any entry field:
// a click selects the section under the pointer, so the digits typed next
// replace it, and a separator key moves on to the next section.
class TAbschnittEingabe : public QObject {
public:
    // Zeile is the field's own line edit, which receives its mouse events.
    TAbschnittEingabe(QDateTimeEdit& Feld, QLineEdit& Zeile);

    // For the field's key handler: true when Ereignis was a separator and
    // has been handled.
    bool Trennzeichen(QKeyEvent& Ereignis);

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    QDateTimeEdit& Feld;
    QLineEdit& Zeile;
};

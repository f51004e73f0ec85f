#pragma once

#include "platform/AbschnittEingabe.h"
#include "platform/EditingDone.h"

#include <QTimeEdit>

// The period's time field: hours and minutes, and it holds no more than it
// shows: seconds and milliseconds of a time set from code are dropped, so
// the period read back from the fields is the one the user sees. Its step
// buttons show only while it has the focus. Typed and pasted times are read
// as people write them ("6:30", "06:30", "0630"); a time that does not exist
// is refused with an explanation at the field.
class TTimeEdit : public QTimeEdit {
    Q_OBJECT

public:
    explicit TTimeEdit(QWidget* Parent = nullptr);

    QValidator::State validate(QString& Text, int& Position) const override;

    // Finishes the entry as Return does, for a command that comes while the
    // user is typing: the typed time is taken over or refused, then
    // EditingDone.
    void Abschliessen();

signals:
    // The user has finished with the field: left it or confirmed it with
    // Return. Setting the time from code raises nothing.
    void EditingDone(TTimeEdit* Sender);

protected:
    void focusInEvent(QFocusEvent* Ereignis) override;
    void focusOutEvent(QFocusEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;
    // Tab leaves the field as in any other control; its sections are no tab stops.
    bool focusNextPrevChild(bool Vorwaerts) override;

private:
    TEditingDone Bearbeitung;
    TAbschnittEingabe Abschnitte{*this, *lineEdit(),
                                 QStringLiteral("Bitte eine gültige Uhrzeit eingeben.")};
};

#pragma once

#include <QString>
#include <Qt>

#include <optional>

// Decides when the user has finished with an entry field: when they confirm
// it with Return, and when the focus moves on to another control. A focus
// change that only lasts while a pop-up, a menu, a modal box or another
// window is up neither finishes nor re-enters the field, so a handler that
// opens a message box cannot set off a second event. Leaving right after a
// Return that nothing has changed since raises no second event.
class TEditingDone {
public:
    // The field got the focus; true when this counts as entering it.
    bool FocusIn(Qt::FocusReason Grund);

    // Return was pressed and its handlers have run; Text is the field's text now.
    void Confirmed(const QString& Text);

    // The field lost the focus while showing Text; true when editing is done.
    bool FocusOut(Qt::FocusReason Grund, const QString& Text);

    // Whether the focus is away only for the time being.
    static bool Voruebergehend(Qt::FocusReason Grund);

private:
    bool Sitzung = false;
    std::optional<QString> BestaetigterText;
};

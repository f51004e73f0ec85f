/*
 * Keeps a session from a real focus-in to a real focus-out, along with the text last confirmed by
 * Return.
 */
#include "platform/EditingDone.h"

bool TEditingDone::Voruebergehend(Qt::FocusReason Grund) {
    return Grund == Qt::ActiveWindowFocusReason || Grund == Qt::PopupFocusReason ||
           Grund == Qt::MenuBarFocusReason;
}

bool TEditingDone::FocusIn(Qt::FocusReason Grund) {
    // Coming back from a pop-up or another window continues the open session.
    if (Sitzung && Voruebergehend(Grund))
        return false;
    Sitzung = true;
    BestaetigterText.reset();
    return true;
}

void TEditingDone::Confirmed(const QString& Text) {
    BestaetigterText = Text;
}

bool TEditingDone::FocusOut(Qt::FocusReason Grund, const QString& Text) {
    if (!Sitzung || Voruebergehend(Grund))
        return false;
    Sitzung = false;
    // For example, Return on "5" and then leaving on "5" gives false; leaving on "6" gives true.
    const bool SchonBestaetigt = BestaetigterText && *BestaetigterText == Text;
    BestaetigterText.reset();
    return !SchonBestaetigt;
}

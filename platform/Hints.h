#pragma once

class QWidget;

// Hint texts break their lines with CR LF. uic drops every CR from the
// strings of a form, so a form built by it calls this once: it turns each
// bare LF in the tool tips of Wurzel and all its descendants into CR LF.
void HinweiseMitCrLf(QWidget* Wurzel);

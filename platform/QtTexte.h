#pragma once

// Qt's own texts in German (the entry fields' edit menu, the names of keys
// in shortcuts, the buttons and file dialogs), whatever the user's locale:
// the whole interface is German. The translation comes from the program's
// resources where the build embeds it (Windows, which has no translation
// folder), else from Qt's translation folder. Returns whether it was found.
bool QtTexteAufDeutsch();

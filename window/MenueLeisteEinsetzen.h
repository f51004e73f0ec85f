#pragma once

class QMenuBar;
class QWidget;

// Puts Leiste above the window's client area: the window's controls move,
// keeping their places, into an inner widget of the client area's size
// named "Inhalt", and the window grows by the menu bar's height. The window
// takes ownership of Leiste. Call before the window is placed on its screen.
void MenueLeisteEinsetzen(QWidget& Fenster, QMenuBar& Leiste);

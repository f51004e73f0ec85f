#pragma once

class QWidget;

// Places a window of a fixed designed size on its screen. If the size fits
// the screen's available area, the window keeps it, cannot be resized and is
// centred. If not, its content moves into a scroll area, and the window
// takes as much of the available area as the content needs, lies fully on
// the screen and can be resized up to the designed size. Either way it is
// the window's frame, title bar included, that is centred and fitted, as
// soon as the window system has given the frame's size.
void AufBildschirmPlatzieren(QWidget& Fenster);

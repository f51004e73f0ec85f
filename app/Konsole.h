#pragma once

// What differs between the systems when the program runs without a window.
//
// Lets what the program writes to stdout and stderr reach the console it was
// started from. On Linux it always does; the Windows program is a GUI
// program and gets no console of its own.
void KonsoleAnbinden();

// The Qt platform for a run that shows no window: on Linux the offscreen
// one, which needs no display; on Windows the native one, which always has
// a desktop to draw text with (the offscreen one finds no fonts there).
const char* PlattformOhneFenster();

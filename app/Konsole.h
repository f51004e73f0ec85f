#pragma once

// Lets what the program writes to stdout and stderr reach the console it was
// started from. On Linux it always does; the Windows program is a GUI
// program and gets no console of its own.
void KonsoleAnbinden();

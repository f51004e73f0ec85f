#pragma once

#include <QString>

struct TAufruf;

// The program without a window, for --ausgabe and --help: reads the .oee
// file or the series the command line names, writes the file --ausgabe
// names through the checked path, and exits. Messages are German lines on
// stderr; an input that cannot be read is named there and still listed in
// the output. Returns the exit code: 0 when the file was written (or the
// usage printed), 1 when nothing could be written.
int OhneFensterAusfuehren(const TAufruf& Aufruf);

// The usage, as --help prints it.
QString Verwendung();

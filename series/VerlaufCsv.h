#pragma once

#include <QByteArray>

class TVerlauf;

// The series table as shown, as CSV the way a German spreadsheet opens it by
// a double-click: ';' between fields, a decimal comma and at most two
// decimals, the factors as percentages in "VF [%]" … "OEE [%]", the period
// "dd.MM.yyyy hh:mm", UTF-8 with a byte order mark, CR LF line ends, and
// fields quoted as RFC 4180 has it where they hold a ';', a quote or a line
// break. A text that a spreadsheet would take for a formula (it begins with
// '=', '+', '-' or '@') gets a leading apostrophe: the names and remarks
// come from files.
QByteArray VerlaufAlsCsv(const TVerlauf& Verlauf);

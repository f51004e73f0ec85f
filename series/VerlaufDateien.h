#pragma once

#include <QStringList>

// The files a series is made of, from what the user named: a file as it is
// (a missing or bad one then shows its reason in the table), a folder
// searched with its subfolders for files ending in ".oee" in any case.
// Other files in a folder are not listed; links to folders are not
// followed, so a link back up cannot loop.
QStringList VerlaufDateien(const QStringList& Pfade);

#pragma once

#include "series/Verlauf.h"

#include <QString>
#include <QStringList>

// What the command line asks for:
//   oee-rechner [DATEI.oee] [--verlauf PFAD…] [--gruppe linie|tag|woche|monat]
//               [--ausgabe DATEI.xlsx|.csv|.pdf]
// A file to open in the main window; files and folders for the series
// window with its grouping; with --ausgabe, the file to write instead of
// showing a window; --help for the usage. Options it does not know are left to others, as
// Qt's own are; a file is named by the one word that is no option or
// option's value, and with several, or beside another's option, none is.
// A missing or unknown value is a German line in Fehler.
struct TAufruf {
    QString Datei;
    bool MitVerlauf = false;
    QStringList Verlauf;
    TGruppierung Gruppierung = TGruppierung::Keine;
    QString Ausgabe;
    bool Hilfe = false;
    QStringList Fehler;

    // Whether the program writes a file or the usage and shows no window.
    bool OhneFenster() const { return Hilfe || !Ausgabe.isEmpty(); }
};

// Argumente as Befehlszeile gives them, the program's name first.
TAufruf AufrufLesen(const QStringList& Argumente);

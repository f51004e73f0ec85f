#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

// The version of libxlsxwriter the program writes its workbooks with.
const char* ArbeitsmappenVersion();

// An Excel workbook, written with libxlsxwriter: sheets of texts, numbers
// and dates, each with one of a few formats. The library writes its zip
// into a temporary folder of the workbook's own; Fertig reads it back, so
// that the caller writes it through the program's checked path like every
// other file. Numbers are written with a point whatever the C library's
// locale says: a decimal comma would break the file.
class TArbeitsmappe {
public:
    enum class TFormat {
        Text,
        Kopf,      // bold
        Ganz,      // "0": minutes and pieces, the whole value kept
        Zahl,      // "0.00"
        Anteil,    // "0.0 %": a fraction shown as a percentage
        Zeitpunkt, // "DD.MM.YYYY hh:mm"
        // A change, with its sign: "+0", "+0.00", "+0.0 %".
        AenderungGanz,
        AenderungZahl,
        AenderungAnteil
    };

    TArbeitsmappe();
    ~TArbeitsmappe();
    TArbeitsmappe(const TArbeitsmappe&) = delete;
    TArbeitsmappe& operator=(const TArbeitsmappe&) = delete;

    // Adds a sheet (at most 31 characters); returns its number.
    int Blatt(const QString& Name);
    // Cells by sheet, row and column, all from 0; Fett marks a sum row. A
    // text longer than a cell holds (32,767 characters) is cut.
    void Text(int Blatt, int Zeile, int Spalte, const QString& Text, bool Fett = false);
    void Zahl(int Blatt, int Zeile, int Spalte, double Wert, TFormat Format, bool Fett = false);
    // The date and time as the value shows them (its time zone ignored).
    void Zeitpunkt(int Blatt, int Zeile, int Spalte, const QDateTime& Wert, bool Fett = false);
    void Breite(int Blatt, int Spalte, double Zeichen);
    // Row 1 stays in view while the rest scrolls, with a filter over the
    // table that it heads.
    void KopfFesthalten(int Blatt, int LetzteZeile, int LetzteSpalte);
    void Eigenschaften(const QString& Titel, const QString& Programm);

    // Closes the workbook and returns it; an empty array and a German
    // message in Fehler when that fails (or a cell could not be written).
    QByteArray Fertig(QString& Fehler);

private:
    struct TDaten;
    std::unique_ptr<TDaten> D;
};

/*
 * Implements TArbeitsmappe over libxlsxwriter's C API. The constructor switches LC_NUMERIC to "C",
 * creates a temporary folder and opens a workbook file in it. It then makes eighteen formats, each
 * of the nine in a plain and a bold variant. Each cell writer looks its sheet up by number and
 * does nothing for an unknown one. Library errors are not reported at once: Pruefen keeps the
 * first, and Fertig closes the workbook and either turns that error into a German message or reads
 * the finished file into memory. The destructor closes a workbook that Fertig never closed.
 */
#include "report/Arbeitsmappe.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <array>
#include <clocale>
#include <string>
#include <utility>

namespace {

// One per TFormat value; Zahlformat below is indexed in the enum's order.
constexpr int Formate = 9;
constexpr qsizetype ZelleHoechstens = 32767; // characters a cell holds

// The C library's number locale while the workbook exists: libxlsxwriter
// writes its numbers with printf.
class TCNummern {
public:
    // As TDaten's first member it is built first and destroyed last, so the "C" locale holds
    // through every library call, including the close.
    TCNummern() {
        // setlocale with nullptr only queries. The result is copied because a later setlocale call
        // may overwrite it; if the query fails, "C" is restored.
        if (const char* Bisher = std::setlocale(LC_NUMERIC, nullptr))
            FBisher = Bisher;
        std::setlocale(LC_NUMERIC, "C");
    }
    ~TCNummern() { std::setlocale(LC_NUMERIC, FBisher.c_str()); }
    TCNummern(const TCNummern&) = delete;
    TCNummern& operator=(const TCNummern&) = delete;

private:
    std::string FBisher = "C";
};

} // namespace

const char* ArbeitsmappenVersion() {
    return lxw_version();
}

struct TArbeitsmappe::TDaten {
    TCNummern Nummern;
    QTemporaryDir Ordner;
    QByteArray Datei, Zwischen; // kept alive: the library keeps the pointers
    lxw_workbook* Mappe = nullptr;
    QList<lxw_worksheet*> Blaetter;
    // Indexed by TFormat; value-initialised to null until the constructor fills them.
    std::array<lxw_format*, Formate> Normal{}, Fett{};
    QByteArray Titel, Programm; // the properties' texts, alive until closing
    lxw_error Fehler = LXW_NO_ERROR;

    // Relies on the TFormat values running 0 to 8 in Zahlformat's order.
    lxw_format* Format(TFormat F, bool IstFett) const {
        return (IstFett ? Fett : Normal)[static_cast<std::size_t>(F)];
    }
    // Only the first error is kept, so Fertig's message names the earliest failure rather than a
    // consequence of it.
    void Pruefen(lxw_error Ergebnis) {
        if (Ergebnis != LXW_NO_ERROR && Fehler == LXW_NO_ERROR)
            Fehler = Ergebnis;
    }
};

TArbeitsmappe::TArbeitsmappe() : D(std::make_unique<TDaten>()) {
    // If the folder cannot be made, Mappe stays null: Blatt returns -1, every writer does nothing,
    // and Fertig reports the missing room.
    if (!D->Ordner.isValid())
        return;
    // The library's own temporary files go into the same folder; its path in
    // the system's 8-bit encoding, which the library opens it with.
    D->Datei = D->Ordner.filePath(QStringLiteral("mappe.xlsx")).toUtf8();
    D->Zwischen = QFile::encodeName(QDir::toNativeSeparators(D->Ordner.path()));
    lxw_workbook_options Optionen{};
    Optionen.tmpdir = D->Zwischen.data();
    D->Mappe = workbook_new_opt(D->Datei.constData(), &Optionen);
    if (!D->Mappe)
        return;
    // Text and Kopf get no number format. In the sign formats the sections are
    // positive;negative;zero, so with "+0;-0;0" a 3 shows as +3 and a 0 as 0.
    const char* Zahlformat[Formate] = {nullptr,   nullptr,         "0",
                                       "0.00",    "0.0 %",         "DD.MM.YYYY hh:mm",
                                       "+0;-0;0", "+0.00;-0.00;0", "+0.0 %;-0.0 %;0.0 %"};
    for (int I = 0; I < Formate; ++I)
        for (const bool IstFett : {false, true}) {
            lxw_format* F = workbook_add_format(D->Mappe);
            if (Zahlformat[I])
                format_set_num_format(F, Zahlformat[I]);
            // Kopf is bold even in its plain variant, so Normal[1] and Fett[1] look alike.
            if (IstFett || I == static_cast<int>(TFormat::Kopf))
                format_set_bold(F);
            (IstFett ? D->Fett : D->Normal)[static_cast<std::size_t>(I)] = F;
        }
}

TArbeitsmappe::~TArbeitsmappe() {
    // A workbook never closed still owns memory and temporary files.
    if (D->Mappe)
        workbook_close(D->Mappe);
}

int TArbeitsmappe::Blatt(const QString& Name) {
    if (!D->Mappe)
        return -1;
    // Excel's sheet names hold at most 31 characters. Whatever makes the call fail, the error
    // recorded is LXW_ERROR_SHEETNAME_ALREADY_USED.
    lxw_worksheet* Neu = workbook_add_worksheet(D->Mappe, Name.left(31).toUtf8().constData());
    if (!Neu)
        D->Pruefen(LXW_ERROR_SHEETNAME_ALREADY_USED);
    // A null sheet is still appended, so numbers stay in step with calls; writes to it are skipped
    // by ::Blatt.
    D->Blaetter.append(Neu);
    return static_cast<int>(D->Blaetter.size() - 1);
}

namespace {
lxw_worksheet* Blatt(const QList<lxw_worksheet*>& Blaetter, int Nummer) {
    // The -1 that Blatt returns without a workbook, or any other out-of-range number, gives null.
    return Nummer >= 0 && Nummer < Blaetter.size() ? Blaetter.at(Nummer) : nullptr;
}
} // namespace

// The cut counts QString units before the UTF-8 conversion; the cell takes the Text format, bold
// when Fett.
void TArbeitsmappe::Text(int Nummer, int Zeile, int Spalte, const QString& Text, bool Fett) {
    if (lxw_worksheet* B = ::Blatt(D->Blaetter, Nummer))
        D->Pruefen(worksheet_write_string(
            B, static_cast<lxw_row_t>(Zeile), static_cast<lxw_col_t>(Spalte),
            Text.left(ZelleHoechstens).toUtf8().constData(), D->Format(TFormat::Text, Fett)));
}

void TArbeitsmappe::Zahl(int Nummer, int Zeile, int Spalte, double Wert, TFormat Format,
                         bool Fett) {
    if (lxw_worksheet* B = ::Blatt(D->Blaetter, Nummer))
        D->Pruefen(worksheet_write_number(B, static_cast<lxw_row_t>(Zeile),
                                          static_cast<lxw_col_t>(Spalte), Wert,
                                          D->Format(Format, Fett)));
}

// An invalid QDateTime is skipped without recording an error.
void TArbeitsmappe::Zeitpunkt(int Nummer, int Zeile, int Spalte, const QDateTime& Wert, bool Fett) {
    lxw_worksheet* B = ::Blatt(D->Blaetter, Nummer);
    if (!B || !Wert.isValid())
        return;
    // Milliseconds become a fraction of the second: 42 s 500 ms gives 42.5.
    lxw_datetime Zeit{Wert.date().year(),   Wert.date().month(),
                      Wert.date().day(),    Wert.time().hour(),
                      Wert.time().minute(), Wert.time().second() + Wert.time().msec() / 1000.0};
    D->Pruefen(worksheet_write_datetime(B, static_cast<lxw_row_t>(Zeile),
                                        static_cast<lxw_col_t>(Spalte), &Zeit,
                                        D->Format(TFormat::Zeitpunkt, Fett)));
}

void TArbeitsmappe::Breite(int Nummer, int Spalte, double Zeichen) {
    // The width applies to the single column Spalte, with no format for it.
    if (lxw_worksheet* B = ::Blatt(D->Blaetter, Nummer))
        D->Pruefen(worksheet_set_column(B, static_cast<lxw_col_t>(Spalte),
                                        static_cast<lxw_col_t>(Spalte), Zeichen, nullptr));
}

void TArbeitsmappe::KopfFesthalten(int Nummer, int LetzteZeile, int LetzteSpalte) {
    if (lxw_worksheet* B = ::Blatt(D->Blaetter, Nummer)) {
        // Freezing at row 1, column 0 keeps only the top row in place.
        worksheet_freeze_panes(B, 1, 0);
        // The filter spans from the first cell to row LetzteZeile and column LetzteSpalte, counted
        // from 0.
        D->Pruefen(worksheet_autofilter(B, 0, 0, static_cast<lxw_row_t>(LetzteZeile),
                                        static_cast<lxw_col_t>(LetzteSpalte)));
    }
}

void TArbeitsmappe::Eigenschaften(const QString& Titel, const QString& Programm) {
    if (!D->Mappe)
        return;
    // Kept in D because the library holds the pointers until closing; the program name serves as
    // both author and comment.
    D->Titel = Titel.toUtf8();
    D->Programm = Programm.toUtf8();
    lxw_doc_properties Angaben{};
    Angaben.title = D->Titel.data();
    Angaben.author = D->Programm.data();
    Angaben.comments = D->Programm.data();
    D->Pruefen(workbook_set_properties(D->Mappe, &Angaben));
}

QByteArray TArbeitsmappe::Fertig(QString& Fehler) {
    Fehler.clear();
    if (!D->Mappe) {
        Fehler = QStringLiteral("Die Arbeitsmappe lässt sich nicht anlegen: kein Platz für "
                                "ihre temporären Dateien.");
        return {};
    }
    // Mappe is nulled before closing, so the destructor never closes it a second time, even after
    // a failed close.
    const lxw_error Schliessen = workbook_close(std::exchange(D->Mappe, nullptr));
    D->Pruefen(Schliessen);
    // The error may come from an earlier cell write rather than from the close.
    if (D->Fehler != LXW_NO_ERROR) {
        Fehler = QStringLiteral("Die Arbeitsmappe lässt sich nicht schreiben: %1.")
                     .arg(QString::fromUtf8(lxw_strerror(D->Fehler)));
        return {};
    }
    QFile Datei(QString::fromUtf8(D->Datei));
    if (!Datei.open(QIODevice::ReadOnly)) {
        Fehler =
            QStringLiteral("Die Arbeitsmappe lässt sich nicht lesen: %1.").arg(Datei.errorString());
        return {};
    }
    // The temporary folder still exists here; it is removed only when D is destroyed.
    return Datei.readAll();
}

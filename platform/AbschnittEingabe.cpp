/*
 * Lets a date or time field take typing section by section, bypassing Qt's own section parsing,
 * for display formats that contain only numeric sections. Taste sorts each key. FormatLesen splits
 * the display format into Abschnitte and Literale, caching them by format. Beginnen copies Qt's
 * section texts into Texte. Ziffer, Trenner and Loeschen edit Texte and Aktuell, and Anzeigen
 * writes the result into the line edit. Beenden turns Texte, or Roh, into a value through Wert or
 * Lesen, or refuses it. Tippt marks an entry in progress: Beginnen must run before the editing
 * steps, and Pruefen keeps Qt's validator away from the text on show.
 */
#include "platform/AbschnittEingabe.h"

#include "platform/EingabeHinweis.h"

#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

// Modifier and lock keys pressed on their own; Taste lets them through without finishing the
// typing, so pressing Shift before a character keeps the entry open.
bool IstModifikator(int Taste) {
    return Taste == Qt::Key_Shift || Taste == Qt::Key_Control || Taste == Qt::Key_Meta ||
           Taste == Qt::Key_Alt || Taste == Qt::Key_AltGr || Taste == Qt::Key_CapsLock ||
           Taste == Qt::Key_NumLock;
}

// The character typed, when the key types one without Ctrl or Alt.
QChar Getippt(const QKeyEvent& Ereignis) {
    // Ctrl+1 or Alt+1 gives a null QChar here, so such keys count as no typing; Shift and keypad
    // digits still type.
    if (Ereignis.text().size() != 1 ||
        (Ereignis.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return {};
    return Ereignis.text().front();
}

// A year typed with one or two digits is one of this century's.
int Jahr(const QString& Text, int Stellen) {
    const int Wert = Text.toInt();
    // Stellen >= 2 covers both two- and four-digit year sections: "7" gives 2007, "27" gives 2027,
    // "2027" stays 2027.
    return Text.size() <= 2 && Stellen >= 2 ? 2000 + Wert : Wert;
}

} // namespace

// Feld and Zeile are kept as references, so both must outlive this object; the filters let clicks,
// the wheel and context menus finish the typing.
TAbschnittEingabe::TAbschnittEingabe(QDateTimeEdit& Feld_, QLineEdit& Zeile_, QString Ablehnung_)
    : Feld(Feld_), Zeile(Zeile_), Ablehnung(std::move(Ablehnung_)) {
    Zeile.installEventFilter(this);
    Feld.installEventFilter(this);
}

// Reparses only when the format changed; the members are mutable so the const Lesen can call this.
// Example "dd.MM.yyyy": sections d(2,31), M(2,12), y(4,9999); Literale "", ".", ".", "".
void TAbschnittEingabe::FormatLesen() const {
    if (Format == Feld.displayFormat())
        return;
    Format = Feld.displayFormat();
    Abschnitte.clear();
    Literale = QStringList{QString()};
    bool Gueltig = true;
    for (qsizetype I = 0; I < Format.size();) {
        const QChar Z = Format[I];
        if (Z == QLatin1Char('\'')) {
            // An unclosed quote makes the rest of the format literal; two quotes in a row add
            // nothing.
            const qsizetype Ende = Format.indexOf(QLatin1Char('\''), I + 1);
            const qsizetype Bis = Ende < 0 ? Format.size() : Ende;
            Literale.back() += Format.mid(I + 1, Bis - I - 1);
            I = Bis + 1;
            continue;
        }
        if (!Z.isLetter()) {
            Literale.back() += Z;
            ++I;
            continue;
        }
        qsizetype Laenge = 1;
        while (I + Laenge < Format.size() && Format[I + Laenge] == Z)
            ++Laenge;
        I += Laenge;
        const char A = Z.toLatin1();
        // A single d, M, h, H or m still takes up to two digits. One- or three-letter years, MMM,
        // seconds and AM/PM make the format unusable here.
        if ((A == 'd' || A == 'M') && Laenge <= 2)
            Abschnitte.push_back({Z, 2, A == 'd' ? 31 : 12});
        else if (A == 'y' && (Laenge == 2 || Laenge == 4))
            Abschnitte.push_back({Z, int(Laenge), Laenge == 2 ? 99 : 9999});
        else if ((A == 'H' || A == 'h') && Laenge <= 2)
            Abschnitte.push_back({Z, 2, A == 'H' ? 23 : 12});
        else if (A == 'm' && Laenge <= 2)
            Abschnitte.push_back({Z, 2, 59});
        else
            Gueltig = false;
        // One literal slot opens after each letter run, so Literale[I + 1] always follows section
        // I.
        Literale.append(QString());
    }
    // Also gives up when Qt counts a different number of sections; empty Abschnitte leaves every
    // key to Qt's own handling.
    if (!Gueltig || Abschnitte.empty() || int(Abschnitte.size()) != Feld.sectionCount()) {
        Abschnitte.clear();
        Literale.clear();
    }
}

bool TAbschnittEingabe::Taste(QKeyEvent& Ereignis) {
    // Checked before the modifier test because a paste is usually Ctrl+V; an open entry is
    // finished before the clipboard text is read as a whole value.
    if (Ereignis.matches(QKeySequence::Paste)) {
        Beenden();
        Einfuegen(QGuiApplication::clipboard()->text());
        return true;
    }
    if (IstModifikator(Ereignis.key()))
        return false;
    const QChar Zeichen = Getippt(Ereignis);
    const bool Ziffer_ = !Zeichen.isNull() && Zeichen.isDigit();
    // Only punctuation that occurs in the display format separates: with "dd.MM.yyyy" a '.' moves
    // on, but a '/' is swallowed while typing.
    const bool Trenner_ = !Zeichen.isNull() && !Zeichen.isLetterOrNumber() && !Zeichen.isSpace() &&
                          Zeichen.isPrint() && Feld.displayFormat().contains(Zeichen);
    const bool Rueck = Ereignis.key() == Qt::Key_Backspace;
    const bool Entf = Ereignis.key() == Qt::Key_Delete;
    // Escape drops the entry: writing the unchanged value back restores the field's text.
    if (Ereignis.key() == Qt::Key_Escape && Tippt) {
        Tippt = false;
        Feld.setDateTime(Feld.dateTime());
        return true;
    }
    if (!Ziffer_ && !Trenner_ && !Rueck && !Entf) {
        // Another printable character has no place in a date while typing.
        if (Tippt && !Zeichen.isNull() && Zeichen.isPrint())
            return true;
        // Arrows, Return, Tab and other non-typing keys finish the entry and then go on to the
        // field.
        Beenden();
        return false;
    }
    FormatLesen();
    if (Abschnitte.empty())
        return false;
    if (!Tippt)
        Beginnen();
    // Roh records the keys for GanzGetippt; Delete, or Backspace with nothing left in Roh, makes
    // it unusable for reading as a whole.
    if (Ziffer_ || Trenner_)
        Roh += Zeichen;
    else if (Rueck && !Roh.isEmpty())
        Roh.chop(1);
    else
        RohLesbar = false;
    if (Ziffer_)
        Ziffer(Zeichen);
    else if (Trenner_)
        Trenner();
    else
        Loeschen(Rueck);
    // Cleared after the first key, so the selection cases in Loeschen apply only to that key.
    Frisch = false;
    Anzeigen();
    Ereignis.accept();
    return true;
}

void TAbschnittEingabe::Beginnen() {
    Tippt = true;
    Texte.clear();
    for (int I = 0; I < int(Abschnitte.size()); ++I)
        Texte.append(Feld.sectionText(Feld.sectionAt(I)));
    Aktuell = qBound(0, Feld.currentSectionIndex(), int(Abschnitte.size()) - 1);
    const QString Auswahl = Zeile.selectedText();
    // A selection beyond one section (all of the text, say) starts at the first.
    AllesAusgewaehlt = Auswahl.size() > Texte[Aktuell].size();
    if (AllesAusgewaehlt)
        Aktuell = 0;
    AnfangsAuswahl = !Auswahl.isEmpty();
    Anfang = Aktuell;
    Roh.clear();
    RohLesbar = true;
    Frisch = true;
    Begonnen = false;
    Weitergerueckt = false;
}

bool TAbschnittEingabe::Voll(int Index) const {
    const TAbschnitt& A = Abschnitte[Index];
    const QString& Text = Texte[Index];
    if (Text.size() >= A.Stellen)
        return true;
    // A two-digit section is full when a further digit would exceed its maximum. Month "2": 20 >
    // 12, full. Day "3": 30 <= 31, waits. Day "4": full.
    return A.Stellen == 2 && Text.toInt() * 10 > A.Hoechstwert;
}

void TAbschnittEingabe::Weiter() {
    ++Aktuell;
    Begonnen = false;
}

void TAbschnittEingabe::Ziffer(QChar Zeichen) {
    const bool Letzter = Aktuell + 1 >= int(Abschnitte.size());
    // Digits beyond a full last section are dropped; on earlier sections this case moves on first.
    if (Begonnen && Texte[Aktuell].size() >= Abschnitte[Aktuell].Stellen) {
        if (Letzter)
            return;
        Weiter();
    }
    // The first digit in a section replaces whatever text it held, whether Qt's or typed earlier.
    if (!Begonnen)
        Texte[Aktuell].clear();
    Texte[Aktuell] += Zeichen;
    Begonnen = true;
    Weitergerueckt = false;
    // The last section never moves on. In "01022027", the "1" fills the day (two digits) and the
    // month is reached with Weitergerueckt set.
    if (Voll(Aktuell) && !Letzter) {
        Weiter();
        Weitergerueckt = true;
    }
}

void TAbschnittEingabe::Trenner() {
    if (Weitergerueckt) {
        // The section filled up and moved on already; the separator the
        // user types after it belongs to that step.
        Weitergerueckt = false;
        return;
    }
    // On the last section a separator changes nothing, though Roh still records it.
    if (Aktuell + 1 < int(Abschnitte.size()))
        Weiter();
}

void TAbschnittEingabe::Loeschen(bool Rueckwaerts) {
    Weitergerueckt = false;
    // Backspace after the first key, in a section not yet typed into or just emptied, steps back:
    // having typed "12" and moved on to the month, it turns the day into "1".
    const bool Zurueck = Rueckwaerts && !Frisch && (!Begonnen || Texte[Aktuell].isEmpty());
    if (Frisch && AllesAusgewaehlt)
        for (QString& T : Texte)
            T.clear();
    else if (!Rueckwaerts || (Frisch && AnfangsAuswahl))
        Texte[Aktuell].clear(); // Delete, or Backspace on the selected section
    else if (Zurueck && Aktuell > 0)
        Texte[--Aktuell].chop(1); // back over the step into the section before
    else
        Texte[Aktuell].chop(1);
    // Whatever happened, the next digit now appends instead of replacing.
    Begonnen = true;
}

void TAbschnittEingabe::Anzeigen() {
    QString Text = Literale[0];
    // This local Anfang is the current section's character offset in the built text.
    int Anfang = 0;
    for (int I = 0; I < int(Abschnitte.size()); ++I) {
        if (I == Aktuell)
            Anfang = int(Text.size());
        Text += Texte[I] + Literale[I + 1];
    }
    // Kept so Pruefen can recognise its own text.
    Angezeigt = Text;
    // Qt's field would read the sections at every change and move the
    // cursor out of what it cannot place; while the user types, the text
    // is theirs.
    const QSignalBlocker Sperre(Zeile);
    Zeile.setText(Text);
    // An untouched section is shown selected, matching Ziffer's rule that its next digit replaces
    // it.
    if (Begonnen)
        Zeile.setCursorPosition(Anfang + int(Texte[Aktuell].size()));
    else
        Zeile.setSelection(Anfang, int(Texte[Aktuell].size()));
}

QValidator::State TAbschnittEingabe::Pruefen(
    QString& Text, int& Position,
    const std::function<QValidator::State(QString&, int&)>& QtPruefung) const {
    // Intermediate makes Qt neither accept nor rewrite the partial text.
    if (Tippt && Text == Angezeigt)
        return QValidator::Intermediate;
    const QValidator::State Zustand = QtPruefung(Text, Position);
    if (Zustand == QValidator::Acceptable)
        return Zustand;
    // Text Qt cannot read but Lesen can is rewritten in the field's format: "2027-05-04" becomes
    // "04.05.2027" for "dd.MM.yyyy", with the cursor at the end.
    if (const auto Wert = Lesen(Text)) {
        Text = Feld.locale().toString(*Wert, Feld.displayFormat());
        Position = int(Text.size());
        return QValidator::Acceptable;
    }
    return Zustand;
}

void TAbschnittEingabe::Beenden() {
    if (!Tippt)
        return;
    Tippt = false;
    bool Leer = true;
    for (const QString& T : Texte)
        Leer = Leer && T.isEmpty();
    // setDate changes only the date, so the time of the field stays.
    if (Leer && Feld.displayedSections() & QDateTimeEdit::DateSections_Mask) {
        Feld.setDate(QDate::currentDate());
        return;
    }
    // A whole date or time typed from a later section means itself, not
    // sections filled from there on.
    const auto Neu = GanzGetippt() ? Lesen(Roh) : Wert(Texte);
    if (Neu)
        Feld.setDateTime(*Neu);
    else
        Ablehnen();
    // Keys after the typing (the arrows, say) go on in the section reached.
    Feld.setSelectedSection(Feld.sectionAt(Aktuell));
}

bool TAbschnittEingabe::GanzGetippt() const {
    // Typing from the first section already fills every section in order, so nothing is gained
    // from reading Roh.
    if (Anfang == 0 || !RohLesbar)
        return false;
    const auto Trenner =
        std::count_if(Roh.cbegin(), Roh.cend(), [](QChar Z) { return !Z.isDigit(); });
    int Stellen = 0;
    for (const TAbschnitt& A : Abschnitte)
        Stellen += A.Stellen;
    // Either one separator between each pair of sections, or all digits with no separator
    // ("01022027" has the 2+2+4 digits).
    return Trenner == qsizetype(Abschnitte.size()) - 1 || (Trenner == 0 && Roh.size() == Stellen);
}

void TAbschnittEingabe::Ablehnen() {
    // Writing the value back puts its text back.
    Feld.setDateTime(Feld.dateTime());
    TEingabeHinweis::Zeigen(Feld, Ablehnung);
}

void TAbschnittEingabe::Einfuegen(const QString& Text) {
    // A paste must be a whole value; a paste that cannot be read is refused rather than merged
    // into sections.
    if (const auto Neu = Lesen(Text))
        Feld.setDateTime(*Neu);
    else
        Ablehnen();
}

std::optional<QDateTime> TAbschnittEingabe::Wert(const QStringList& Teile) const {
    // Starts from the field's value, so parts the format lacks (the time of a date field, and
    // always seconds and milliseconds) are kept.
    QDate Datum = Feld.date();
    QTime Zeit = Feld.time();
    int Tag = Datum.day(), Monat = Datum.month(), J = Datum.year();
    int Stunde = Zeit.hour(), Minute = Zeit.minute();
    for (int I = 0; I < int(Abschnitte.size()); ++I) {
        const QString& T = Teile[I];
        // Any empty section refuses the whole entry.
        if (T.isEmpty())
            return std::nullopt;
        const int W = T.toInt();
        switch (Abschnitte[I].Art.toLatin1()) {
        case 'd':
            Tag = W;
            break;
        case 'M':
            Monat = W;
            break;
        case 'y':
            J = Jahr(T, Abschnitte[I].Stellen);
            break;
        case 'H':
        case 'h':
            Stunde = W;
            break;
        // Minutes are the only other kind FormatLesen admits.
        default:
            Minute = W;
            break;
        }
    }
    Datum = QDate(J, Monat, Tag);
    // 31.02 gives an invalid QDate and is refused rather than rolled over; so is a date outside
    // the field's range.
    if (!Datum.isValid() || Datum < Feld.minimumDate() || Datum > Feld.maximumDate())
        return std::nullopt;
    // Section maxima are not checked while reading, so an hour of 25 is caught here.
    if (!QTime::isValid(Stunde, Minute, 0))
        return std::nullopt;
    // In the field's own time zone setting (Qt's date and time edits keep UTC): a
    // local QDateTime would be converted, and 00:00 in Berlin become the
    // day before.
    return QDateTime(Datum, QTime(Stunde, Minute, Zeit.second(), Zeit.msec()), Feld.timeSpec());
}

std::optional<QDateTime> TAbschnittEingabe::Lesen(const QString& Text) const {
    FormatLesen();
    if (Abschnitte.empty())
        return std::nullopt;
    const QString Rein = Text.trimmed();
    // Digit groups joined by runs of . : / , - or space; after trimming, a leading or trailing
    // separator fails.
    static const QRegularExpression Erlaubt(QStringLiteral("^[0-9]+([.:/,\\- ]+[0-9]+)*$"));
    if (!Erlaubt.match(Rein).hasMatch())
        return std::nullopt;
    QStringList Teile = Rein.split(QRegularExpression(QStringLiteral("[^0-9]+")));
    const int Anzahl = int(Abschnitte.size());
    if (Teile.size() == 1) {
        // The digits alone, each section with all its digits.
        int Summe = 0;
        for (const TAbschnitt& A : Abschnitte)
            Summe += A.Stellen;
        // Example "01022027" for "dd.MM.yyyy" splits into "01", "02", "2027"; seven digits are
        // refused.
        if (Rein.size() != Summe)
            return std::nullopt;
        Teile.clear();
        int Pos = 0;
        for (const TAbschnitt& A : Abschnitte) {
            Teile.append(Rein.mid(Pos, A.Stellen));
            Pos += A.Stellen;
        }
    } else if (Anzahl == 3 && Teile.size() == 3 && Teile[0].size() == 4 &&
               Abschnitte[0].Art != QLatin1Char('y')) {
        // ISO's year-month-day, put into the field's order.
        QStringList Geordnet;
        // For "2027-05-04" with "dd.MM.yyyy": y takes "2027", M takes "05", d takes "04".
        for (const TAbschnitt& A : Abschnitte)
            Geordnet.append(A.Art == QLatin1Char('y')   ? Teile[0]
                            : A.Art == QLatin1Char('M') ? Teile[1]
                                                        : Teile[2]);
        Teile = Geordnet;
    }
    if (Teile.size() != Anzahl)
        return std::nullopt;
    // Longer parts are refused ("123.5.2027"); shorter ones are fine, so "4.5.27" with yyyy gives
    // 2027 through Jahr.
    for (int I = 0; I < Anzahl; ++I)
        if (Teile[I].size() > Abschnitte[I].Stellen)
            return std::nullopt;
    return Wert(Teile);
}

bool TAbschnittEingabe::eventFilter(QObject* Ziel, QEvent* Ereignis) {
    const QEvent::Type Typ = Ereignis->type();
    // These finish the entry before the field reacts, and the event then passes on as usual.
    if (Tippt && (Typ == QEvent::MouseButtonPress || Typ == QEvent::Wheel ||
                  Typ == QEvent::ContextMenu || Typ == QEvent::MouseButtonDblClick))
        Beenden();
    if (Ziel != &Zeile || Typ != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(Ereignis)->button() != Qt::LeftButton)
        return false;
    // The line edit finishes the click first (a click into a selection
    // clears it there); the section is selected after that.
    static_cast<QObject&>(Zeile).event(Ereignis);
    // A click that leaves a selection keeps it; otherwise the section under the cursor is
    // selected.
    if (!Zeile.hasSelectedText() && Feld.currentSection() != QDateTimeEdit::NoSection)
        Feld.setSelectedSection(Feld.currentSection());
    return true;
}

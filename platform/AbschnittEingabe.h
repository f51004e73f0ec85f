#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QValidator>

#include <functional>
#include <optional>
#include <vector>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

// Typing into a date or time field as people type. A click selects the
// section under the pointer. Digits fill the section being typed; a section
// that is full, or that no further digit would keep valid, moves on by
// itself, and a separator moves on unless the section has just done so. So
// "12.12.2026", "4.5.2027", "01022027" and "6:30" all give what they say,
// typed as a whole or section by section.
//
// While the user types, the field shows just what was typed, and Qt's own
// reading of the sections stays out of it. The entry counts when the user
// finishes it: leaves the field, presses Return or any key that is no
// typing. A valid date or time is taken over; anything else is refused: the
// last accepted value comes back and a balloon at the field says why. A
// date field emptied completely stands for today.
class TAbschnittEingabe : public QObject {
public:
    // Zeile is the field's own line edit; Ablehnung the explanation shown
    // when an entry is refused.
    TAbschnittEingabe(QDateTimeEdit& Feld, QLineEdit& Zeile, QString Ablehnung);

    // For the field's key handler: true when Ereignis was typing (or a
    // paste) and has been handled. Any other key finishes the typing first
    // and is left to the field.
    bool Taste(QKeyEvent& Ereignis);

    // Finishes the typing, if any: takes the entry over or refuses it.
    void Beenden();

    // The field's validate(): the typing on show is Intermediate, whatever
    // Qt's reading (QtPruefung) would make of it; a whole date or time in
    // another spelling (a paste, say) becomes the field's own text.
    QValidator::State
    Pruefen(QString& Text, int& Position,
            const std::function<QValidator::State(QString&, int&)>& QtPruefung) const;

    // Text read as a whole date or time in the spellings people use: with
    // or without leading zeros, with any of the usual separators, the digits
    // alone, or (for dates) ISO's year-month-day. The parts the text does
    // not name (the time of a date field) are the field's.
    std::optional<QDateTime> Lesen(const QString& Text) const;

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    // One numeric section of the display format.
    struct TAbschnitt {
        QChar Art; // d, M, y, H, h or m
        int Stellen;
        int Hoechstwert;
    };

    void FormatLesen() const;
    void Beginnen();
    void Ziffer(QChar Zeichen);
    void Trenner();
    void Loeschen(bool Rueckwaerts);
    void Weiter();
    void Anzeigen();
    void Einfuegen(const QString& Text);
    void Ablehnen();
    // Whether the keys typed from a later section than the first spell a
    // whole date or time: every separator, or every digit without one.
    bool GanzGetippt() const;
    bool Voll(int Index) const;
    std::optional<QDateTime> Wert(const QStringList& Teile) const;

    QDateTimeEdit& Feld;
    QLineEdit& Zeile;
    const QString Ablehnung;

    // The display format, read when typing begins: the sections and the
    // literal text before, between and after them. Empty when the format
    // holds a section that is not a number (a month's name, AM/PM): then
    // the field types as Qt's own.
    mutable QString Format;
    mutable std::vector<TAbschnitt> Abschnitte;
    mutable QStringList Literale;

    bool Tippt = false;
    QStringList Texte;
    int Aktuell = 0;
    // The current section has taken a key since it was reached.
    bool Begonnen = false;
    // The current section was reached because the one before filled up.
    bool Weitergerueckt = false;
    // Typing has just begun with this key, on a section that was selected
    // (AnfangsAuswahl) or holds the cursor.
    bool Frisch = false;
    bool AnfangsAuswahl = false;
    bool AllesAusgewaehlt = false;
    QString Angezeigt;
    // The section the typing began in, and the digits and separators typed
    // since, as long as only Backspace changed them.
    int Anfang = 0;
    QString Roh;
    bool RohLesbar = true;
};

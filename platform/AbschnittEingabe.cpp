#include "platform/AbschnittEingabe.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

TAbschnittEingabe::TAbschnittEingabe(QDateTimeEdit& Feld_, QLineEdit& Zeile_)
    : Feld(Feld_), Zeile(Zeile_) {
    Zeile.installEventFilter(this);
}

bool TAbschnittEingabe::Trennzeichen(QKeyEvent& Ereignis) {
    const QString Text = Ereignis.text();
    if (Text.size() != 1 || Text.front().isLetterOrNumber() || Text.front().isSpace() ||
        !Feld.displayFormat().contains(Text.front()))
        return false;
    const int Naechster = Feld.currentSectionIndex() + 1;
    if (Naechster < Feld.sectionCount())
        Feld.setSelectedSection(Feld.sectionAt(Naechster));
    Ereignis.accept();
    return true;
}

bool TAbschnittEingabe::eventFilter(QObject* Ziel, QEvent* Ereignis) {
    if (Ziel != &Zeile || Ereignis->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(Ereignis)->button() != Qt::LeftButton)
        return false;
    // The line edit finishes the click first (a click into a selection
    // clears it there); the section is selected after that.
    static_cast<QObject&>(Zeile).event(Ereignis);
    if (!Zeile.hasSelectedText() && Feld.currentSection() != QDateTimeEdit::NoSection)
        Feld.setSelectedSection(Feld.currentSection());
    return true;
}

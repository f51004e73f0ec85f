/*
 * A time field for hours and minutes whose keys and validation go through TAbschnittEingabe and
 * whose completion is tracked by TEditingDone. Focus in shows the step arrows and tells the
 * tracker. Focus out ends section typing, hides the arrows and emits EditingDone when the tracker
 * reports a finished entry. Return and Abschliessen emit it directly, then pass the confirmed text
 * to the tracker.
 */
#include "platform/TimeEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

TTimeEdit::TTimeEdit(QWidget* Parent) : QTimeEdit(Parent) {
    setDisplayFormat(QStringLiteral("HH:mm"));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    resize(60, 23);
    // Once a time holds whole minutes, editing keeps it so; only a time set
    // from code can bring seconds, and they go at once.
    connect(this, &QTimeEdit::timeChanged, this, [this](const QTime& Zeit) {
        if (Zeit.second() != 0 || Zeit.msec() != 0)
            setTime(QTime(Zeit.hour(), Zeit.minute()));
    });
}

void TTimeEdit::focusInEvent(QFocusEvent* Ereignis) {
    QTimeEdit::focusInEvent(Ereignis);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    Bearbeitung.FocusIn(Ereignis->reason());
}

void TTimeEdit::focusOutEvent(QFocusEvent* Ereignis) {
    if (!TEditingDone::Voruebergehend(Ereignis->reason()))
        Abschnitte.Beenden();
    QTimeEdit::focusOutEvent(Ereignis);
    if (!TEditingDone::Voruebergehend(Ereignis->reason()))
        setButtonSymbols(QAbstractSpinBox::NoButtons);
    if (Bearbeitung.FocusOut(Ereignis->reason(), text()))
        emit EditingDone(this);
}

// Skips the spin box and date-time versions, which move between sections, so Tab goes to the next
// widget.
bool TTimeEdit::focusNextPrevChild(bool Vorwaerts) {
    return QWidget::focusNextPrevChild(Vorwaerts);
}

QValidator::State TTimeEdit::validate(QString& Text, int& Position) const {
    return Abschnitte.Pruefen(Text, Position,
                              [this](QString& T, int& P) { return QTimeEdit::validate(T, P); });
}

void TTimeEdit::keyPressEvent(QKeyEvent* Ereignis) {
    if (Abschnitte.Taste(*Ereignis))
        return;
    QTimeEdit::keyPressEvent(Ereignis);
    // The base handler runs first, so the typed text is taken over before EditingDone is emitted.
    if (Ereignis->key() == Qt::Key_Return || Ereignis->key() == Qt::Key_Enter) {
        emit EditingDone(this);
        Bearbeitung.Confirmed(text());
    }
}

void TTimeEdit::Abschliessen() {
    Abschnitte.Beenden();
    // Commits the typed text, so EditingDone handlers read the new time.
    interpretText();
    emit EditingDone(this);
    Bearbeitung.Confirmed(text());
}

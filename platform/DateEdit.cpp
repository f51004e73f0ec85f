/*
 * Wraps QDateEdit for the period's date field, routing events through two helpers. Abschnitte
 * (TAbschnittEingabe) handles typed keys and validation first, with QDateEdit as the fallback.
 * Bearbeitung (TEditingDone) turns focus changes and Return into at most one EditingDone per
 * entry. The calendar pop-up is switched on at each real focus-in and off when the focus really
 * leaves, which is what shows or hides its button. Every finishing path ends the section entry
 * before LeerIstHeute, so an entry that is not acceptable becomes today's date.
 */
#include "platform/DateEdit.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

TDateEdit::TDateEdit(QWidget* Parent) : QDateEdit(Parent) {
    // The format is set again on a LocaleChange in changeEvent.
    setDisplayFormat(DatumsFormat(locale()));
    // The date-time value's day 0: before it, date and time would combine
    // into a value whose fraction counts backwards.
    setMinimumDate(QDate(1899, 12, 30));
    // Without the focus the field shows the bare date: no pop-up, no button.
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    resize(90, 23);
}

// The calendar is built at the first focus, not at start-up: building it
// (with the style's arrow icons) costs more than the rest of the window.
void TDateEdit::KalenderEinrichten() {
    // This runs on every focus-in, ahead of the early return, because focusOutEvent turns the
    // pop-up off again; only the calendar's settings are done once.
    setCalendarPopup(true);
    if (FKalenderEingerichtet)
        return;
    // The flag is set only when a calendar widget comes back, so a null result is retried at the
    // next focus.
    if (auto* Kalender = calendarWidget()) {
        Kalender->setFirstDayOfWeek(Qt::Monday);
        Kalender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
        Kalender->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
        Kalender->setNavigationBarVisible(true);
        FKalenderEingerichtet = true;
    }
}

QString TDateEdit::DatumsFormat(const QLocale& Locale) {
    // For example, a short format "dd.MM.yy" becomes "dd.MM.yyyy", while a format that already has
    // "yyyy" is kept as it is.
    QString Format = Locale.dateFormat(QLocale::ShortFormat);
    if (!Format.contains(QLatin1String("yyyy")))
        Format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return Format;
}

void TDateEdit::changeEvent(QEvent* Ereignis) {
    QDateEdit::changeEvent(Ereignis);
    if (Ereignis->type() == QEvent::LocaleChange)
        setDisplayFormat(DatumsFormat(locale()));
}

void TDateEdit::focusInEvent(QFocusEvent* Ereignis) {
    QDateEdit::focusInEvent(Ereignis);
    KalenderEinrichten();
    Bearbeitung.FocusIn(Ereignis->reason());
}

void TDateEdit::focusOutEvent(QFocusEvent* Ereignis) {
    // A temporary loss (pop-up, menu, other window) leaves the entry, the pop-up button and the
    // text untouched.
    const bool Verlassen = !TEditingDone::Voruebergehend(Ereignis->reason());
    if (Verlassen) {
        // Done before the base handler, so the base sees finished, acceptable text when it handles
        // leaving.
        Abschnitte.Beenden();
        LeerIstHeute();
    }
    QDateEdit::focusOutEvent(Ereignis);
    if (Verlassen)
        setCalendarPopup(false);
    // The text is taken after LeerIstHeute, so it is compared with what Return confirmed in its
    // final form.
    if (Bearbeitung.FocusOut(Ereignis->reason(), text()))
        emit EditingDone(this);
}

bool TDateEdit::focusNextPrevChild(bool Vorwaerts) {
    return QWidget::focusNextPrevChild(Vorwaerts);
}

QValidator::State TDateEdit::validate(QString& Text, int& Position) const {
    // The base validation is passed in as a callback, so Abschnitte decides first and falls back
    // to it.
    return Abschnitte.Pruefen(Text, Position,
                              [this](QString& T, int& P) { return QDateEdit::validate(T, P); });
}

void TDateEdit::KalenderOeffnen() {
    Abschnitte.Beenden();
    KalenderEinrichten();
    // Qt opens its calendar only from a press on the drop-down button.
    QStyleOptionComboBox Option;
    Option.initFrom(this);
    Option.editable = true;
    Option.subControls = QStyle::SC_All;
    const QPoint Knopf =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent Druck(QEvent::MouseButtonPress, Knopf, mapToGlobal(Knopf), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The press is handed straight to the base handler rather than posted, so the calendar opens
    // before this returns.
    QDateEdit::mousePressEvent(&Druck);
}

void TDateEdit::keyPressEvent(QKeyEvent* Ereignis) {
    // F4 counts only without modifiers; Alt+Down is a bit test, so Alt+Shift+Down opens the
    // calendar too.
    const bool Kalender =
        (Ereignis->key() == Qt::Key_F4 && Ereignis->modifiers() == Qt::NoModifier) ||
        (Ereignis->key() == Qt::Key_Down && (Ereignis->modifiers() & Qt::AltModifier));
    if (Kalender) {
        KalenderOeffnen();
        // Returning keeps the base from stepping the date on Down.
        Ereignis->accept();
        return;
    }
    if (Abschnitte.Taste(*Ereignis))
        return;
    const bool Bestaetigt = Ereignis->key() == Qt::Key_Return || Ereignis->key() == Qt::Key_Enter;
    // Before the base handler, so Return in an empty field commits today.
    if (Bestaetigt)
        LeerIstHeute();
    QDateEdit::keyPressEvent(Ereignis);
    if (Bestaetigt) {
        emit EditingDone(this);
        // Recorded after the signal, so a text that the handlers changed counts as confirmed.
        Bearbeitung.Confirmed(text());
    }
}

void TDateEdit::Abschliessen() {
    Abschnitte.Beenden();
    LeerIstHeute();
    // Commits the typed text into the date before the signal reports it.
    interpretText();
    emit EditingDone(this);
    Bearbeitung.Confirmed(text());
}

void TDateEdit::LeerIstHeute() {
    QString Text = text();
    int Position = 0;
    // This checks a copy of the text through the overridden validate. Anything short of
    // Acceptable, such as an empty field, sets today.
    if (validate(Text, Position) != QValidator::Acceptable)
        setDate(QDate::currentDate());
}

#pragma once

#include "platform/AbschnittEingabe.h"
#include "platform/EditingDone.h"

#include <QDateEdit>

class QLocale;

// The period's date field: a drop-down calendar with headings, day names and
// ISO week numbers, weeks starting on Monday, and the date format of the
// user's locale. The drop-down button shows only while the field has the
// focus; F4 and Alt+Down open the calendar as on Windows. Typed and pasted
// dates are read as people write them (TAbschnittEingabe); a date that does
// not exist is refused with an explanation at the field, and a field left
// empty stands for today.
class TDateEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit TDateEdit(QWidget* Parent = nullptr);

    // The locale's short date format with the year in four digits: Qt reads
    // a two-digit year into a fixed century.
    static QString DatumsFormat(const QLocale& Locale);

    // Opens the drop-down calendar, as a click on the drop-down button does.
    void KalenderOeffnen();

    QValidator::State validate(QString& Text, int& Position) const override;

    // Finishes the entry as Return does, for a command that comes while the
    // user is typing: the typed date is taken over or refused, then
    // EditingDone.
    void Abschliessen();

signals:
    // The user has finished with the field: left it or confirmed it with
    // Return. Setting the date from code raises nothing.
    void EditingDone(TDateEdit* Sender);

protected:
    void changeEvent(QEvent* Ereignis) override;
    void focusInEvent(QFocusEvent* Ereignis) override;
    void focusOutEvent(QFocusEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;
    // Tab leaves the field as in any other control; its sections are no tab stops.
    bool focusNextPrevChild(bool Vorwaerts) override;

private:
    void LeerIstHeute();
    void KalenderEinrichten();

    TEditingDone Bearbeitung;
    TAbschnittEingabe Abschnitte{*this, *lineEdit(),
                                 QStringLiteral("Bitte ein gültiges Datum eingeben.")};
    bool FKalenderEingerichtet = false;
};

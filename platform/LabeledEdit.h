#pragma once

#include "platform/EditingDone.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <optional>

// An edit field with its caption label. The label lives on the edit's parent,
// its right edge 8 pixels left of the edit and vertically centred on it; it
// follows the edit when it moves, is hidden, disabled or re-parented, and it
// is the edit's buddy, so screen readers name the field by it.
class TLabeledEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString LabelCaption READ LabelCaption WRITE SetLabelCaption)

public:
    // Gap between the label's right edge and the edit.
    static constexpr int LabelAbstand = 8;

    explicit TLabeledEdit(QWidget* Parent = nullptr);
    ~TLabeledEdit() override;

    QLabel* EditLabel() const { return Label; }

    // Finishes the entry as Return does, for a command that comes while the
    // user is typing: EditingDone, and leaving the field afterwards without
    // a change raises no second one.
    void Abschliessen();

    QString LabelCaption() const;
    void SetLabelCaption(const QString& Caption);

signals:
    // The user has finished with the field: left it or confirmed it with
    // Return. Setting the text from code raises neither signal.
    void EditingDone(TLabeledEdit* Sender);
    // The user has entered the field.
    void Entered(TLabeledEdit* Sender);

public:
    void setVisible(bool Sichtbar) override;

protected:
    bool event(QEvent* Ereignis) override;
    void changeEvent(QEvent* Ereignis) override;
    void moveEvent(QMoveEvent* Ereignis) override;
    void resizeEvent(QResizeEvent* Ereignis) override;
    void focusInEvent(QFocusEvent* Ereignis) override;
    void focusOutEvent(QFocusEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;

private:
    void LabelPlatzieren();
    void LabelAnParentHaengen();
    // A figure wider than the field is drawn in a smaller font instead of
    // being cut on the left, where 2000000000 would read as 0000000.
    void TextEinpassen();

    // Owned by the parent like the edit; deleted with the edit if still there.
    QPointer<QLabel> Label;
    TEditingDone Bearbeitung;
    // The font before TextEinpassen made it smaller, while it is smaller.
    std::optional<QFont> FGrundschrift;
};

#include "platform/LabeledEdit.h"

#include "platform/FeldStil.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <functional>
#include <utility>

namespace {
// The caption label. Its size follows its text, which measures anew when
// the label's font or style changes; it then asks the edit to place it.
class TEditLabel : public QLabel {
public:
    TEditLabel(QWidget* Parent, std::function<void()> Geaendert)
        : QLabel(Parent), SchriftGeaendert(std::move(Geaendert)) {}

protected:
    void changeEvent(QEvent* Ereignis) override {
        QLabel::changeEvent(Ereignis);
        if (Ereignis->type() == QEvent::FontChange || Ereignis->type() == QEvent::StyleChange)
            SchriftGeaendert();
    }

private:
    std::function<void()> SchriftGeaendert;
};
} // namespace

TLabeledEdit::TLabeledEdit(QWidget* Parent)
    : QLineEdit(Parent), Label(new TEditLabel(Parent, [this] { LabelPlatzieren(); })) {
    Label->setBuddy(this);
    // Repainted after every evaluation: its frame comes from a picture.
    if (QStyle* Stil = FeldStil())
        setStyle(Stil);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(50, 23);
    LabelPlatzieren();
    connect(this, &QLineEdit::textChanged, this, [this] { TextEinpassen(); });
}

void TLabeledEdit::TextEinpassen() {
    // Most figures are short: only a long one, or a field already made
    // smaller, is measured.
    constexpr int Kurz = 6;
    if (!FGrundschrift && text().size() <= Kurz)
        return;
    const QFont Grund = FGrundschrift ? *FGrundschrift : font();
    QStyleOptionFrame Option;
    initStyleOption(&Option);
    // QLineEdit keeps two pixels free on either side of its text.
    constexpr int Innenrand = 2;
    const int Platz = style()->subElementRect(QStyle::SE_LineEditContents, &Option, this).width() -
                      textMargins().left() - textMargins().right() - 2 * Innenrand;
    QFont Schrift = Grund;
    constexpr qreal Kleinste = 3;
    for (qreal Punkte = Grund.pointSizeF();
         QFontMetrics(Schrift).horizontalAdvance(text()) > Platz && Punkte > Kleinste;
         Punkte -= 0.5)
        Schrift.setPointSizeF(std::max(Kleinste, Punkte - 0.5));
    if (Schrift == Grund) {
        if (FGrundschrift) {
            setFont(*FGrundschrift);
            FGrundschrift.reset();
        }
        return;
    }
    if (!FGrundschrift)
        FGrundschrift = Grund;
    setFont(Schrift);
    // Still too wide at the smallest size: the start of the number shows.
    if (!hasFocus())
        setCursorPosition(0);
}

TLabeledEdit::~TLabeledEdit() {
    delete Label;
}

QString TLabeledEdit::LabelCaption() const {
    return Label ? Label->text() : QString();
}

void TLabeledEdit::SetLabelCaption(const QString& Caption) {
    if (!Label || Label->text() == Caption)
        return;
    Label->setText(Caption);
    LabelPlatzieren();
}

void TLabeledEdit::setVisible(bool Sichtbar) {
    QLineEdit::setVisible(Sichtbar);
    // A label without a parent would become a window of its own.
    if (Label && Label->parentWidget())
        Label->setVisible(Sichtbar);
}

bool TLabeledEdit::event(QEvent* Ereignis) {
    const bool Ergebnis = QLineEdit::event(Ereignis);
    if (Ereignis->type() == QEvent::ParentChange)
        LabelAnParentHaengen();
    return Ergebnis;
}

void TLabeledEdit::changeEvent(QEvent* Ereignis) {
    QLineEdit::changeEvent(Ereignis);
    if (Ereignis->type() == QEvent::EnabledChange && Label)
        Label->setEnabled(!testAttribute(Qt::WA_ForceDisabled));
}

void TLabeledEdit::moveEvent(QMoveEvent* Ereignis) {
    QLineEdit::moveEvent(Ereignis);
    LabelPlatzieren();
}

void TLabeledEdit::resizeEvent(QResizeEvent* Ereignis) {
    QLineEdit::resizeEvent(Ereignis);
    LabelPlatzieren();
    TextEinpassen();
}

void TLabeledEdit::focusInEvent(QFocusEvent* Ereignis) {
    QLineEdit::focusInEvent(Ereignis);
    if (Bearbeitung.FocusIn(Ereignis->reason()))
        emit Entered(this);
}

void TLabeledEdit::focusOutEvent(QFocusEvent* Ereignis) {
    QLineEdit::focusOutEvent(Ereignis);
    if (Bearbeitung.FocusOut(Ereignis->reason(), text()))
        emit EditingDone(this);
}

void TLabeledEdit::keyPressEvent(QKeyEvent* Ereignis) {
    QLineEdit::keyPressEvent(Ereignis);
    if (Ereignis->key() == Qt::Key_Return || Ereignis->key() == Qt::Key_Enter)
        Abschliessen();
}

void TLabeledEdit::Abschliessen() {
    emit EditingDone(this);
    Bearbeitung.Confirmed(text());
}

void TLabeledEdit::LabelPlatzieren() {
    if (!Label)
        return;
    Label->resize(Label->sizeHint());
    Label->move(x() - LabelAbstand - Label->width(), y() + (height() - Label->height()) / 2);
}

void TLabeledEdit::LabelAnParentHaengen() {
    if (!Label || Label->parentWidget() == parentWidget())
        return;
    Label->setParent(parentWidget());
    // Re-parenting hides a widget; the label shows whenever the edit does.
    if (parentWidget())
        Label->setVisible(!isHidden());
    LabelPlatzieren();
}

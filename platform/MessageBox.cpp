/*
 * Shows a message through the installed hook or, when none is set, as a modal box titled with the
 * application name over the active window.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {
// A function-local static, created on first use by either function.
TShowMessageHook& Hook() {
    static TShowMessageHook Aktuell;
    return Aktuell;
}
} // namespace

void ShowMessage(const QString& Text) {
    if (Hook()) {
        Hook()(Text);
        return;
    }
    QMessageBox Box(QMessageBox::NoIcon, QApplication::applicationName(), Text, QMessageBox::Ok,
                    QApplication::activeWindow());
    Box.exec();
}

TShowMessageHook SetShowMessageHook(TShowMessageHook Neu) {
    return std::exchange(Hook(), std::move(Neu));
}

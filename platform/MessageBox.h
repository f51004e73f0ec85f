#pragma once

#include <QString>

#include <functional>

// The plain modal message box with one OK button. Tests install a hook that
// receives the text instead, so that nothing blocks.
void ShowMessage(const QString& Text);

using TShowMessageHook = std::function<void(const QString& Text)>;

// Installs Hook (empty: the real box again); returns the previous hook.
TShowMessageHook SetShowMessageHook(TShowMessageHook Hook);

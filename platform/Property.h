#pragma once

// The setter rule of every published property: store a value only when it
// differs from the stored one. A NaN never equals anything, so it always
// counts as a change. Returns whether the value was stored.
template <typename T> bool Aendern(T& Feld, const T& Wert) {
    if (Feld == Wert)
        return false;
    Feld = Wert;
    return true;
}

/*
 * Rewrites tool tips so that each line break is CR LF.
 */
#include "platform/Hints.h"

#include <QWidget>

namespace {
QString MitCrLf(const QString& Text) {
    QString Ergebnis;
    Ergebnis.reserve(Text.size() + Text.count(QLatin1Char('\n')));
    for (qsizetype I = 0; I < Text.size(); ++I) {
        // For example, "a\nb" becomes "a\r\nb", while "a\r\nb" stays unchanged.
        if (Text[I] == QLatin1Char('\n') && (I == 0 || Text[I - 1] != QLatin1Char('\r')))
            Ergebnis += QLatin1Char('\r');
        Ergebnis += Text[I];
    }
    return Ergebnis;
}

void Umstellen(QWidget* Widget) {
    const QString Hinweis = Widget->toolTip();
    // Tool tips without an LF are left as they are.
    if (Hinweis.contains(QLatin1Char('\n')))
        Widget->setToolTip(MitCrLf(Hinweis));
}
} // namespace

void HinweiseMitCrLf(QWidget* Wurzel) {
    if (!Wurzel)
        return;
    Umstellen(Wurzel);
    // findChildren searches recursively, so every descendant is covered.
    for (QWidget* Kind : Wurzel->findChildren<QWidget*>())
        Umstellen(Kind);
}

/*
 * Registers, once per process, a Qt accessibility factory that gives each TVerlaufTrend a Chart
 * interface. The interface asks the widget's Beschreibung() for its Description only when a reader
 * requests it.
 */
#include "series/VerlaufTrendZugang.h"

#include "series/VerlaufTrend.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class TTrendZugang : public QAccessibleWidget {
public:
    explicit TTrendZugang(TVerlaufTrend* Trend) : QAccessibleWidget(Trend, QAccessible::Chart) {}

    QString text(QAccessible::Text Art) const override {
        if (Art == QAccessible::Description)
            return static_cast<const TVerlaufTrend*>(widget())->Beschreibung();
        return QAccessibleWidget::text(Art);
    }
};

QAccessibleInterface* TrendFabrik(const QString&, QObject* Objekt) {
    if (auto* Trend = qobject_cast<TVerlaufTrend*>(Objekt))
        return new TTrendZugang(Trend);
    return nullptr;
}

} // namespace

void VerlaufTrendZugangAnmelden() {
    // The function-local static is initialised on the first call only, so installFactory runs once
    // however often this is called.
    static const bool Angemeldet = [] {
        QAccessible::installFactory(TrendFabrik);
        return true;
    }();
    (void)Angemeldet;
}

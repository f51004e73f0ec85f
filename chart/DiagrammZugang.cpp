/*
 * Gives assistive technologies a view of the OEE chart through a factory installed with Qt, which
 * creates an accessibility interface for a panel, chain, bar or ring when one is asked for. The
 * panel is a chart. Each chain is a chart whose children are its visible bars, and each bar is a
 * read-only graphic with an on-screen rectangle. Each ring is a progress bar with a read-only
 * value. Creating any of these interfaces also makes sure the panel owns one TZugangMelder, which
 * turns the panel's Aktualisiert signals into one batch of accessibility events per pass through
 * the queue.
 */
#include "chart/DiagrammZugang.h"

#include "chart/BalkenKetteUnit.h"
#include "chart/OEEPanelUnit.h"
#include "chart/RingUnit.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace {

// 1-based position of a chain among the chains on its parent; 0 without one.
int KettenNummer(const TBalkenKette& Kette) {
    if (!Kette.parentWidget())
        return 0;
    int Nummer = 0;
    // Only TBalkenKette children count, in the parent's child order, so other widgets between
    // chains do not shift the number; a chain not found among them gives 0.
    for (const QObject* Kind : Kette.parentWidget()->children())
        if (qobject_cast<const TBalkenKette*>(Kind)) {
            ++Nummer;
            if (Kind == &Kette)
                return Nummer;
        }
    return 0;
}

QString KettenName(const TBalkenKette& Kette) {
    // An empty caption falls back to the chain's position, e.g. the third chain on its parent
    // reads "Kette 3".
    return Kette.Caption().isEmpty() ? QStringLiteral("Kette %1").arg(KettenNummer(Kette))
                                     : Kette.Caption();
}

// Position in the chain's full bar list, hidden bars included; -1 when the bar has no chain or is
// not in its list.
std::int32_t BalkenIndex(const TBalken& Balken) {
    const TBalkenKette* Kette = Balken.Kette();
    if (!Kette)
        return -1;
    const TBalkenListe& Liste = Kette->BalkenListe();
    for (std::int32_t I = 0; I < Liste.Count(); ++I)
        if (Liste[I] == &Balken)
            return I;
    return -1;
}

// The bars a chain draws, in drawing order.
QList<TBalken*> SichtbareBalken(const TBalkenKette& Kette) {
    QList<TBalken*> Balken;
    const TBalkenListe& Liste = Kette.BalkenListe();
    // BalkenSichtbar decides per list index, so once a bar is hidden these indices differ from
    // BalkenIndex: accessible child numbers use this list, spoken bar names use BalkenIndex.
    for (std::int32_t I = 0; I < Liste.Count(); ++I)
        if (Kette.BalkenSichtbar(I))
            Balken.append(Liste[I]);
    return Balken;
}

// Leaf interface wrapping one bar object; the chain's interface is its parent.
class TBalkenZugang : public QAccessibleObject {
public:
    explicit TBalkenZugang(TBalken* Balken) : QAccessibleObject(Balken) {}

    // A bar detached from its chain is reported invalid, since parent, name and rect all depend on
    // the chain.
    bool isValid() const override { return QAccessibleObject::isValid() && Balken().Kette(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Balken().Kette());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }

    QAccessible::State state() const override {
        QAccessible::State Zustand;
        Zustand.readOnly = true;
        const TBalkenKette* Kette = Balken().Kette();
        Zustand.invisible = !Kette || !Kette->isVisible();
        return Zustand;
    }

    QString text(QAccessible::Text Art) const override {
        switch (Art) {
        case QAccessible::Name:
            // A bar with a caption, or without a chain, is named by its caption; otherwise the
            // name is built from positions, so the second bar of the first chain reads "Kette 1,
            // Balken 2".
            if (!Balken().BalkenCaption().isEmpty() || !Balken().Kette())
                return Balken().BalkenCaption();
            return QStringLiteral("Kette %1, Balken %2")
                .arg(KettenNummer(*Balken().Kette()))
                .arg(BalkenIndex(Balken()) + 1);
        case QAccessible::Description:
            return Balken().HintText();
        default:
            return QString();
        }
    }

    // Where the next paint puts the bar, on screen: the area that takes its
    // hint and clicks, cut to the chain's client area.
    QRect rect() const override {
        const TBalkenKette* Kette = Balken().Kette();
        const std::int32_t Index = BalkenIndex(Balken());
        if (!Kette || Index < 0)
            return QRect();
        // BalkenFlaeche is in the chain's client coordinates with exclusive Right and Bottom; a
        // zero or negative extent means the bar has no area.
        const TRect Flaeche = Kette->BalkenFlaeche(Index);
        if (Flaeche.Right <= Flaeche.Left || Flaeche.Bottom <= Flaeche.Top)
            return QRect();
        const QRect Client = Kette->contentsRect();
        // Right and Bottom become inclusive corners: Left 10, Top 2, Right 30, Bottom 12 gives a
        // 20 × 10 rectangle from (10,2) to (29,11), which is shifted by the client origin and
        // clipped to the client area before it is mapped to the screen.
        const QRect Lokal =
            QRect(QPoint(Flaeche.Left, Flaeche.Top), QPoint(Flaeche.Right - 1, Flaeche.Bottom - 1))
                .translated(Client.topLeft())
                .intersected(Client);
        if (Lokal.isEmpty())
            return QRect();
        return QRect(Kette->mapToGlobal(Lokal.topLeft()), Lokal.size());
    }

private:
    // DiagrammFabrik creates this interface only for a TBalken, so the cast matches the wrapped
    // object.
    const TBalken& Balken() const { return *static_cast<const TBalken*>(object()); }
};

class TKettenZugang : public QAccessibleWidget {
public:
    explicit TKettenZugang(TBalkenKette* Kette) : QAccessibleWidget(Kette, QAccessible::Chart) {}

    QString text(QAccessible::Text Art) const override {
        if (Art == QAccessible::Name)
            return KettenName(Kette());
        return QAccessibleWidget::text(Art);
    }
    // The visible list is rebuilt on each call, so the count follows the chain's current
    // visibility.
    int childCount() const override { return static_cast<int>(SichtbareBalken(Kette()).size()); }
    QAccessibleInterface* child(int Index) const override {
        const QList<TBalken*> Balken = SichtbareBalken(Kette());
        if (Index < 0 || Index >= Balken.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(Balken[Index]);
    }
    int indexOfChild(const QAccessibleInterface* Kind) const override {
        // Matches by wrapped object, so a hidden bar or an interface of another chain yields -1.
        return Kind ? static_cast<int>(SichtbareBalken(Kette()).indexOf(Kind->object())) : -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        // Searched from the last drawn bar backwards, so where bars overlap the one painted on top
        // wins; X and Y are screen coordinates, like the children's rect().
        for (int I = childCount() - 1; I >= 0; --I)
            if (QAccessibleInterface* Kind = child(I); Kind && Kind->rect().contains(X, Y))
                return Kind;
        return nullptr;
    }

private:
    const TBalkenKette& Kette() const { return *static_cast<const TBalkenKette*>(object()); }
};

// The ring's value as screen readers get it, asked for or announced. A NaN
// or an infinity is no value one can say: 0 then, and the text tells.
double RingProzent(const TRing& Ring) {
    const double P = Ring.Masse().Prozent;
    return std::isfinite(P) ? P : 0.0;
}

// A ring reports its percentage through Qt's value interface as well as through its texts.
class TRingZugang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TRingZugang(TRing* Ring) : QAccessibleWidget(Ring, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text Art) const override {
        switch (Art) {
        case QAccessible::Name:
            return Ring().Caption();
        case QAccessible::Description:
            // The description adds the comparison text only while the ring has a baseline.
            return Ring().HatVergleich()
                       ? Ring().MittenText() + QStringLiteral(", ") + Ring().VergleichText()
                       : Ring().MittenText();
        case QAccessible::Value:
            return Ring().MittenText();
        default:
            return QAccessibleWidget::text(Art);
        }
    }
    // Qt finds the value interface through interface_cast; without this branch the ring would
    // expose no value.
    void* interface_cast(QAccessible::InterfaceType Art) override {
        if (Art == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(Art);
    }

    QVariant currentValue() const override { return Prozent(); }
    // Ignored: the ring's value comes only from the panel's figures.
    void setCurrentValue(const QVariant&) override {}
    // The range always contains the value: normally 0 to 100, but a ring at 112.5 reports maximum
    // 112.5 and one at -3 reports minimum -3.
    QVariant maximumValue() const override { return std::max(100.0, Prozent()); }
    QVariant minimumValue() const override { return std::min(0.0, Prozent()); }
    QVariant minimumStepSize() const override { return 0.1; }

private:
    const TRing& Ring() const { return *static_cast<const TRing*>(object()); }
    double Prozent() const { return RingProzent(Ring()); }
};

class TPanelZugang : public QAccessibleWidget {
public:
    explicit TPanelZugang(TOEEPanel* Panel) : QAccessibleWidget(Panel, QAccessible::Chart) {}

    QString text(QAccessible::Text Art) const override {
        if (Art == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("OEE-Diagramm");
        return QAccessibleWidget::text(Art);
    }
};

// Announces a panel's new figures once per turn of the event loop: an
// evaluation refreshes the panel once for every figure that changed.
class TZugangMelder : public QObject {
public:
    // Parented to the panel, so it is deleted with it and FPanel never dangles; the object name
    // lets MelderSicherstellen find it.
    explicit TZugangMelder(TOEEPanel* Panel) : QObject(Panel), FPanel(Panel) {
        setObjectName(Name());
        connect(Panel, &TOEEPanel::Aktualisiert, this, &TZugangMelder::Vormerken);
    }

    static QString Name() { return QStringLiteral("DiagrammZugangMelder"); }

private:
    void Vormerken() {
        // A pending call already covers this refresh, and with no assistive technology active
        // nothing is scheduled.
        if (FVorgemerkt || !QAccessible::isActive())
            return;
        FVorgemerkt = true;
        // Queued, so Melden runs only after the current event has been handled, and every
        // Aktualisiert emitted meanwhile is covered by this one call.
        QMetaObject::invokeMethod(this, &TZugangMelder::Melden, Qt::QueuedConnection);
    }

    void Melden() {
        // Cleared first, so the next refresh can schedule a new round.
        FVorgemerkt = false;
        if (!QAccessible::isActive())
            return;
        // For every ring the value, name and description may have changed, so all three events are
        // sent.
        for (TRing* Ring : {FPanel->VF(), FPanel->LF(), FPanel->QF(), FPanel->OEE()}) {
            QAccessibleValueChangeEvent Wert(Ring, RingProzent(*Ring));
            QAccessible::updateAccessibility(&Wert);
            QAccessibleEvent Name(Ring, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&Name);
            QAccessibleEvent Beschreibung(Ring, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&Beschreibung);
        }
        // Aktualisieren rebuilds every chain's bar list, so each chain reports its children as
        // reordered.
        for (int I = 0; I < TOEEPanel::KettenAnzahl; ++I) {
            QAccessibleEvent Balken(FPanel->Kette(I), QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&Balken);
        }
    }

    TOEEPanel* FPanel;
    bool FVorgemerkt = false;
};

// The panel an object of the chart belongs to; null outside a panel.
TOEEPanel* PanelVon(QObject* Objekt) {
    // Walks up the QObject parents, starting with the object itself.
    for (; Objekt; Objekt = Objekt->parent())
        if (auto* Panel = qobject_cast<TOEEPanel*>(Objekt))
            return Panel;
    return nullptr;
}

void MelderSicherstellen(QObject* Objekt) {
    TOEEPanel* Panel = PanelVon(Objekt);
    // Only a direct child with the melder's name counts, so each panel gets at most one melder
    // however many interfaces are created.
    if (Panel && !Panel->findChild<QObject*>(TZugangMelder::Name(), Qt::FindDirectChildrenOnly))
        new TZugangMelder(Panel);
}

// Returning nullptr for other classes leaves those objects to Qt's other factories and its
// defaults.
QAccessibleInterface* DiagrammFabrik(const QString&, QObject* Objekt) {
    QAccessibleInterface* Zugang = nullptr;
    if (auto* Balken = qobject_cast<TBalken*>(Objekt)) {
        Zugang = new TBalkenZugang(Balken);
        // The panel is searched from the bar's chain; a bar without a chain finds no panel and
        // gets no melder.
        Objekt = Balken->Kette();
    } else if (auto* Kette = qobject_cast<TBalkenKette*>(Objekt)) {
        Zugang = new TKettenZugang(Kette);
    } else if (auto* Ring = qobject_cast<TRing*>(Objekt)) {
        Zugang = new TRingZugang(Ring);
    } else if (auto* Panel = qobject_cast<TOEEPanel*>(Objekt)) {
        Zugang = new TPanelZugang(Panel);
    }
    if (Zugang)
        MelderSicherstellen(Objekt);
    return Zugang;
}

} // namespace

void DiagrammZugangAnmelden() {
    // A function-local static is initialized once, even when first calls run concurrently, so the
    // factory is installed only once.
    static const bool Angemeldet = [] {
        QAccessible::installFactory(DiagrammFabrik);
        return true;
    }();
    (void)Angemeldet;
}

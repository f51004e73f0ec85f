#include "window/MenueLeisteEinsetzen.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

void MenueLeisteEinsetzen(QWidget& Fenster, QMenuBar& Leiste) {
    const QSize Entwurf = Fenster.size();
    // Collected before the inner widget exists, which would be among them.
    const QList<QWidget*> Kinder =
        Fenster.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    auto* Inhalt = new QWidget(&Fenster);
    Inhalt->setObjectName(QStringLiteral("Inhalt"));
    Inhalt->setFixedSize(Entwurf);
    // Re-parenting within the window leaves the focus chain, and so the tab
    // order, as it is.
    for (QWidget* Kind : Kinder) {
        const bool Sichtbar = !Kind->isHidden();
        Kind->setParent(Inhalt);
        Kind->setVisible(Sichtbar);
    }
    auto* Layout = new QVBoxLayout(&Fenster);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->setMenuBar(&Leiste);
    Layout->addWidget(Inhalt);
    // F10 goes to the menu bar, as in Windows and desktop programs on Linux:
    // the first menu opens, and the keys after it go there.
    auto* ZurLeiste = new QAction(&Leiste);
    ZurLeiste->setShortcut(QKeySequence(Qt::Key_F10));
    ZurLeiste->setShortcutContext(Qt::WindowShortcut);
    Fenster.addAction(ZurLeiste);
    QObject::connect(ZurLeiste, &QAction::triggered, &Leiste, [&Leiste] {
        if (!Leiste.actions().isEmpty())
            Leiste.setActiveAction(Leiste.actions().front());
    });
    // The form resource fixes the window's size: it is fixed anew, taller.
    Fenster.setFixedSize(Entwurf.width(), Entwurf.height() + Leiste.sizeHint().height());
}

#include "platform/AnzeigeWaechter.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct TMeldung {
    QtMsgType Typ;
    QByteArray Kategorie;
    QString Text;
};

struct TZustand {
    QtMessageHandler Vorher = nullptr;
    QString Programm;
    std::vector<TMeldung> Zurueckgehalten;
};

TZustand& Zustand() {
    static TZustand Z;
    return Z;
}

// The platform plugins report why they failed in categories of their own
// (qt.qpa.xcb, qt.qpa.plugin ...) before Qt gives up with a general text.
bool VonDerPlattform(const TMeldung& M) {
    return M.Kategorie.startsWith("qt.qpa");
}

// Only the X11 plugin speaks in qt.qpa.xcb: then X11 is what failed, and
// DISPLAY is what the user can mend. A missing plugin or another platform
// has other causes, which Qt's own words name.
QString Zeile(const QString& QtText) {
    bool X11 = false;
    QStringList Qt;
    for (const TMeldung& M : Zustand().Zurueckgehalten)
        if (VonDerPlattform(M)) {
            X11 = X11 || M.Kategorie.startsWith("qt.qpa.xcb");
            Qt << M.Text.simplified();
        }
    Qt << QtText.simplified();
    Qt.removeAll(QString());

    QString Text =
        Zustand().Programm.isEmpty() ? QString() : Zustand().Programm + QStringLiteral(": ");
    Text += QStringLiteral("Keine grafische Anzeige erreichbar");
    if (X11)
        Text += QStringLiteral(": das Programm braucht einen Bildschirm (X11: DISPLAY nicht "
                               "gesetzt oder X-Server nicht erreichbar)");
    Text += QLatin1Char('.');
    if (!Qt.isEmpty())
        Text += QStringLiteral(" Meldung von Qt: ") + Qt.join(QStringLiteral(" / "));
    return Text + QLatin1Char('\n');
}

void Behandeln(QtMsgType Typ, const QMessageLogContext& Kontext, const QString& Text) {
    if (Typ == QtFatalMsg) {
        std::fputs(Zeile(Text).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Zustand().Zurueckgehalten.push_back({Typ, QByteArray(Kontext.category), Text});
}

} // namespace

TAnzeigeWaechter::TAnzeigeWaechter(const char* Programm) {
    Zustand().Programm =
        Programm ? QFileInfo(QString::fromLocal8Bit(Programm)).completeBaseName() : QString();
    Zustand().Vorher = qInstallMessageHandler(Behandeln);
}

void TAnzeigeWaechter::Aufheben() {
    qInstallMessageHandler(Zustand().Vorher);
    std::vector<TMeldung> Meldungen;
    Meldungen.swap(Zustand().Zurueckgehalten);
    for (const TMeldung& M : Meldungen) {
        const QMessageLogContext Kontext(nullptr, 0, nullptr, M.Kategorie.constData());
        qt_message_output(M.Typ, Kontext, M.Text);
    }
}

#include "platform/AnzeigeWaechter.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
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
    QByteArray Zeile;
    std::vector<TMeldung> Zurueckgehalten;
};

TZustand& Zustand() {
    static TZustand Z;
    return Z;
}

void Behandeln(QtMsgType Typ, const QMessageLogContext& Kontext, const QString& Text) {
    if (Typ == QtFatalMsg) {
        std::fputs(Zustand().Zeile.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Zustand().Zurueckgehalten.push_back({Typ, QByteArray(Kontext.category), Text});
}

} // namespace

TAnzeigeWaechter::TAnzeigeWaechter(const char* Programm) {
    const QString Name =
        Programm ? QFileInfo(QString::fromLocal8Bit(Programm)).completeBaseName() : QString();
    Zustand().Zeile = (Name.isEmpty() ? QString() : Name + QStringLiteral(": ")).toLocal8Bit() +
                      QStringLiteral("Keine grafische Anzeige erreichbar: das Programm braucht "
                                     "einen Bildschirm (DISPLAY nicht gesetzt oder X-Server "
                                     "nicht erreichbar).\n")
                          .toLocal8Bit();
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

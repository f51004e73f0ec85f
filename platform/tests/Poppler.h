#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Runs a tool of poppler-utils (pdftotext, pdfinfo, pdffonts) on a PDF the
// program wrote: its standard output, or an empty array with a warning.
inline QByteArray Poppler(const QString& Programm, const QStringList& Argumente) {
    const QString Pfad = QStandardPaths::findExecutable(Programm);
    if (Pfad.isEmpty()) {
        qWarning("%s fehlt (Paket poppler-utils)", qPrintable(Programm));
        return {};
    }
    QProcess Prozess;
    Prozess.start(Pfad, Argumente);
    if (!Prozess.waitForFinished(120000) || Prozess.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(Programm), Prozess.readAllStandardError().constData());
        return {};
    }
    return Prozess.readAllStandardOutput();
}

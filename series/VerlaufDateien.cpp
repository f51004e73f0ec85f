/*
 * Expands the user's paths into a list of files. The paths keep the order they were given in, and
 * the files within each folder are sorted.
 */
#include "series/VerlaufDateien.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

QStringList VerlaufDateien(const QStringList& Pfade) {
    QStringList Dateien;
    for (const QString& Pfad : Pfade) {
        const QFileInfo Info(Pfad);
        // Anything that is not a folder, including a missing path, is taken as given. Duplicates
        // are not removed here.
        if (!Info.isDir()) {
            Dateien << Info.absoluteFilePath();
            continue;
        }
        QStringList Gefunden;
        // Hidden and system files are included; the suffix test below does the selecting.
        QDirIterator Suche(Info.absoluteFilePath(), QDir::Files | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (Suche.hasNext()) {
            const QString Datei = Suche.next();
            if (Datei.endsWith(QStringLiteral(".oee"), Qt::CaseInsensitive))
                Gefunden << Datei;
        }
        // The file system's order is no order: the same folder lists alike.
        std::sort(Gefunden.begin(), Gefunden.end());
        Dateien << Gefunden;
    }
    return Dateien;
}

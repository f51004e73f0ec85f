#include "platform/DateiSchreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString Fehler(const QString& Pfad, const QString& Grund) {
    QString Text = QStringLiteral("Die Datei „%1“ lässt sich nicht speichern:\n%2")
                       .arg(QDir::toNativeSeparators(Pfad), Grund);
    if (QFileInfo(Pfad).isFile())
        Text += QStringLiteral("\nDie bisherige Fassung der Datei bleibt unverändert.");
    return Text;
}

// QSaveFile refuses an existing file it may not write with a text of its
// own; the system's reason (a read-only disk, a missing right) comes from
// opening the file itself, which changes nothing in it.
QString OeffnenFehler(const QString& Pfad, const QString& Qt) {
    const QFileInfo Info(Pfad);
    if (!Info.isFile() || Info.isWritable())
        return Qt;
    QFile Probe(Pfad);
    return Probe.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) ? Qt : Probe.errorString();
}

} // namespace

QString DateiSchreiben(const QString& Pfad, const QByteArray& Inhalt) {
    if (QFileInfo(Pfad).isDir())
        return Fehler(Pfad, QStringLiteral("Das ist ein Ordner, keine Datei."));
    QSaveFile Datei(Pfad);
    if (!Datei.open(QIODevice::WriteOnly))
        return Fehler(Pfad, OeffnenFehler(Pfad, Datei.errorString()));
    // QSaveFile buffers, and commit() does not notice when the last flush
    // fails (a full disk): it would rename an incomplete file over the old
    // one. So the flush is checked here, and a failure abandons the
    // temporary file, which the destructor then removes.
    if (Datei.write(Inhalt) != Inhalt.size() || !Datei.flush() ||
        Datei.error() != QFileDevice::NoError) {
        const QString Grund = Datei.errorString();
        Datei.cancelWriting();
        return Fehler(Pfad, Grund);
    }
    if (!Datei.commit())
        return Fehler(Pfad, Datei.errorString());
    return {};
}

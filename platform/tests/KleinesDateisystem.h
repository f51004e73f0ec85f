#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// A real, small file system for tests of failing writes: a tmpfs of 64 KiB
// mounted over a folder of the test, which the test can fill up or make
// read-only. Only root may mount; Fehler() then says why it could not.
class TKleinesDateisystem {
public:
    explicit TKleinesDateisystem(QString Ordner) : FOrdner(std::move(Ordner)) {
        FEingehaengt =
            Ausfuehren({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("size=64k"), QStringLiteral("tmpfs"), FOrdner});
    }
    ~TKleinesDateisystem() {
        if (FEingehaengt)
            QProcess::execute(QStringLiteral("umount"), {FOrdner});
    }
    TKleinesDateisystem(const TKleinesDateisystem&) = delete;
    TKleinesDateisystem& operator=(const TKleinesDateisystem&) = delete;

    bool Eingehaengt() const { return FEingehaengt; }
    // Why mounting failed, for the skip message.
    QString Fehler() const {
        return QStringLiteral("Kein tmpfs einhängbar (mount: %1); dieser Fall braucht root.")
            .arg(FFehler);
    }

    // Fills the rest of the space with the file Name.
    void Fuellen(const QString& Name = QStringLiteral("Füller")) const {
        QFile Fueller(FOrdner + QLatin1Char('/') + Name);
        if (!Fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray Block(4096, 'f');
        while (Fueller.write(Block) == Block.size()) {
        }
    }

    bool NurLesbar() {
        return Ausfuehren({QStringLiteral("-o"), QStringLiteral("remount,ro"), FOrdner});
    }

private:
    bool Ausfuehren(const QStringList& Argumente) {
        QProcess Mount;
        Mount.start(QStringLiteral("mount"), Argumente);
        if (!Mount.waitForFinished(30000)) {
            FFehler = Mount.errorString();
            return false;
        }
        FFehler = QString::fromLocal8Bit(Mount.readAllStandardError()).trimmed();
        return Mount.exitStatus() == QProcess::NormalExit && Mount.exitCode() == 0;
    }

    QString FOrdner;
    QString FFehler;
    bool FEingehaengt = false;
};

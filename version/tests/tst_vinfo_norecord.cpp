#include "version/vinfo.h"

// vinfo.h names the module handle without the Windows headers: their macros
// must not reach the files that read the version.
#if defined(WINAPI) || defined(MAKEINTRESOURCEW)
#error "vinfo.h bringt <windows.h> mit"
#endif

#include "rtl/Errors.h"

#include <QtTest>

// This executable is linked without oee_version_record, like a program built
// without its version resource.
class TstVInfoNoRecord : public QObject {
    Q_OBJECT
private slots:
    void constructorReportsMissingResource();
    void initialisationFailsAndLeavesNoObject();
};

void TstVInfoNoRecord::constructorReportsMissingResource() {
    try {
        TVersionInfo Info;
        QFAIL("version record found in an executable built without one");
    } catch (const EResNotFound& E) {
        QVERIFY2(QString::fromUtf8(E.what()).contains("Versionsinformation"), E.what());
    }
}

void TstVInfoNoRecord::initialisationFailsAndLeavesNoObject() {
    QVERIFY_THROWS_EXCEPTION(EResNotFound, VInfoInitialisieren());
    QVERIFY(!VersionInfo);
}

QTEST_GUILESS_MAIN(TstVInfoNoRecord)
#include "tst_vinfo_norecord.moc"

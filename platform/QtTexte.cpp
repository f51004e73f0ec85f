/*
 * Loads Qt's German base translation from the first of two places that has it and installs it on
 * the running application.
 */
#include "platform/QtTexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

bool QtTexteAufDeutsch() {
    auto* App = QCoreApplication::instance();
    if (!App)
        return false;
    // Parented to the application so that, once installed, it lives as long as the application;
    // deleted when neither place has the file.
    auto* Uebersetzer = new QTranslator(App);
    const QStringList Orte{QStringLiteral(":/uebersetzungen"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& Ort : Orte)
        if (Uebersetzer->load(QStringLiteral("qtbase_de"), Ort)) {
            QCoreApplication::installTranslator(Uebersetzer);
            return true;
        }
    delete Uebersetzer;
    return false;
}

#pragma once

#include "app/Hauptfenster.h"
#include "calc/OEEUnit.h"
#include "platform/Application.h"
#include "platform/LabeledEdit.h"
#include "platform/MessageBox.h"
#include "version/vinfo.h"
#include "window/FormUnit.h"

#include <QDateTimeEdit>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

// The real main window with German settings and fresh globals for every
// test function; message boxes are collected instead of shown.
class TFormFixture {
public:
    [[nodiscard]] bool Starten() {
        OEEUnitFinalisieren();
        OEEUnitInitialisieren();
        VInfoInitialisieren();
        Meldungen.clear();
        SetShowMessageHook([this](const QString& Text) {
            Meldungen << Text;
            if (BeiMeldung)
                BeiMeldung(Text);
        });
        Fenster = HauptfensterBauen().Fenster;
        Fenster->show();
        Fenster->activateWindow();
        return QTest::qWaitForWindowActive(Fenster.get());
    }

    void Beenden() {
        Fenster.reset();
        SetShowMessageHook({});
        BeiMeldung = nullptr;
        VInfoFinalisieren();
        OEEUnitFinalisieren();
    }

    template <typename T = TLabeledEdit> T* Feld(const QString& Name) const {
        auto* Gefunden = Fenster->findChild<T*>(Name);
        if (!Gefunden)
            qFatal("Kein Steuerelement %s", qPrintable(Name));
        return Gefunden;
    }

    // The client area below the menu bar, which holds the controls.
    QWidget* Inhalt() const { return Feld<QWidget>(QStringLiteral("Inhalt")); }

    QPushButton* Knopf() const { return Feld<QPushButton>(QStringLiteral("BerechneBtn")); }

    // The user clicks into the field, replaces its text by typing and
    // leaves it with Tab. False when the field did not take the keys.
    [[nodiscard]] bool Eingeben(const QString& Name, const QString& Text) const {
        TLabeledEdit* Edit = Feld(Name);
        QTest::mouseClick(Edit, Qt::LeftButton);
        if (!Edit->hasFocus())
            return false;
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Edit, Qt::Key_Backspace);
        QTest::keyClicks(Edit, Text);
        if (Edit->text() != Text)
            return false;
        QTest::keyClick(Edit, Qt::Key_Tab);
        return !Edit->hasFocus();
    }

    void Berechnen() const { QTest::mouseClick(Knopf(), Qt::LeftButton); }

    // The texts of all 35 fields, by name.
    QMap<QString, QString> Texte() const {
        QMap<QString, QString> Ergebnis;
        for (const auto* Edit : Fenster->findChildren<TLabeledEdit*>())
            Ergebnis.insert(Edit->objectName(), Edit->text());
        for (const auto* Edit : Fenster->findChildren<QDateTimeEdit*>())
            Ergebnis.insert(Edit->objectName(), Edit->dateTime().toString(Qt::ISODateWithMs));
        return Ergebnis;
    }

    std::unique_ptr<TForm1> Fenster;
    QStringList Meldungen;
    std::function<void(const QString&)> BeiMeldung;
};

// The test's QApplication is the program's application object, so that its
// event guard is the one the window runs behind.
#define OEE_FORM_TEST_MAIN(Klasse)                                                                 \
    int main(int argc, char** argv) {                                                              \
        TApplication Anwendung(argc, argv);                                                        \
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));                           \
        Klasse Test;                                                                               \
        return QTest::qExec(&Test, argc, argv);                                                    \
    }

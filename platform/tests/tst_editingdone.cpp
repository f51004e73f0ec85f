/*
 * Tests when a labelled edit reports that the user entered it (Entered) and finished it
 * (EditingDone). Each data row is a script of focus changes, Return presses and text changes,
 * played straight onto a fresh TLabeledEdit. The signals it emits, written as E and D, are
 * compared with the expected sequence. A second test pins down which focus reasons
 * TEditingDone::Voruebergehend treats as transient: focus that leaves and comes back without
 * ending the session.
 */
#include "platform/EditingDone.h"
#include "platform/LabeledEdit.h"

#include <QtTest>

// When a field counts as entered (E) and as finished (D), for sequences of
// focus changes, Return presses and text changes.
class TstEditingDone : public QObject {
    Q_OBJECT
private slots:
    void folgen_data() {
        // Steps are separated by spaces: "in:" or "out:" with a reason name, "return", or "text:"
        // with a new text.
        QTest::addColumn<QString>("Ablauf");
        QTest::addColumn<QString>("Erwartet");

        QTest::newRow("Tab hinein, Tab hinaus") << "in:tab out:tab"
                                                << "E D";
        QTest::newRow("Klick hinein, Klick hinaus") << "in:mouse out:mouse"
                                                    << "E D";
        // Focus that arrives because the window became active still opens a session when none is
        // open.
        QTest::newRow("erster Fokus beim Zeigen des Fensters") << "in:window out:tab"
                                                               << "E D";
        QTest::newRow("Return, dann verlassen") << "in:tab return out:tab"
                                                << "E D";
        // Return finishes the field once. Changing the text afterwards makes leaving finish it a
        // second time.
        QTest::newRow("Return, geaendert, verlassen") << "in:tab return text:7 out:tab"
                                                      << "E D D";
        // Each Return emits D. Leaving afterwards adds none, because the text has not changed
        // since.
        QTest::newRow("zweimal Return") << "in:tab return return out:tab"
                                        << "E D D";
        // Losing and regaining focus through window activation is transient: it neither finishes
        // nor re-enters the field.
        QTest::newRow("Fenster verliert den Fokus") << "in:tab out:window in:window out:tab"
                                                    << "E D";
        // Popup and menu bar focus losses are transient too. The final mouse exit is a real one
        // and finishes the field.
        QTest::newRow("Pop-up offen") << "in:tab out:popup in:popup out:mouse"
                                      << "E D";
        QTest::newRow("Menue offen") << "in:tab out:menu in:menu out:tab"
                                     << "E D";
        QTest::newRow("Return, Fenster weg, zurueck, verlassen")
            << "in:tab return out:window in:window out:tab"
            << "E D";
        // After a real exit, coming back by Tab opens a new session with its own E.
        QTest::newRow("neue Sitzung nach Verlassen") << "in:tab return out:tab in:tab out:tab"
                                                     << "E D E D";
        // Leaving a field that was never entered emits nothing.
        QTest::newRow("Hinausgehen ohne Fokus") << "out:tab"
                                                << "";
        // The field was left while its window was inactive; entering it
        // again starts afresh.
        QTest::newRow("Tab hinein trotz offener Sitzung") << "in:tab out:window in:tab"
                                                          << "E E";
    }

    // Played on a real labelled edit: focus events with their reasons, the
    // Return key and text set from code; E and D are its Entered and
    // EditingDone signals.
    void folgen() {
        QFETCH(QString, Ablauf);
        QFETCH(QString, Erwartet);

        // The initial text is set before the connections are made, so it is never counted.
        TLabeledEdit Feld;
        Feld.setText("0");
        QStringList Ereignisse;
        connect(&Feld, &TLabeledEdit::Entered, &Feld, [&] { Ereignisse << "E"; });
        connect(&Feld, &TLabeledEdit::EditingDone, &Feld, [&] { Ereignisse << "D"; });
        // With SkipEmptyParts an empty script runs no steps. section(':', 1) keeps everything
        // after the first colon.
        for (const QString& Schritt : Ablauf.split(' ', Qt::SkipEmptyParts)) {
            const QString Art = Schritt.section(':', 0, 0);
            const QString Wert = Schritt.section(':', 1);
            if (Art == "in" || Art == "out") {
                // The event carries the reason that the field's logic inspects. It is delivered
                // directly to the field.
                QFocusEvent Fokus(Art == "in" ? QEvent::FocusIn : QEvent::FocusOut, Grund(Wert));
                QCoreApplication::sendEvent(&Feld, &Fokus);
            } else if (Art == "return") {
                QTest::keyClick(&Feld, Qt::Key_Return);
            } else if (Art == "text") {
                // A text set between Return and leaving counts as a change for the later finish.
                Feld.setText(Wert);
            } else {
                // An unknown step fails the row instead of being silently skipped.
                QFAIL(qPrintable("unbekannter Schritt " + Schritt));
            }
        }
        QCOMPARE(Ereignisse.join(' '), Erwartet);
    }

    // Only window activation, popup and menu bar are transient. Tab, backtab, mouse, shortcut and
    // other focus reasons are not.
    void voruebergehendeGruende_data() {
        QTest::addColumn<int>("Grund");
        QTest::addColumn<bool>("Voruebergehend");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << false;
        QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << false;
        QTest::newRow("Maus") << int(Qt::MouseFocusReason) << false;
        QTest::newRow("Tastenkuerzel") << int(Qt::ShortcutFocusReason) << false;
        QTest::newRow("anderer") << int(Qt::OtherFocusReason) << false;
        QTest::newRow("Fenster") << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("Pop-up") << int(Qt::PopupFocusReason) << true;
        QTest::newRow("Menueleiste") << int(Qt::MenuBarFocusReason) << true;
    }

    void voruebergehendeGruende() {
        QFETCH(int, Grund);
        QFETCH(bool, Voruebergehend);
        QCOMPARE(TEditingDone::Voruebergehend(static_cast<Qt::FocusReason>(Grund)), Voruebergehend);
    }

private:
    // Unknown names fall back to OtherFocusReason, which is not transient.
    static Qt::FocusReason Grund(const QString& Name) {
        if (Name == "tab")
            return Qt::TabFocusReason;
        if (Name == "mouse")
            return Qt::MouseFocusReason;
        if (Name == "window")
            return Qt::ActiveWindowFocusReason;
        if (Name == "popup")
            return Qt::PopupFocusReason;
        if (Name == "menu")
            return Qt::MenuBarFocusReason;
        return Qt::OtherFocusReason;
    }
};

QTEST_MAIN(TstEditingDone)
#include "tst_editingdone.moc"

#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

// Says at an entry field why its entry was refused: a small balloon below
// the field, as Windows edits show one, for a few seconds. It never takes
// the focus, so the user goes on where they were; screen readers get its
// text as an alert. One balloon per window: a new one replaces the last.
class TEingabeHinweis : public QLabel {
    Q_OBJECT

public:
    // How long the balloon stays, in milliseconds.
    static constexpr int Anzeigedauer = 5000;

    static void Zeigen(QWidget& Feld, const QString& Text);

    // The balloon of Fenster while one shows, else none.
    static TEingabeHinweis* Sichtbarer(const QWidget& Fenster);

    QWidget* Feld() const { return FFeld; }

private:
    explicit TEingabeHinweis(QWidget& Fenster);
    void Platzieren();

    QPointer<QWidget> FFeld;
    QTimer Ablauf;
};

/*
 * Builds the properties dialog from a TOeeEigenschaften: two single-line fields and a plain-text
 * remark, with their limits looked up in OeeFormat::EigenschaftFelder. BemerkungZaehlen runs once
 * at construction and again on every change to the remark, updating the counter label and enabling
 * "OK" only while the remark is within its limit. Werte reads the fields back, flattening line and
 * shift to one trimmed line.
 */
#include "window/EigenschaftenDialog.h"

#include "oeefile/OeeFormat.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Finds the field's entry by member pointer; a member not in the list gives 0.
int Hoechstens(QString TOeeEigenschaften::*Wert) {
    for (const OeeFormat::TEigenschaftFeld& Feld : OeeFormat::EigenschaftFelder)
        if (Feld.Wert == Wert)
            return Feld.Hoechstens;
    return 0;
}

// The file counts characters as code points.
qsizetype Zeichen(const QString& Text) {
    // toUcs4 gives one element per code point, so a character outside the Basic Multilingual Plane
    // counts once here, while QString::size counts it twice.
    return Text.toUcs4().size();
}

// The pair "\r\n" is replaced first so that it gives one space, not two; for example "A\r\nB\n"
// becomes "A B " and, trimmed, "A B".
QString EineZeile(QString Text) {
    Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    Text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    Text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return Text.trimmed();
}

} // namespace

TEigenschaftenDialog::TEigenschaftenDialog(const TOeeEigenschaften& Werte, QWidget* Eltern)
    : QDialog(Eltern), FLinie(new QLineEdit(Werte.Linie, this)),
      FSchicht(new QLineEdit(Werte.Schicht, this)), FBemerkung(new QPlainTextEdit(this)),
      FZaehler(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Eigenschaften"));
    // A field never cuts a value that the file already holds.
    FLinie->setMaxLength(
        std::max<int>(Hoechstens(&TOeeEigenschaften::Linie), static_cast<int>(Werte.Linie.size())));
    FSchicht->setMaxLength(std::max<int>(Hoechstens(&TOeeEigenschaften::Schicht),
                                         static_cast<int>(Werte.Schicht.size())));
    FBemerkung->setPlainText(Werte.Bemerkung);
    // Tab moves the focus on instead of typing a tab into the remark.
    FBemerkung->setTabChangesFocus(true);

    auto* Formular = new QFormLayout;
    Formular->addRow(QStringLiteral("&Linie:"), FLinie);
    Formular->addRow(QStringLiteral("&Schicht:"), FSchicht);
    Formular->addRow(QStringLiteral("&Bemerkung:"), FBemerkung);
    Formular->addRow(QString(), FZaehler);
    auto* Knoepfe = new QDialogButtonBox(this);
    FOk = Knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    Knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    FOk->setDefault(true);
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Aufbau = new QVBoxLayout(this);
    Aufbau->addLayout(Formular);
    Aufbau->addWidget(Knoepfe);

    connect(FBemerkung, &QPlainTextEdit::textChanged, this,
            &TEigenschaftenDialog::BemerkungZaehlen);
    // Fills the counter and sets "OK" before the dialog first shows.
    BemerkungZaehlen();
}

TOeeEigenschaften TEigenschaftenDialog::Werte() const {
    // The remark keeps its line breaks and spaces.
    return {EineZeile(FLinie->text()), EineZeile(FSchicht->text()), FBemerkung->toPlainText()};
}

void TEigenschaftenDialog::BemerkungZaehlen() {
    const qsizetype Anzahl = Zeichen(FBemerkung->toPlainText());
    const int Grenze = Hoechstens(&TOeeEigenschaften::Bemerkung);
    const bool ZuLang = Anzahl > Grenze;
    FZaehler->setText(
        QStringLiteral("%1 von %2 Zeichen%3")
            .arg(Anzahl)
            .arg(Grenze)
            .arg(ZuLang ? QStringLiteral(" – die Bemerkung ist zu lang") : QString()));
    // A remark over the limit stays as typed; only "OK" is blocked, while "Abbrechen" still works.
    FOk->setEnabled(!ZuLang);
}

#include "window/FormUnit.h"

#include "chart/OEEPanelUnit.h"
#include "platform/Application.h"
#include "platform/LabeledEdit.h"
#include "platform/MessageBox.h"
#include "platform/StatischerText.h"
#include "report/ErgebnisBericht.h"
#include "report/FeldFiguren.h"
#include "report/Kaskade.h"
#include "report/Vergleich.h"
#include "ui_FormUnit.h"
#include "window/FormTeile.h"

#include <QAccessible>
#include <QDateTime>
#include <QLabel>

#include <algorithm>
#include <utility>

// The window's baseline: the factors' changes under them, the lines at the
// end of the hints, the chart's marks, and the report's columns.

// Under the factor's field, in the strip the box has free below the fields,
// right-aligned with the field's figure; hidden while there is no baseline.
void TForm1::AenderungsFelderAnlegen() {
    const std::array<TLabeledEdit*, 4> Faktoren = {Form->VerFaktorEdit, Form->LeistFaktorEdit,
                                                   Form->QualiFaktorEdit, Form->OEEEdit};
    QWidget* Box = Form->KennziffernBoxClient;
    for (size_t I = 0; I < Faktoren.size(); ++I) {
        auto* Aenderung = new TStatischerText(Box);
        Aenderung->setObjectName(
            Faktoren[I]->objectName().replace(QStringLiteral("Edit"), QStringLiteral("Aenderung")));
        Aenderung->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        Aenderung->setAccessibleDescription(QStringLiteral("Änderung gegenüber dem Vergleich"));
        // The field's hint stays reachable where the label reaches behind it.
        Aenderung->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Placed when a baseline is set, once the box has its final size;
        // until then a hidden sliver within its field.
        const QRect Feld = Faktoren[I]->geometry();
        Aenderung->setGeometry(Feld.x(), Feld.bottom(), Feld.width(), 1);
        Aenderung->hide();
        FAenderungen[I] = Aenderung;
    }
}

void TForm1::VergleichMerken() {
    // Figures after a failed check are partly the previous run's.
    if (FAngezeigtCode > 0) {
        ShowMessage(QStringLiteral("Die gezeigte Auswertung taugt nicht als Vergleich:\n%1")
                        .arg(QString::fromStdString(TOEE::FehlerText(FAngezeigtCode))));
        return;
    }
    VergleichSetzen(std::make_unique<TVergleich>(TVergleich::Gemerkt(
        FAngezeigt ? *FAngezeigt : Berechnung(), QDateTime::currentDateTime())));
}

void TForm1::VergleichAusDatei(const QString& Pfad) {
    auto Neu = std::make_unique<TVergleich>();
    if (const QString Fehler = TVergleich::AusDatei(Pfad, *Neu); !Fehler.isEmpty()) {
        ShowMessage(Fehler);
        return;
    }
    VergleichSetzen(std::move(Neu));
}

void TForm1::VergleichAufheben() {
    VergleichSetzen(nullptr);
}

void TForm1::VergleichSetzen(std::unique_ptr<TVergleich> Neu) {
    FVergleich = std::move(Neu);
    TOEEPanel& Panel = *Form->OEEPanel1;
    if (FVergleich) {
        Panel.SetVergleich(KaskadeAus(FVergleich->Figuren));
        Panel.SetVergleichZeile(QStringLiteral("Vergleich: ") + FVergleich->Herkunft);
        const size_t Erster = Felder.size() - FAenderungen.size();
        for (size_t I = 0; I < FAenderungen.size(); ++I) {
            FAenderungen[I]->clear();
            AenderungPlatzieren(*FAenderungen[I], *FFelder[Erster + I]);
        }
    } else {
        Panel.VergleichAufheben();
        Panel.SetVergleichZeile(QString());
    }
    VergleichZeigen();
    emit VergleichGeaendert();
}

// The strip under the field is lower than a line of the window's font: the
// label takes the largest font, a point below the window's at most, whose
// ink fits between the field and the box's bottom, and lets its line's
// empty top reach up behind the field. A wider text grows to the left.
void TForm1::AenderungPlatzieren(QLabel& Aenderung, const QWidget& Feld) const {
    const int Oben = Feld.geometry().bottom() + 1;
    const int Unten = Aenderung.parentWidget()->height();
    const QString Probe = QStringLiteral("±-+0123456789,% Pp");
    QFont Schrift = font();
    for (qreal Punkte = font().pointSizeF() - 1; Punkte > 5; Punkte -= 0.5) {
        Schrift.setPointSizeF(Punkte);
        const QFontMetrics Masse(Schrift);
        if (Masse.tightBoundingRect(Probe).height() + 1 <= Unten - Oben && Masse.height() <= Unten)
            break;
    }
    Aenderung.setFont(Schrift);
    const int Hoehe = QFontMetrics(Schrift).height();
    Aenderung.setGeometry(Feld.x(), Unten - Hoehe, Feld.width(), Hoehe);
}

void TForm1::HinweiseAktualisieren() {
    FHinweiseVeraltet = false;
    if (!FVergleich)
        return;
    const TOEE& Neu = Berechnung();
    const TOEE& Alt = FVergleich->Figuren;
    for (size_t I = 0; I < FFelder.size(); ++I) {
        QString Zeile = FeldVergleichHinweis(Felder[I], Neu, Alt);
        if (Zeile == FVergleichZeilen[I])
            continue;
        FFelder[I]->setToolTip(Hinweis(I) + QStringLiteral("\r\n") + Zeile);
        FVergleichZeilen[I] = std::move(Zeile);
    }
}

bool TForm1::eventFilter(QObject* Ziel, QEvent* Ereignis) {
    if (Ereignis->type() == QEvent::ToolTip && FHinweiseVeraltet)
        Geschuetzt([this] { HinweiseAktualisieren(); });
    return QWidget::eventFilter(Ziel, Ereignis);
}

void TForm1::accessibilityActiveChanged(bool Aktiv) {
    if (Aktiv && FHinweiseVeraltet)
        Geschuetzt([this] { HinweiseAktualisieren(); });
}

void TForm1::VergleichZeigen() {
    if (!FVergleich) {
        if (!FHinweiseMitVergleich)
            return;
        for (size_t I = 0; I < FFelder.size(); ++I)
            FFelder[I]->setToolTip(Hinweis(I));
        for (QLabel* Aenderung : FAenderungen)
            Aenderung->hide();
        FVergleichZeilen.fill(QString());
        FHinweiseMitVergleich = false;
        FHinweiseVeraltet = false;
        return;
    }
    const TOEE& Neu = Berechnung();
    const TOEE& Alt = FVergleich->Figuren;
    // The hints are read when one shows or a screen reader asks: written
    // then, not at every click.
    FHinweiseMitVergleich = true;
    FHinweiseVeraltet = true;
    if (QAccessible::isActive())
        HinweiseAktualisieren();

    // The factors are the last four fields.
    const size_t Erster = Felder.size() - FAenderungen.size();
    for (size_t I = 0; I < FAenderungen.size(); ++I) {
        QLabel* Aenderung = FAenderungen[I];
        const TLabeledEdit* Feld = FFelder[Erster + I];
        const QString Text = FeldAenderung(Felder[Erster + I], Neu, Alt);
        // Most clicks change a few figures only: what stays is left alone.
        if (Aenderung->text() != Text) {
            QColor Farbe = palette().color(QPalette::WindowText);
            if (Text.startsWith(QLatin1Char('+')))
                Farbe = QColor(0, 128, 0);
            else if (Text.startsWith(QLatin1Char('-')))
                Farbe = QColor(192, 0, 0);
            if (Aenderung->palette().color(QPalette::WindowText) != Farbe) {
                QPalette Farben = Aenderung->palette();
                Farben.setColor(QPalette::WindowText, Farbe);
                Aenderung->setPalette(Farben);
            }
            Aenderung->setText(Text);
            Aenderung->setAccessibleName(Feld->LabelCaption() + QLatin1Char(' ') + Text);
            const int Breite =
                std::max(Feld->width(), Aenderung->fontMetrics().horizontalAdvance(Text));
            if (Breite != Aenderung->width())
                Aenderung->setGeometry(Feld->geometry().right() + 1 - Breite, Aenderung->y(),
                                       Breite, Aenderung->height());
        }
        if (Aenderung->isHidden())
            Aenderung->show();
    }
}

TErgebnisBericht TForm1::Bericht(const QString& Version) const {
    TErgebnisBericht Ergebnis;
    Ergebnis.Titel = QStringLiteral("OEE-Rechner ") + Version;
    // "13.12.2026 15:07": date and time as their fields show them.
    const QChar Leer = QLatin1Char(' ');
    Ergebnis.Von = Form->VonDateEdit->text() + Leer + Form->VonTimeEdit->text();
    Ergebnis.Bis = Form->BisDateEdit->text() + Leer + Form->BisTimeEdit->text();
    Ergebnis.ZeitpunktFormat =
        Form->VonDateEdit->displayFormat() + Leer + Form->VonTimeEdit->displayFormat();
    // Every figure in the order of the table of fields, as the field shows it.
    for (size_t I = 0; I < Felder.size(); ++I)
        Ergebnis.ZeileAnfuegen(Felder[I], FFelder[I]->text());
    if (FVergleich)
        Ergebnis.VergleichEintragen(Berechnung(), FVergleich->Figuren, FVergleich->Herkunft);
    return Ergebnis;
}

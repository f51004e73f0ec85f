/*
 * Checks the window built from its form resource against fixed tables rather than against its own
 * behaviour. FeldAufbau gives each labelled edit's group box, top-left point, enabled state,
 * caption and tab rank within its box. Hinweise gives every hint text line by line. The data slots
 * turn these tables into QTest rows, and TabFolge derives the expected focus order from the boxes
 * and the Tab ranks. Each slot runs on a freshly started window that init opens and cleanup
 * closes.
 */
#include "app/tests/FormFixture.h"
#include "chart/OEEPanelUnit.h"
#include "platform/DateEdit.h"
#include "platform/TimeEdit.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionGroupBox>
#include <QToolTip>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// One row of FeldAufbau. X and Y are the edit's top-left corner in the box's client widget, whose
// object name is Box plus "Client". felder compares that corner against a fixed 50x23 rectangle.
struct TFeldAufbau {
    const char* Name;
    const char* Box;
    int X;
    int Y;
    bool Aktiv;
    const char* Beschriftung;
    // Rank within the own box only: the ranks restart at 0 in every box and are unique there. The
    // order can differ from the layout; in TakteBox, SollTaktEdit at x 120 has rank 3, after
    // DurchTaktEdit at x 320.
    int Tab;
};

// Every labelled edit: its group box, position in the box's client area,
// enabled state, caption and tab order within the box.
const TFeldAufbau FeldAufbau[] = {
    {"KalZtEdit", "ZeitenBox", 120, 8, false, "Kalenderzeit:", 0},
    {"AuftragZtEdit", "ZeitenBox", 120, 48, true, "Auftragszeiten:", 1},
    {"BetrZtEdit", "ZeitenBox", 120, 88, false, "Betriebszeiten:", 2},
    {"StoerZtEdit", "ZeitenBox", 120, 128, true, "Störungszeiten:", 3},
    {"GeschVerlZtEdit", "ZeitenBox", 120, 168, false, "Geschw.verl.zeiten:", 4},
    {"LeistVerlZtEdit", "ZeitenBox", 120, 208, false, "Leistungsverluste:", 5},
    {"AusVerlZtEdit", "ZeitenBox", 120, 248, false, "Auschusszeiten:", 6},
    {"NiProdZtEdit", "ZeitenBox", 320, 8, false, "Zeiten Nichtprod.:", 7},
    {"UnterbZtEdit", "ZeitenBox", 320, 48, true, "Unterbrechungszeiten:", 8},
    {"RueZtEdit", "ZeitenBox", 320, 88, true, "Rüstzeiten:", 9},
    {"ProdZtEdit", "ZeitenBox", 320, 128, false, "Produktionszeiten:", 10},
    {"StockVerlZtEdit", "ZeitenBox", 320, 168, false, "Stockungsverl.zeiten:", 11},
    {"NutzZtEdit", "ZeitenBox", 320, 208, false, "Netto-Nutzungszeiten:", 12},
    {"GutMngZtEdit", "ZeitenBox", 320, 248, false, "Gutstückzeiten:", 13},
    {"GezMngEdit", "MengenBox", 152, 8, true, "gezählte Menge:", 0},
    {"AusVorSensoEdit", "MengenBox", 152, 48, true, "Ausschuss vor Sensor:", 1},
    {"AusNachSensorEdit", "MengenBox", 152, 88, true, "Ausschuss nach Sensor:", 2},
    {"AusGesMngEdit", "MengenBox", 152, 128, false, "Ausschussmenge:", 3},
    {"GesamtMngEdit", "MengenBox", 152, 168, false, "Gesamtmenge:", 4},
    {"GutMngEdit", "MengenBox", 152, 208, false, "Gutstückmenge:", 5},
    {"LieferMngEdit", "MengenBox", 152, 248, true, "Liefermenge:", 6},
    {"MaschTaktEdit", "TakteBox", 320, 8, true, "Maschinentakt:", 0},
    {"StandTaktEdit", "TakteBox", 544, 8, true, "Standardtakt:", 1},
    {"DurchTaktEdit", "TakteBox", 320, 48, false, "Durchschnittstakt:", 2},
    {"SollTaktEdit", "TakteBox", 120, 8, true, "Solltakt:", 3},
    {"EffektivTaktEdit", "TakteBox", 120, 48, false, "Effektivtakt:", 4},
    {"MaximalTaktEdit", "TakteBox", 544, 48, true, "Maximaltakt:", 5},
    {"LeistFaktorEdit", "KennziffernBox", 152, 8, false, "LF:", 0},
    {"VerFaktorEdit", "KennziffernBox", 40, 8, false, "VF:", 1},
    {"QualiFaktorEdit", "KennziffernBox", 256, 8, false, "QF:", 2},
    {"OEEEdit", "KennziffernBox", 504, 8, false, "OEE:", 3},
};

// Name is a control's object name. Zeilen() joins the listed lines into the exact expected
// tooltip, so trailing and doubled spaces inside a line are part of what is compared.
struct THinweis {
    const char* Name;
    std::initializer_list<const char*> Zeilen;
};

// Every hint text of the window, line by line; lines break with CR LF.
const THinweis Hinweise[] = {
    {"ZeitraumBox",
     {"Betrachtungszeitraum", "beschreibt den Beginn und das Ende ", "der OEE-Betrachtung"}},
    {"KalZtEdit", {"Ist die gesamte im Betrachtungszeitraum zur ", "Verfügung stehende Zeit. "}},
    {"AuftragZtEdit",
     {"ist die Zeit, die Anlage für einen Auftrag ", "genutzt wird und dafür reserviert ist. ",
      "Sie beginnt mit der Übergabe der Fertigungspapiere ",
      "an das Personal und endet, mit dem technischen ",
      "Abschluss des Auftrages. Zur Auftragszeit gehören ",
      "also alle Zeiten, die in der Produktion für ", "den Auftrag verwendet werden ",
      "(Bereitstellen der Komponenten, Rüsten der ", "Anlage, Produzieren, alle Stillstände ",
      "(geplante Unterbrechungen und Störungen, ", "Beräumen der Anlage von Fertigprodukten, ",
      "Restkomponenten usw.).)"}},
    {"BetrZtEdit",
     {"Ist der Anteil der Auftragszeit, in der die Anlage ",
      "genutzt wird, also ohne geplante Unterbrechungen"}},
    {"StoerZtEdit",
     {"Ist ein Stillstand eines Auftrags wegen unvorhersehbarer ",
      "Ereignisse. Das kann eine Maschinenstörung, ", "fehlende Materialversorgung usw. sein. ",
      "Es gibt eine Mindestlänge für eine Störzeit, die in ",
      "der Konfiguration festgelegt wird. Kürzere Zeiten ",
      "zählen als Produktionsstockung während der ", "Produktionszeit."}},
    {"GeschVerlZtEdit",
     {"ist die Zeit, die verloren geht, weil die Maschinen ",
      "vor dem Messpunkt langsamer laufen, als theoretisch ", "maximal möglich wäre."}},
    {"LeistVerlZtEdit",
     {"Ist die Zeit, die verloren geht, weil die Anlage zu ",
      "langsam läuft oder kurzzeitig stehen bleibt"}},
    {"AusVerlZtEdit",
     {"Qualitätsverlust = Ist die Zeit, die benötigt wurde ", "um den Ausschuss zu produzieren"}},
    {"NiProdZtEdit",
     {"Ist die Zeit zu der kein Auftrag läuft, dazu zählen ",
      "mangelnde Nachfrage (keine Aufträge vorhanden), ",
      "Vorbeugende Wartung oder Instandhaltung,"}},
    {"UnterbZtEdit",
     {"Ist eine geplante Stillstandzeit, z.B. für Pausen, ", "Feierabend oder andere geplante und ",
      "unausweichliche Ereignisse."}},
    {"RueZtEdit",
     {"Sind die Zeiten, die vor der Produktion (Aufrüsten) ",
      "und nach der Produktion (Abrüsten) aufgewendet ",
      "werden, um notwendige begleitende Tätigkeiten ",
      "auszuführen. Dazu zählen z.B. das Einrichten der ",
      "Maschinen, das Bereitstellen von Material und ",
      "Personal für die unmittelbare Produktion, aber ",
      "auch das anschließende Beräumen und Reinigen ", "der Anlage."}},
    {"ProdZtEdit", {"Ist die Nettolaufzeit der Anlage in der produziert wird."}},
    {"StockVerlZtEdit",
     {"Ist die Zeit, die verloren geht, weil die Produktion ",
      "kurzzeitig ins Stocken gerät. unter Umständen ",
      "laufen Puffer voll, die dann wieder geleert werden. ",
      "Ist der Betrachtungszeitraum kleiner als die ",
      "Auftragslänge, kann das dazu führen, dass es in ",
      "diesem Fall zu einem Zeitgewinn, also einen ", "negativen Verlust kommt. Das heißt, die ",
      "Gesamtanlage blieb nicht stehen."}},
    {"NutzZtEdit", {"Nutzleistung: Ist die Produktionszeit ohne die ", "Leistungsverluste, "}},
    {"GutMngZtEdit",
     {"Gutmengenzeit = Ist die Zeit, die man für die ",
      "Gutmenge benötigt hätte, wenn die Produktion ", "ohne Verlustzeiten gelaufen wäre."}},
    {"GezMngEdit", {"Produktionsmenge = ist die gezählte Menge in Stück"}},
    {"AusVorSensoEdit",
     {"Ausschuss vor dem Sensor = Ausschussmenge, ", "die schon vor dem Sensor entnommen wurde ",
      "und darum auch nicht gezählt ist."}},
    {"AusNachSensorEdit",
     {"Ausschuss nach dem Sensor = Ausschuss, der ", "nach dem Sensor entnommen wurde."}},
    {"AusGesMngEdit",
     {"Ausschussmenge = Ist die Menge in Stück, die ",
      "nicht verwendbar ist und aus dem Produktionsprozess ", "entnommen wurde."}},
    {"GesamtMngEdit",
     {"Gesamtmenge = Ist die gesamte produzierte Menge, ",
      "d.h. gezählte Menge und der  Ausschuss vor ", "dem Sensor"}},
    {"GutMngEdit",
     {"Gutmenge = Ist die Gesamtmenge ohne den ", "Ausschuss, bzw. die gezählte Produktionsmenge ",
      "ohne den Ausschuss nach dem Sensor."}},
    {"LieferMngEdit",
     {"gelieferte Menge = Ist die Menge, die auf Paletten ",
      "ins Lager ging und als Palettenmeldung an das ", "ERP-System zurückgemeldet wurde."}},
    {"SollTaktEdit",
     {"Solltakt = Ist die geplante Menge je Zeiteinheit ",
      "und Taktvorgabe für ein Produkt. Wird verwendet ",
      "für Kalkulationszwecke und zur Berechnung der ", "voraussichtlichen Auftragsdauer."}},
    {"EffektivTaktEdit",
     {"Effektivtakt / Isttakt = ergibt sich aus der tatsächlichen ",
      "Geschwindigkeit inklusive der Störzeiten.",
      "Produktionsmenge / (Produktionszeit+Störzeit)"}},
    {"MaschTaktEdit",
     {"Maschinentakt = Eingestellter Takt der Linie an der ",
      "kritischen Maschine, entspricht der Bandgeschwindigkeit ", "und den Produktabständen, ",
      "Beispiel: bei v= 10 cm/sek und a=20 cm ", "ist die Taktrate=v/a=10/20=0,5*1/sek=30*1/min ",
      "--> 30 Stück/Minute"}},
    {"DurchTaktEdit",
     {"Durchschnittstakt = Ist die erreichte Menge je Zeiteinheit. ",
      "Errechnet sich aus: ", "Produktionsmenge / Produktionszeit"}},
    {"StandTaktEdit",
     {"Standardtakt = Sollwert Ist der maximal mögliche Takt an ",
      "der Messstelle. Da das Band an der Messstelle ",
      "u.U. schneller läuft als an der kritischen Maschine,",
      " ist dann dort der Takt höher, wenn nach ", "Produktions-Stockungen die Puffer geleert ",
      "werden. Dieser Takt kann nie überschritten ",
      "werden, entspricht 100% OEE Leistungsfaktor v (Geschwindigkeitsfaktor)"}},
    {"MaximalTaktEdit", {"Ist der am Messpunkt tatsächlich erreichte ", "maximale Takt."}},
    {"VerFaktorEdit", {"Verfügbarkeitsfaktor"}},
    {"LeistFaktorEdit", {"Leistungsfaktor"}},
    {"QualiFaktorEdit", {"Qualitätsfaktor"}},
    {"OEEEdit", {"Gesamtanlageneffektivität"}},
};

// Each part is decoded as UTF-8 so umlauts compare correctly. The parts are joined with CR LF and
// nothing follows the last one. For example, {"a", "b"} gives "a\r\nb", and a single part comes
// back unchanged.
QString Zeilen(std::initializer_list<const char*> Teile) {
    QStringList Liste;
    for (const char* Teil : Teile)
        Liste << QString::fromUtf8(Teil);
    return Liste.join(QStringLiteral("\r\n"));
}

// Controls in tab order: the boxes and the panel by their own order, the
// controls of each by theirs.
QStringList TabFolge() {
    // The four period controls have no row in FeldAufbau, so they are put first by hand.
    QStringList Folge{"VonDateEdit", "VonTimeEdit", "BisDateEdit", "BisTimeEdit"};
    // The boxes are taken in this fixed order, and each contributes its own fields as a block.
    for (const char* Box : {"ZeitenBox", "MengenBox", "TakteBox", "KennziffernBox"}) {
        std::vector<std::pair<int, QString>> Felder;
        for (const TFeldAufbau& Feld : FeldAufbau)
            if (QLatin1String(Feld.Box) == QLatin1String(Box))
                Felder.emplace_back(Feld.Tab, Feld.Name);
        // The pairs sort by Tab first. Because ranks are unique per box, the name never decides.
        // TakteBox yields MaschTaktEdit, StandTaktEdit, DurchTaktEdit, SollTaktEdit,
        // EffektivTaktEdit, MaximalTaktEdit.
        std::sort(Felder.begin(), Felder.end());
        for (const auto& Feld : Felder)
            Folge << Feld.second;
    }
    // The button comes last, after the result fields of KennziffernBox.
    Folge << "BerechneBtn";
    return Folge;
}

} // namespace

// The window as built from its form resource: every control's name, kind,
// caption, place, size, enabled state, tab order, hint and font.
class TstFormAufbau : public QObject, private TFormFixture {
    Q_OBJECT
private slots:
    // A false return from Starten fails the slot at once. cleanup still runs afterwards, so the
    // next slot again begins with a new window.
    void init() { QVERIFY(Starten()); }
    void cleanup() { Beenden(); }

    // The client area keeps its designed size below the menu bar, which
    // makes the window taller.
    void fenster() {
        auto* Leiste = Fenster->findChild<QMenuBar*>();
        QVERIFY(Leiste);
        QVERIFY(Leiste->height() > 0);
        // The bar spans the full width of 1289 at the top. The client area starts at the bar's
        // height and keeps its designed height of 588.
        QCOMPARE(Leiste->geometry(), QRect(0, 0, 1289, Leiste->height()));
        QCOMPARE(Inhalt()->geometry(), QRect(0, Leiste->height(), 1289, 588));
        // The minimum, maximum and current size are all equal, so the window cannot be resized.
        // With a bar 21 pixels high, for example, all three are 1289x609.
        const QSize Groesse(1289, 588 + Leiste->height());
        QCOMPARE(Fenster->size(), Groesse);
        QCOMPARE(Fenster->minimumSize(), Groesse);
        QCOMPARE(Fenster->maximumSize(), Groesse);
        QVERIFY(Fenster->isWindow());
        const Qt::WindowFlags Flags = Fenster->windowFlags();
        // Close and minimise are offered, maximise is not.
        QVERIFY(Flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(Flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(Flags & Qt::WindowMinimizeButtonHint);
        // Centred on the screen with its frame (once a window manager has
        // given it), up to the few pixels by which the platform may shift a
        // window.
        const auto Abstand = [this] {
            // The offset is recomputed on every call because QTRY_VERIFY2 polls until the
            // condition holds or times out. The frame geometry may only settle after the window is
            // shown and decorated.
            return Fenster->frameGeometry().center() -
                   Fenster->screen()->availableGeometry().center();
        };
        QTRY_VERIFY2(qAbs(Abstand().x()) <= 4 && qAbs(Abstand().y()) <= 4,
                     qPrintable(QString("%1, %2").arg(Abstand().x()).arg(Abstand().y())));
    }

    // On a screen the window fits, its controls sit on the window itself:
    // nothing scrolls.
    void passtOhneRollen() {
        // No scroll area exists anywhere in the window. Three representative containers are
        // checked to hang directly on the client widget.
        QVERIFY(!Fenster->findChild<QScrollArea*>());
        for (const char* Box : {"ZeitraumBox", "KennziffernBox", "OEEPanel1"})
            QCOMPARE(Feld<QWidget>(Box)->parentWidget(), Inhalt());
    }

    void zugaenglicheNamen_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Zugaenglich");
        QTest::newRow("VonDateEdit") << "VonDateEdit"
                                     << "von: Datum";
        QTest::newRow("VonTimeEdit") << "VonTimeEdit"
                                     << "von: Uhrzeit";
        QTest::newRow("BisDateEdit") << "BisDateEdit"
                                     << "bis: Datum";
        QTest::newRow("BisTimeEdit") << "BisTimeEdit"
                                     << "bis: Uhrzeit";
    }

    // Screen readers name the period fields; the captions stay "von:" and "bis:".
    void zugaenglicheNamen() {
        QFETCH(QString, Name);
        QFETCH(QString, Zugaenglich);
        // The interface yields the name that assistive technology reads. The caption checks below
        // make sure this name does not simply come from the label text.
        QAccessibleInterface* Schnittstelle =
            QAccessible::queryAccessibleInterface(Feld<QWidget>(Name));
        QVERIFY(Schnittstelle);
        QCOMPARE(Schnittstelle->text(QAccessible::Name), Zugaenglich);
        QCOMPARE(Feld<QLabel>("Label1")->text(), QString("von:"));
        QCOMPARE(Feld<QLabel>("Label2")->text(), QString("bis:"));
    }

    // The application title is this executable's file name.
    void titel() {
        // The executable's file name, two spaces, "V." and the project version. The version string
        // literal is joined to the rest at compile time.
        QCOMPARE(Fenster->windowTitle(), QString("tst_form_aufbau  V." OEE_PROJECT_VERSION));
    }

    void gruppen_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QRect>("Lage");
        // Rectangles are in client-area coordinates. ZeitenBox and MengenBox sit side by side,
        // 16+384=400 with an 8 pixel gap to 408, and 408+224=632 matches the right edge of
        // ZeitraumBox (16+616). The boxes stack vertically: 80 → 88, then 392, then 504, ending at
        // 568 inside the 588 high area.
        QTest::newRow("ZeitraumBox") << "ZeitraumBox"
                                     << "Betrachtungszeitraum" << QRect(16, 16, 616, 64);
        QTest::newRow("ZeitenBox") << "ZeitenBox"
                                   << "Zeiten in Minuten" << QRect(16, 88, 384, 304);
        QTest::newRow("MengenBox") << "MengenBox"
                                   << "Mengen in Stück" << QRect(408, 88, 224, 304);
        QTest::newRow("TakteBox") << "TakteBox"
                                  << "Takte in Stück/Minute" << QRect(16, 392, 616, 112);
        QTest::newRow("KennziffernBox") << "KennziffernBox"
                                        << "Kennziffern" << QRect(16, 504, 616, 64);
    }

    // Each box at its place; its controls sit on a client area below the
    // caption and inside the frame, and none reaches out of it.
    void gruppen() {
        QFETCH(QString, Name);
        QFETCH(QString, Titel);
        QFETCH(QRect, Lage);
        auto* Box = Feld<QGroupBox>(Name);
        QCOMPARE(Box->parentWidget(), Inhalt());
        QCOMPARE(Box->title(), Titel);
        QCOMPARE(Box->geometry(), Lage);
        QVERIFY(Box->isEnabled());

        // Every box carries a client widget named after it plus "Client", and the controls hang on
        // that widget.
        auto* Innen = Feld<QWidget>(Name + "Client");
        QCOMPARE(Innen->parentWidget(), static_cast<QWidget*>(Box));
        // A style option is filled the way the group box itself would fill it, so the style
        // reports where it draws the caption. The client widget must start below that caption,
        // whatever caption height the current style gives.
        QStyleOptionGroupBox Option;
        Option.initFrom(Box);
        Option.text = Box->title();
        Option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect Beschriftung = Box->style()->subControlRect(QStyle::CC_GroupBox, &Option,
                                                                QStyle::SC_GroupBoxLabel, Box);
        QVERIFY2(Innen->y() > Beschriftung.bottom(), qPrintable(Name));
        QVERIFY(Box->rect().contains(Innen->geometry()));
        // Only direct children are checked, each against the client widget's own rectangle.
        for (QWidget* Kind : Innen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(Innen->rect().contains(Kind->geometry()), qPrintable(Kind->objectName()));
    }

    void felder_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Box");
        QTest::addColumn<QPoint>("Ort");
        QTest::addColumn<bool>("Aktiv");
        QTest::addColumn<QString>("Beschriftung");
        // Each row is named by the object name, so a failing row names its field.
        for (const TFeldAufbau& Feld : FeldAufbau)
            QTest::newRow(Feld.Name) << Feld.Name << Feld.Box << QPoint(Feld.X, Feld.Y)
                                     << Feld.Aktiv << QString::fromUtf8(Feld.Beschriftung);
    }

    void felder() {
        QFETCH(QString, Name);
        QFETCH(QString, Box);
        QFETCH(QPoint, Ort);
        QFETCH(bool, Aktiv);
        QFETCH(QString, Beschriftung);
        TLabeledEdit* Edit = Feld(Name);
        QCOMPARE(Edit->parentWidget()->objectName(), Box + "Client");
        // Every labelled edit is 50x23 at its table point.
        QCOMPARE(Edit->geometry(), QRect(Ort, QSize(50, 23)));
        QCOMPARE(Edit->isEnabled(), Aktiv);
        QVERIFY(Edit->alignment() & Qt::AlignRight);
        QCOMPARE(Edit->LabelCaption(), Beschriftung);
        QLabel* Label = Edit->EditLabel();
        QCOMPARE(Label->text(), Beschriftung);
        // The label's buddy is the edit, and both share the client widget as parent.
        QCOMPARE(Label->buddy(), static_cast<QWidget*>(Edit));
        QCOMPARE(Label->parentWidget(), Edit->parentWidget());
        QVERIFY(Label->isVisible());
    }

    // With the font in use, every caption fits left of its field: inside
    // the box's client area and clear of every other control there.
    void beschriftungenPassen_data() { felder_data(); }

    void beschriftungenPassen() {
        QFETCH(QString, Name);
        TLabeledEdit* Edit = Feld(Name);
        QLabel* Label = Edit->EditLabel();
        // The width the caption needs in the label's actual font, and the label must be at least
        // that wide.
        const int Textbreite = Label->fontMetrics().horizontalAdvance(Label->text());
        QVERIFY2(Label->width() >= Textbreite, qPrintable(QString::number(Textbreite)));
        // The label ends exactly 8 pixels left of the edit. An edit at x 120 needs the label's
        // right edge at 112.
        QCOMPARE(Label->x() + Label->width(), Edit->x() - 8);
        // Label and edit heights may differ, so their vertical centres may be up to 1 pixel apart
        // after integer rounding.
        QVERIFY2(qAbs(Label->geometry().center().y() - Edit->geometry().center().y()) <= 1,
                 qPrintable(Name));
        // A caption pushed left by its own width must still not start left of the client area.
        QVERIFY2(Label->x() >= 0, qPrintable(QString("x = %1").arg(Label->x())));
        for (QWidget* Anderes :
             Edit->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Every other direct child is checked, including other edits and labels. A failure
            // message names the overlapping control and its text.
            if (Anderes != Label && Anderes != Edit)
                QVERIFY2(
                    !Label->geometry().intersects(Anderes->geometry()),
                    qPrintable(Anderes->objectName() + " " + Anderes->property("text").toString()));
        }
    }

    void zeitraum() {
        const auto* Innen = Feld<QWidget>("ZeitraumBoxClient");
        auto* VonDatum = Feld<TDateEdit>("VonDateEdit");
        auto* VonZeit = Feld<TTimeEdit>("VonTimeEdit");
        auto* BisDatum = Feld<TDateEdit>("BisDateEdit");
        auto* BisZeit = Feld<TTimeEdit>("BisTimeEdit");
        for (QWidget* Feld :
             std::initializer_list<QWidget*>{VonDatum, VonZeit, BisDatum, BisZeit}) {
            QCOMPARE(Feld->parentWidget(), Innen);
            QVERIFY(Feld->isEnabled());
        }
        // The two date fields are 90x23, at x 72 and x 360 on the same row.
        QCOMPARE(VonDatum->geometry(), QRect(72, 4, 90, 23));
        QCOMPARE(BisDatum->geometry(), QRect(360, 4, 90, 23));
        // The time 4 pixels right of the date, centred on it.
        QCOMPARE(VonZeit->geometry(), QRect(72 + 90 + 4, 4, 60, 23));
        // The end time therefore sits at 360+90+4=454, and the start time at 166.
        QCOMPARE(BisZeit->geometry(), QRect(360 + 90 + 4, 4, 60, 23));

        // Each caption is paired with the date field it stands before.
        const std::pair<const char*, TDateEdit*> Labels[] = {{"Label1", VonDatum},
                                                             {"Label2", BisDatum}};
        const char* Texte[] = {"von:", "bis:"};
        for (int I = 0; I < 2; ++I) {
            auto* Label = Feld<QLabel>(Labels[I].first);
            const QWidget* Datum = Labels[I].second;
            QCOMPARE(Label->text(), QString(Texte[I]));
            QCOMPARE(Label->parentWidget(), Innen);
            // Right edge 4 pixels left of the date, centred on it vertically.
            QVERIFY(Label->alignment() & Qt::AlignRight);
            // The gap here is 4 pixels, not the 8 used for the labelled edits. Label1 must end at
            // 68.
            QCOMPARE(Label->x() + Label->width(), Datum->x() - 4);
            // Unlike the labelled edits, the vertical centres must match exactly here.
            QCOMPARE(Label->geometry().center().y(), Datum->geometry().center().y());
            QVERIFY(Label->width() >= Label->fontMetrics().horizontalAdvance(Label->text()));
            QVERIFY(Label->x() >= 0);
        }
    }

    void diagrammUndKnopf() {
        auto* Panel = Feld<TOEEPanel>("OEEPanel1");
        QCOMPARE(Panel->parentWidget(), Inhalt());
        // The panel starts 8 pixels right of the boxes' edge at 632 and ends at 1288, inside the
        // 1289 wide area. Its height runs from 16 to 568, like the boxes.
        QCOMPARE(Panel->geometry(), QRect(640, 16, 648, 552));
        QVERIFY(Panel->AutoAktualisierung());
        QPushButton* Knopf = this->Knopf();
        // The button hangs on the panel, so its rectangle is in panel coordinates. At 496+120=616
        // and 480+62=542, it lies inside the 648x552 panel.
        QCOMPARE(Knopf->parentWidget(), static_cast<QWidget*>(Panel));
        QCOMPARE(Knopf->geometry(), QRect(496, 480, 120, 62));
        QCOMPARE(Knopf->text(), QString("Berechnen"));
        QVERIFY(Knopf->icon().isNull());
        QVERIFY(Knopf->isEnabled());
        QVERIFY(Knopf->isVisible());
    }

    // "Segoe UI" where installed, else Liberation Sans (metrics of Arial),
    // else the system's sans-serif; and it must really be that face.
    void schrift() {
        const QStringList Installiert = QFontDatabase::families();
        // The expected family is picked with the same preference order the test describes.
        const QString Erwartet =
            Installiert.contains("Segoe UI") ? QString("Segoe UI")
            : Installiert.contains("Liberation Sans")
                ? QString("Liberation Sans")
                : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QCOMPARE(TForm1::SchriftFamilie(), Erwartet);
        // QFontInfo reports the face actually resolved. A silent substitution by the font system
        // therefore fails, even when the requested family name is right.
        QCOMPARE(QFontInfo(Fenster->font()).family(), Erwartet);
        QCOMPARE(Fenster->font().pointSize(), 9);
        QCOMPARE(QFontInfo(Feld("KalZtEdit")->EditLabel()->font()).family(), Erwartet);

        const QFont Knopfschrift = Knopf()->font();
        QCOMPARE(QFontInfo(Knopfschrift).family(), Erwartet);
        QVERIFY(Knopfschrift.bold());
        // The pixel size must be both the requested and the resolved size.
        QCOMPARE(Knopfschrift.pixelSize(), 16);
        QCOMPARE(QFontInfo(Knopfschrift).pixelSize(), 16);
        // The button text must be black both while the window is active and while it is inactive.
        for (auto Gruppe : {QPalette::Active, QPalette::Inactive})
            QCOMPARE(Knopf()->palette().color(Gruppe, QPalette::ButtonText), QColor(Qt::black));
    }

    // Qt's focus chain puts the controls in the order of the tab orders.
    void tabReihenfolge() {
        const QStringList Erwartet = TabFolge();
        QStringList Kette;
        // The focus chain is circular. The walk starts after the window and stops when it comes
        // back to it.
        QWidget* W = Fenster.get();
        do {
            W = W->nextInFocusChain();
            // The chain holds every widget, not only focusable ones, so names outside the expected
            // list are skipped. A name met again only counts at its first place.
            if (Erwartet.contains(W->objectName()) && !Kette.contains(W->objectName()))
                Kette << W->objectName();
        } while (W != Fenster.get());
        QCOMPARE(Kette, Erwartet);
    }

    // Tab walks the enabled entry fields and ends on the button.
    void tabTaste() {
        QStringList Erwartet;
        // Names ending in "Edit" exclude the button. The Date and Time tests drop the period
        // fields, and disabled result fields are skipped. This leaves four time entries, four
        // quantities and four rates, followed by the button, thirteen stops in all.
        for (const QString& Name : TabFolge())
            if (Name.endsWith("Edit") && !Name.contains("Date") && !Name.contains("Time") &&
                Feld(Name)->isEnabled())
                Erwartet << Name;
        Erwartet << "BerechneBtn";
        // The walk starts by clicking the first entry, AuftragZtEdit, and then presses Tab twelve
        // times.
        QTest::mouseClick(Feld(Erwartet.first()), Qt::LeftButton);
        QStringList Besucht{QApplication::focusWidget()->objectName()};
        for (int I = 1; I < Erwartet.size(); ++I) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Besucht << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(Besucht, Erwartet);
    }

    // The hint shows when the pointer rests on a field, one line per line
    // of its text; the CR of each line break shows as nothing.
    void hinweisWirdGezeigt() {
        TLabeledEdit* Edit = Feld("AuftragZtEdit");
        const QPoint Mitte = Edit->rect().center();
        // A ToolTip help event at the edit's centre, with local and global position, as the
        // platform sends when the pointer rests there.
        QHelpEvent Ereignis(QEvent::ToolTip, Mitte, Edit->mapToGlobal(Mitte));
        QApplication::sendEvent(Edit, &Ereignis);
        QLabel* Tipp = nullptr;
        // The tooltip label's class is internal to Qt, so it is found by class name among the
        // visible top-level widgets.
        for (QWidget* W : QApplication::topLevelWidgets())
            if (W->inherits("QTipLabel") && W->isVisible())
                Tipp = qobject_cast<QLabel*>(W);
        QVERIFY(Tipp);
        QCOMPARE(Tipp->text(), Edit->toolTip());
        // The AuftragZtEdit hint has twelve lines, so the tooltip must be at least twelve line
        // spacings high.
        QVERIFY(Tipp->height() >= 12 * Tipp->fontMetrics().lineSpacing());
        const QSize MitCr = Tipp->sizeHint();
        Tipp->setText(QString(Edit->toolTip()).remove('\r'));
        // The same size with and without the CR characters means a CR adds neither width nor an
        // empty line.
        QCOMPARE(Tipp->sizeHint(), MitCr);
        // Hides the tooltip so that it does not stay visible into the next slot.
        QToolTip::hideText();
    }

    // Every hint exactly, with CR LF between its lines; no other control
    // of the window has one.
    void hinweise() {
        QStringList MitHinweis;
        // Collects every descendant with a non-empty tooltip, whatever its kind.
        for (const QWidget* W : Fenster->findChildren<QWidget*>())
            if (!W->toolTip().isEmpty())
                MitHinweis << W->objectName();
        QStringList Erwartet;
        for (const THinweis& Hinweis : Hinweise) {
            Erwartet << Hinweis.Name;
            QCOMPARE(Feld<QWidget>(Hinweis.Name)->toolTip(), Zeilen(Hinweis.Zeilen));
        }
        // The ZeitraumBox plus all 31 labelled edits of FeldAufbau give 32 entries.
        QCOMPARE(std::size(Hinweise), size_t(32));
        // Both lists are sorted, so the comparison ignores the order of findChildren. A control
        // missing from the table or an extra hint makes the lists differ.
        MitHinweis.sort();
        Erwartet.sort();
        QCOMPARE(MitHinweis, Erwartet);
    }
};

// Q_OBJECT in a .cpp file needs the moc output included at the file's end, which the line below
// does.
OEE_FORM_TEST_MAIN(TstFormAufbau)
#include "tst_form_aufbau.moc"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// What any Qt Widgets program of the main window's size pays at start-up: a
// window of the same client size with one group box, one edit and one button.
// bench/startup/run measures the real program against it.
int main(int argc, char* argv[]) {
    QApplication App(argc, argv);

    QWidget Fenster;
    Fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    Fenster.setFixedSize(1289, 588);

    auto* Box = new QGroupBox(QStringLiteral("Zeiten"), &Fenster);
    Box->setGeometry(8, 8, 320, 96);
    auto* Edit = new QLineEdit(QStringLiteral("960"), Box);
    Edit->setGeometry(16, 40, 120, 24);
    auto* Knopf = new QPushButton(QStringLiteral("Berechnen"), &Fenster);
    Knopf->setGeometry(8, 548, 120, 32);

    Fenster.show();
    return App.exec();
}

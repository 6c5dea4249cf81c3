// What the kit's style costs the ordinary widgets of an application, all of which it sits under.

#include "Figures.h"

#include <KrvCommonStyle.h>

#include <QtWidgets>

namespace {

constexpr int Rows = 20;
constexpr int Paints = 20;
constexpr int Rounds = 40;

std::vector<QWidget *> rowOfWidgets()
{
    auto *combo = new QComboBox;
    combo->addItem("Madrid");
    auto *progress = new QProgressBar;
    progress->setValue(40);
    auto *tool = new QToolButton;
    tool->setText("...");
    return {new QLabel("&Name"),
            new QLineEdit("Text"),
            combo,
            new QSpinBox,
            new QCheckBox("Paid"),
            new QRadioButton("Cash"),
            new QPushButton("Apply"),
            tool,
            new QSlider(Qt::Horizontal),
            progress};
}

double paintForm()
{
    QWidget form;
    auto *layout = new QGridLayout(&form);
    for (int row = 0; row < Rows; ++row) {
        int column = 0;
        for (QWidget *widget : rowOfWidgets())
            layout->addWidget(widget, row, column++);
    }
    QPixmap picture = form.grab();
    return millisecondsFor([&] {
        for (int paint = 0; paint < Paints; ++paint)
            form.render(&picture);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    // In turns, so that a busy moment of the machine does not fall on one side only.
    double fusion = std::numeric_limits<double>::max();
    double kit = fusion;
    for (int round = 0; round < Rounds; ++round) {
        QApplication::setStyle("Fusion");
        fusion = std::min(fusion, paintForm());
        Korvan::CommonStyle::ensureStyle();
        kit = std::min(kit, paintForm());
    }

    Figures figures;
    figures.atMost("painting a form of 200 widgets", kit / Paints, fusion / Paints, 1.2);
    return figures.exitCode();
}

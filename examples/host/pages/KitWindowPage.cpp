/*
 * Shows a picture of a window for each entry in a table of title bar set-ups, with a button
 * beneath it that opens the same window live. Both ways go through framedWindow(), which builds
 * the window, puts the discs in it and lets the table entry configure the bar. pictureOf() then
 * grabs the window without showing it on screen, while openWithMaterial() lays a material panel
 * over the discs and leaves the window to the user.
 */
#include "Pages.h"

#include <KrvMaterialWidget.h>
#include <KrvWindowTitleBar.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <memory>

using namespace Korvan;

namespace {

/// Coloured discs, for a material to blur and a title bar to lie over.
class Discs : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Runs until a centre lies 70 past the right edge: at a width of 420, i goes from 0 to 6
        // and the last centre is at 420, so no strip stays bare.
        for (int i = 0; i * 70 < width() + 70; ++i) {
            painter.setBrush(QColor::fromHsv(i * 50 % 360, 130, 240));
            // i % 3 staggers the discs over three heights: at a height of 220 the centres are at
            // 50, 105 and 160.
            painter.drawEllipse(QPoint(i * 70, 50 + i % 3 * height() / 4), 75, 75);
        }
    }
};

struct Sample
{
    const char *title;
    void (*configure)(WindowTitleBar *bar);
};

const Sample samples[] = {
    {"Plain frame", [](WindowTitleBar *) {}},
    {"Search field",
     [](WindowTitleBar *bar) {
         auto *field = new QLineEdit;
         field->setPlaceholderText("Search");
         bar->setWidget(field, WindowTitleBar::WidgetAlignRight);
     }},
    {"Back button and colour",
     [](WindowTitleBar *bar) {
         bar->setSysButtonKind(WindowTitleBar::BackButton);
         bar->setBackgroundColor(QColor(0xA9CDF0));
         bar->setBorderThickness(4);
     }},
    {"Extended view", [](WindowTitleBar *bar) { bar->setExtendViewIntoTitleBar(true); }},
};

// Returns the window still hidden, for the caller to set attributes before showing it. With a null
// owner the caller must delete it.
QWidget *framedWindow(const Sample &sample, QWidget *owner)
{
    auto *window = new QWidget(owner, Qt::Window);
    window->setWindowTitle(sample.title);
    window->resize(420, 220);
    // The frame changes the window's margins as it comes up; a minimum of its own keeps the layout from passing
    // each new minimum on to the platform.
    window->setMinimumSize(200, 120);
    auto *content = new QGridLayout(window);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(new Discs);

    WindowTitleBar *bar = WindowTitleBar::get(window);
    sample.configure(bar);
    bar->show();
    return window;
}

QPixmap pictureOf(const Sample &sample)
{
    const std::unique_ptr<QWidget> window(framedWindow(sample, nullptr));
    // show() still lays the window out and gives it its real size, but nothing appears on the
    // desktop.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    QApplication::setActiveWindow(window.get());
    return window->grab();
}

void openWithMaterial(const Sample &sample, QWidget *owner)
{
    QWidget *window = framedWindow(sample, owner);
    // Without this, each closed window would stay hidden as a child of the page until the page
    // itself goes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *material = new MaterialWidget;
    (new QGridLayout(material))->addWidget(new QLabel("A material panel"), 0, 0, Qt::AlignCenter);
    // Item 0 is the Discs widget that framedWindow() added; a layout on it makes the panel its
    // child, drawn above the discs.
    auto *inset = new QGridLayout(window->layout()->itemAt(0)->widget());
    inset->setContentsMargins(60, 50, 60, 40);
    inset->addWidget(material);
    window->show();
}

} // namespace

QWidget *createKitWindowPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setSpacing(12);
    int index = 0;
    for (const Sample &sample : samples) {
        auto *picture = new QLabel;
        picture->setPixmap(pictureOf(sample));
        auto *open = new QPushButton("Open with a material panel");
        // The reference to the sample stays valid after this function returns because the table
        // has static storage.
        QObject::connect(open, &QPushButton::clicked, page, [&sample, page] { openWithMaterial(sample, page); });
        // Each sample takes two rows: index 3 puts its picture in row 2, column 1, and its button
        // in row 3.
        grid->addWidget(picture, index / 2 * 2, index % 2);
        grid->addWidget(open, index / 2 * 2 + 1, index % 2, Qt::AlignLeft);
        ++index;
    }
    // The stretch goes to an empty row and column past the last, which take the spare room and
    // keep the samples together at the top left.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(grid->columnCount(), 1);
    return page;
}

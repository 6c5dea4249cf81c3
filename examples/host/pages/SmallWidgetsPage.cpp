/*
 * Fills a page with small controls: a paginator bar on top, fields and colours side by side below
 * it, and a splitter with a flow layout and rulers at the bottom. Each panel comes from a function
 * that returns a new box without a parent, and the page takes ownership by placing it. Inside a
 * panel the widgets are tied together by signals, so connections are made before the first value
 * or colour is set. The colour frames and the flow box ask for the room their contents need, which
 * lets a narrow window scroll.
 */
#include "Pages.h"

#include <ZCCursor.h>
#include <ZCFlowLayout.h>
#include <ZCFrameColor.h>
#include <ZCIPEdit.h>
#include <ZCLabelTextIcon.h>
#include <ZCPaginadorToolbar.h>
#include <ZCPaletaWidget.h>
#include <ZCSizeGrip.h>
#include <ZCSplitter.h>
#include <ZCWidgetRegla.h>
#include <ZDial.h>
#include <ZLineEdit.h>
#include <ZProgressBar.h>
#include <ZSlider.h>

#include <QBitmap>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

QWidget *fields()
{
    auto *slider = new ZSlider(Qt::Horizontal);
    auto *dial = new ZDial;
    auto *progress = new ZProgressBar;
    dial->setNotchesVisible(true);
    // Slider and dial set each other without looping, because setValue() emits nothing when the
    // value stays the same. Setting 62 after connecting moves the slider, then the dial, whose
    // call back to the slider changes nothing, and also the progress bar.
    QObject::connect(slider, &QSlider::valueChanged, dial, &QDial::setValue);
    QObject::connect(dial, &QDial::valueChanged, slider, &QSlider::setValue);
    QObject::connect(slider, &QSlider::valueChanged, progress, &QProgressBar::setValue);
    slider->setValue(62);

    auto *address = new ZCIPEdit;
    address->setText("192.168.001.010");
    auto *label = new ZCLabelTextIcon;
    label->setIcono(QPixmap(":/Resources/tg_autohide.png"));
    label->setTexto(QObject::tr("Pinned"));
    label->setBold(true);

    auto *box = new QGroupBox(QObject::tr("Fields"));
    auto *form = new QFormLayout(box);
    form->addRow(QObject::tr("Name"), new ZLineEdit(QObject::tr("Warehouse server")));
    form->addRow(QObject::tr("Address"), address);
    form->addRow(QObject::tr("State"), label);
    form->addRow(QObject::tr("Load"), slider);
    // The empty label puts the bar and the dial under the slider, as parts of the same "Load"
    // entry.
    form->addRow(QString(), progress);
    form->addRow(QString(), dial);
    return box;
}

// Gives 35 colours: eight hues, 45 degrees apart, at each of four opacities, then black and two
// greys.
QList<QColor> spectrum()
{
    QList<QColor> colors;
    for (const int alpha : {255, 190, 120, 60}) {
        for (int hue = 0; hue < 360; hue += 45)
            colors << QColor::fromHsv(hue, 200, 220, alpha);
    }
    return colors << Qt::black << Qt::gray << Qt::lightGray;
}

/// #RRGGBB, and how opaque the colour is where there is room for it.
QString colorText(const QColor &color, Qt::Orientation orientation)
{
    if (color.alpha() == 255 || orientation == Qt::Vertical)
        return color.name();
    // An alpha of 120 gives 100 * 120 / 255, rounded to 47. The lone % before "opaque" has no
    // digit after it, so arg() leaves it in the text.
    return QObject::tr("%1, %2 % opaque").arg(color.name()).arg(qRound(100 * color.alphaF()));
}

/// A bitmap cursor as the screen shows it, black and white with its outline, twice as large.
QPixmap cursorPicture(const QCursor &cursor)
{
    // In the one-bit format pixelIndex() gives plain 0 or 1, which the loop compares with set.
    const QImage shape = cursor.bitmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_Mono);
    const QImage mask = cursor.mask(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_Mono);
    constexpr int set = 1; // The index of color1 in a bitmap's colour table.
    QImage picture(shape.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            // The mask decides whether a pixel shows at all, and the shape whether it is black or
            // white; where the mask is clear the picture stays transparent.
            if (mask.pixelIndex(x, y) == set)
                picture.setPixel(x, y, shape.pixelIndex(x, y) == set ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    // The default scaling does no smoothing, so each pixel becomes a sharp block of two by two.
    return QPixmap::fromImage(picture.scaled(picture.size() * 2));
}

QWidget *colours()
{
    // The palette is given the list's address, so the list is static to outlive this function.
    static QList<QColor> colors = spectrum();
    auto *palette = new ZCPaletaWidget(&colors, nullptr, false, true);
    palette->setVertical(8);

    auto *box = new QGroupBox(QObject::tr("Colours and cursors"));
    auto *grid = new QGridLayout(box);
    grid->addWidget(palette, 0, 0);
    // Spare width goes to column 2, where the horizontal frame with the longer text stands; the
    // vertical frame in column 1 gets at least 30.
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(1, 30);
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        auto *frame = new ZCFrameColor;
        // Captures by value, as it is called long after the loop has ended. The frame is also the
        // context of both connections, so they end with it.
        const auto showColor = [frame, orientation](const QColor &color) {
            frame->setColorFondo(color);
            frame->setTexto(colorText(color, orientation), orientation);
        };
        QObject::connect(palette, &ZCPaletaWidget::colorSelected, frame, showColor);
        QObject::connect(palette, &ZCPaletaWidget::colorFoco, frame, showColor);
        // The frame cuts a text longer than itself with "...": it keeps room for the longest it is given, so that a
        // narrow window scrolls the page rather than cut it.
        const QFontMetrics metrics = frame->fontMetrics();
        int longest = 0;
        for (const QColor &color : colors)
            longest = qMax(longest, metrics.horizontalAdvance(colorText(color, orientation)));
        // Leaves a digit's width of slack beyond the longest text.
        longest += metrics.horizontalAdvance(QLatin1Char('0'));
        // A vertical text runs along the height of its frame, so there its length sets the least
        // height instead of the width.
        if (orientation == Qt::Horizontal)
            frame->setMinimumWidth(longest);
        else
            frame->setMinimumHeight(longest);
        grid->addWidget(frame, 0, orientation == Qt::Vertical ? 1 : 2);
    }
    // Comes after the connections, so that any signal it causes reaches both frames. Entry 20 of
    // the list is hue 180 at alpha 120, since each opacity takes eight entries: 20 = 2 * 8 + 4.
    palette->situaFocoByIndex(20);

    auto *cursors = new QHBoxLayout;
    const std::pair<int, QString> shapes[] = {{ZCCursor::Lapiz, QObject::tr("Pencil")},
                                              {ZCCursor::Vaso, QObject::tr("Paint pot")},
                                              {ZCCursor::GetColor, QObject::tr("Colour picker")}};
    for (const auto &[number, name] : shapes) {
        const QCursor cursor = ZCCursor(number).GetCursor();
        auto *sample = new QLabel;
        sample->setFrameShape(QFrame::StyledPanel);
        sample->setAlignment(Qt::AlignCenter);
        sample->setPixmap(cursorPicture(cursor));
        sample->setCursor(cursor);
        sample->setToolTip(QObject::tr("Point here to try the cursor."));
        auto *column = new QVBoxLayout;
        column->addWidget(sample, 1);
        column->addWidget(new QLabel(name), 0, Qt::AlignHCenter);
        cursors->addLayout(column);
    }
    grid->addLayout(cursors, 1, 0, 1, 3);
    grid->setRowStretch(0, 1);
    return box;
}

/// A flow layout asks only for room for its largest item; this box asks for the rows it wraps into at its width, so
/// that a narrow window scrolls the page rather than press the rows flat.
class FlowBox : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

    // Until the first resize m_rowsHeight is 0, and the group box's own hint stands.
    QSize minimumSizeHint() const override
    {
        const QSize least = QGroupBox::minimumSizeHint();
        return {least.width(), qMax(least.height(), m_rowsHeight)};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The layout has wrapped its items for the new width before the box hears of it.
        QGroupBox::resizeEvent(event);
        const int rowsHeight = layout()->totalSizeHint().height();
        // updateGeometry() makes the parent lay out again, which can resize this box once more;
        // reporting only a changed height lets that cycle come to rest.
        if (rowsHeight != m_rowsHeight) {
            m_rowsHeight = rowsHeight;
            updateGeometry();
        }
    }

private:
    int m_rowsHeight = 0;
};

QWidget *flow()
{
    auto *box = new FlowBox(QObject::tr("Flow layout"));
    auto *layout = new ZCFlowLayout(ZCFlowLayout::Filas, box);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (int month = 1; month <= 12; ++month)
        layout->addWidget(new QPushButton(QLocale().standaloneMonthName(month)));
    return box;
}

QWidget *rulers()
{
    // A ruler is thin: its digits need a small font to stay clear of the marks.
    auto *across = new ZCWidgetRegla(Qt::Horizontal);
    auto *down = new ZCWidgetRegla(Qt::Vertical);
    for (ZCWidgetRegla *ruler : {across, down}) {
        QFont font = ruler->font();
        font.setPointSizeF(font.pointSizeF() * 0.7);
        ruler->setFont(font);
    }
    auto *sheet = new QWidget;
    sheet->setBackgroundRole(QPalette::Base);
    sheet->setAutoFillBackground(true);

    // The sheet has no layout, so the card keeps the geometry set here until the grip changes it.
    // The minimum size stops it from shrinking to nothing.
    auto *card = new ZCFrameColor(sheet);
    card->setColorFondo(QColor(0xdcebfa));
    card->setTexto(QObject::tr("Drag my corner"), Qt::Horizontal);
    card->setMinimumSize(40, 40);
    card->setGeometry(48, 48, 192, 96);
    new ZCSizeGrip(card);

    auto *box = new QGroupBox(QObject::tr("Rulers and size grip"));
    auto *grid = new QGridLayout(box);
    // Without spacing the rulers touch the sheet. The corner cell stays empty, so both rulers
    // begin where the sheet begins.
    grid->setSpacing(0);
    grid->addWidget(across, 0, 1);
    grid->addWidget(down, 1, 0);
    grid->addWidget(sheet, 1, 1);
    return box;
}

} // namespace

QWidget *createSmallWidgetsPage()
{
    auto *splitter = new ZCSplitter(RedimensionaPaneles);
    splitter->addWidget(flow());
    splitter->addWidget(rulers());
    // Two equal numbers ask for an even split, whatever the splitter's real size turns out to be.
    splitter->setSizes({1000, 1000});

    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(new ZCPaginadorToolbar(240, nullptr, 37), 0, 0, 1, 2);
    grid->addWidget(fields(), 1, 0);
    grid->addWidget(colours(), 1, 1);
    grid->addWidget(splitter, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Comes last, when all the panels are already in the page.
    keepFieldTextsWhole(page);
    return page;
}

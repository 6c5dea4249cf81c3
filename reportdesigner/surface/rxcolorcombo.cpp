/*
 * Fills a combo box with colour swatches and turns the entry indexes Qt reports into colours.
 * Entry 0 is the custom colour and entry n above it is palette colour n - 1, a shift that the
 * filling and both slots share. A new colour or a new width rebuilds the whole list in
 * addColors(). Highlighting an entry already changes the current colour, before it is activated.
 */
#include "rxcolorcombo.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int swatchHeight = 15;
constexpr int iconWidth = 25;
constexpr int darkGray = 128;
constexpr int textInset = 2;

} // namespace

const QColor *RXColorCombo::createStandardPalette()
{
    // Shared by every combo and kept for the life of the process.
    static const QColor palette[PaletteSize] = {
        Qt::red,     Qt::green,     Qt::blue,     Qt::cyan,     Qt::magenta,     Qt::yellow,
        Qt::darkRed, Qt::darkGreen, Qt::darkBlue, Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow,
        Qt::white,   Qt::lightGray, Qt::gray,     Qt::darkGray, Qt::black,
    };
    return palette;
}

RXColorCombo::RXColorCombo(QWidget *parent) : QComboBox(parent)
{
    createStandardPalette();
    setIconSize(QSize(iconWidth, swatchHeight));
    addColors();
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &RXColorCombo::slotActivated);
    connect(this, QOverload<int>::of(&QComboBox::highlighted), this, &RXColorCombo::slotHighlighted);
}

void RXColorCombo::setColor(const QColor &color)
{
    m_currentColor = color;
    // addColors() reads the colour and this flag, so both are set before it runs.
    m_emptyList = false;
    addColors();
}

void RXColorCombo::setColor(const QString &name)
{
    setColor(QColor(name));
}

void RXColorCombo::showEmptyList()
{
    m_emptyList = true;
    addColors();
}

void RXColorCombo::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    // The swatches are made as wide as the combo, so a new width needs new pixmaps.
    addColors();
}

void RXColorCombo::paintCustomEntry(int height)
{
    // A pixmap of width 0 is null and cannot be painted on, hence at least 1.
    QPixmap pixmap(qMax(width(), 1), height);
    pixmap.fill(m_customColor);
    QPainter painter(&pixmap);
    // Keeps the text legible: pure blue has a qGray of 39 and gets white text, yellow has 215 and
    // gets black.
    painter.setPen(qGray(m_customColor.rgb()) < darkGray ? Qt::white : Qt::black);
    painter.drawText(textInset, fontMetrics().ascent() + textInset, tr("Custom..."));
    painter.end();
    setItemIcon(0, QIcon(pixmap));
}

void RXColorCombo::addColors()
{
    // Clearing and refilling move the current index; blocked, the rebuild is not told as a choice
    // of the user.
    const QSignalBlocker blocker(this);
    clear();
    if (m_emptyList)
        return;
    const QColor *palette = createStandardPalette();
    const QColor *end = palette + PaletteSize;
    if (std::find(palette, end, m_currentColor) == end)
        m_customColor = m_currentColor;

    // Entry 0 has to exist before paintCustomEntry() sets its icon.
    addItem(QString());
    paintCustomEntry(swatchHeight);
    for (int index = 0; index < PaletteSize; ++index) {
        QPixmap pixmap(qMax(width(), 1), swatchHeight);
        pixmap.fill(palette[index]);
        addItem(QIcon(pixmap), QString());
        if (palette[index] == m_currentColor)
            setCurrentIndex(index + 1);
    }
}

void RXColorCombo::slotActivated(int index)
{
    if (index == 0) {
        // A cancelled dialog gives an invalid colour; the earlier custom colour is then kept and
        // becomes the current one.
        const QColor chosen = QColorDialog::getColor(m_customColor, this, QString());
        if (chosen.isValid()) {
            m_customColor = chosen;
            paintCustomEntry(fontMetrics().height() + 4);
        }
        m_currentColor = m_customColor;
    } else if (index > 0 && index <= PaletteSize) {
        m_currentColor = createStandardPalette()[index - 1];
    }
    emit activated(m_currentColor);
}

void RXColorCombo::slotHighlighted(int index)
{
    if (index == 0)
        m_currentColor = m_customColor;
    else if (index > 0 && index <= PaletteSize)
        m_currentColor = createStandardPalette()[index - 1];
    emit highlighted(m_currentColor);
}

/*
 * Keeps a list of colours in the item data of a combo box, with "More..." held as the last entry
 * while the colour dialog is enabled. That entry is known by its position alone, so code that adds
 * or searches colours counts with colorCount() and not count(). A choice by the user arrives in
 * emitActivatedColor(), which may open the dialog and add a colour before it emits the result.
 * m_lastColor follows the current entry, so that a cancelled dialog has a colour to return to.
 */
#include "qtcolorcombobox.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace {

constexpr int swatchSize = 12;

struct StandardColor
{
    Qt::GlobalColor color;
    const char *name;
};

// The order here is the order in the list. The names are only marked for translation;
// setStandardColors() translates them when it runs.
constexpr StandardColor standardColors[] = {
    {Qt::black, QT_TRANSLATE_NOOP("QtColorComboBox", "Black")},
    {Qt::white, QT_TRANSLATE_NOOP("QtColorComboBox", "White")},
    {Qt::red, QT_TRANSLATE_NOOP("QtColorComboBox", "Red")},
    {Qt::darkRed, QT_TRANSLATE_NOOP("QtColorComboBox", "Dark red")},
    {Qt::green, QT_TRANSLATE_NOOP("QtColorComboBox", "Green")},
    {Qt::darkGreen, QT_TRANSLATE_NOOP("QtColorComboBox", "Dark green")},
    {Qt::blue, QT_TRANSLATE_NOOP("QtColorComboBox", "Blue")},
    {Qt::darkBlue, QT_TRANSLATE_NOOP("QtColorComboBox", "Dark blue")},
    {Qt::cyan, QT_TRANSLATE_NOOP("QtColorComboBox", "Cyan")},
    {Qt::darkCyan, QT_TRANSLATE_NOOP("QtColorComboBox", "Dark cyan")},
    {Qt::magenta, QT_TRANSLATE_NOOP("QtColorComboBox", "Magenta")},
    {Qt::darkMagenta, QT_TRANSLATE_NOOP("QtColorComboBox", "Dark magenta")},
    {Qt::yellow, QT_TRANSLATE_NOOP("QtColorComboBox", "Yellow")},
    {Qt::darkYellow, QT_TRANSLATE_NOOP("QtColorComboBox", "Dark yellow")},
    {Qt::gray, QT_TRANSLATE_NOOP("QtColorComboBox", "Gray")},
    {Qt::darkGray, QT_TRANSLATE_NOOP("QtColorComboBox", "Dark gray")},
    {Qt::lightGray, QT_TRANSLATE_NOOP("QtColorComboBox", "Light gray")},
};

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(swatchSize, swatchSize);
    // An invalid colour has no swatch to show: the entry keeps a blank, clear square beside its name.
    pixmap.fill(Qt::transparent);
    if (color.isValid()) {
        QPainter painter(&pixmap);
        painter.setPen(Qt::gray);
        painter.setBrush(color);
        // The one-pixel outline adds to the size, so a rectangle of 11 x 11 covers the whole
        // pixmap of 12 x 12.
        painter.drawRect(0, 0, swatchSize - 1, swatchSize - 1);
    }
    return QIcon(pixmap);
}

QColor toColor(const QVariant &value)
{
    // An entry without data, such as "More...", gives an invalid colour.
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

} // namespace

QtColorComboBox::QtColorComboBox(QWidget *parent, const char *name) : QComboBox(parent)
{
    Q_UNUSED(name)
    // The list draws its entries as item-view rows, measured by their swatch and name, so that the popup opens as
    // wide as the longest name. As menu items they were measured short and cut ("Dark ...genta").
    setItemDelegate(new QStyledItemDelegate(this));
    connect(this, qOverload<int>(&QComboBox::activated), this, &QtColorComboBox::emitActivatedColor);
    connect(this, qOverload<int>(&QComboBox::highlighted), this, &QtColorComboBox::emitHighlightedColor);
    // Whatever made an entry current, a cancelled colour dialog falls back on it.
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Passing over "More..." must not overwrite the colour to return to, and -1 means that no
        // entry is current.
        if (index >= 0 && !isMoreEntry(index))
            m_lastColor = color(index);
    });
}

void QtColorComboBox::insertColor(int index, const QColor &color, const QString &name)
{
    const QIcon icon = swatch(color);
    // An index equal to colorCount() stays and lands just before "More...", which is how colours
    // are appended. With 17 colours 17 stays, while 30 becomes 16.
    if (m_colorDialogEnabled && index > colorCount())
        index = colorCount() - 1;
    insertItem(index, icon, name, color);
}

int QtColorComboBox::colorCount() const
{
    return m_colorDialogEnabled ? count() - 1 : count();
}

void QtColorComboBox::setCurrentColor(const QColor &color, bool insert)
{
    for (int i = 0; i < colorCount(); ++i) {
        // The parameter hides the member function, hence the qualified call. QColor compares the
        // colour model too, so a red given as HSV does not match an RGB red.
        if (QtColorComboBox::color(i) == color) {
            setCurrentIndex(i);
            return;
        }
    }
    if (!insert)
        return;
    addUserColor(color);
    setCurrentIndex(colorCount() - 1);
    m_lastColor = color;
}

QColor QtColorComboBox::currentColor() const
{
    return currentIndex() < 0 ? QColor() : toColor(itemData(currentIndex()));
}

QColor QtColorComboBox::color(int index) const
{
    if (isMoreEntry(index))
        return {};
    return toColor(itemData(index));
}

void QtColorComboBox::setColorDialogEnabled(bool enabled)
{
    // Without this check a second enabling would add another "More...", and a second disabling
    // would remove a real colour.
    if (m_colorDialogEnabled == enabled)
        return;
    m_colorDialogEnabled = enabled;
    if (enabled)
        addItem(tr("More..."));
    else
        removeItem(count() - 1);
}

void QtColorComboBox::setStandardColors()
{
    for (const StandardColor &standard : standardColors)
        insertColor(colorCount(), QColor(standard.color), tr(standard.name));
}

QSize QtColorComboBox::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // The swatch and its gap take 20 pixels at the standard resolution and grow with the icon size.
    constexpr int SwatchGap = 4;
    // Icons 16 pixels wide need 20, icons 24 wide need 28. The style then adds the frame and the
    // arrow around this content.
    const int swatch = qMax(20, iconSize().width() + SwatchGap);
    const QSize content(metrics.horizontalAdvance(tr("User Color 99")) + swatch, metrics.height() + 4);
    QStyleOptionComboBox option;
    option.initFrom(this);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this);
}

QSize QtColorComboBox::minimumSizeHint() const
{
    return sizeHint();
}

void QtColorComboBox::emitActivatedColor(int index)
{
    QColor result;
    if (isMoreEntry(index)) {
        const QColor chosen = QColorDialog::getColor(Qt::white);
        if (chosen.isValid()) {
            addUserColor(chosen);
            // With 17 colours "More..." is entry 17. The new colour is inserted there and pushes
            // "More..." to 18, so the old index now names the new colour.
            setCurrentIndex(index);
            result = chosen;
        } else {
            // The search goes by colour, so where two entries share it the first one becomes
            // current. Nothing is added if none matches.
            setCurrentColor(m_lastColor, false);
            // Before any colour was current there is nothing to go back to, and "More..." is no choice.
            if (isMoreEntry(currentIndex()))
                setCurrentIndex(-1);
            result = currentColor();
        }
    } else {
        result = toColor(itemData(index));
    }
    update();
    m_lastColor = result;
    emit activated(result);
}

void QtColorComboBox::emitHighlightedColor(int index)
{
    if (isMoreEntry(index))
        return;
    emit highlighted(color(index));
}

bool QtColorComboBox::isMoreEntry(int index) const
{
    return m_colorDialogEnabled && index == count() - 1;
}

void QtColorComboBox::addUserColor(const QColor &color)
{
    // The count only rises and serves both the dialog and setCurrentColor(), so two added colours
    // do not share a number.
    ++m_userColorCount;
    insertColor(colorCount(), color, tr("User color %1").arg(m_userColorCount));
}

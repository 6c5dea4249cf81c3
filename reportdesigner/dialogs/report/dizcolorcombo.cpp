/*
 * Fills a combo box with Qt's named colours and keeps each colour as the decoration of its entry,
 * so the swatch on show and the value that color() and setColor() look up are the same data.
 */
#include "dizcolorcombo.h"

DIZColorCombo::DIZColorCombo(QWidget *parent) : QComboBox(parent)
{
    populateList();
}

void DIZColorCombo::populateList()
{
    const QStringList names = QColor::colorNames();
    for (int i = 0; i < names.size(); ++i) {
        insertItem(i, names.at(i));
        QColor color;
        color.setNamedColor(names.at(i));
        setItemData(i, color, Qt::DecorationRole);
    }
}

QColor DIZColorCombo::color() const
{
    const QVariant data = itemData(currentIndex(), Qt::DecorationRole);
    if (data.canConvert<QColor>())
        return data.value<QColor>();
    return QColor();
}

void DIZColorCombo::setColor(const QColor &color)
{
    setCurrentIndex(findData(color, Qt::DecorationRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

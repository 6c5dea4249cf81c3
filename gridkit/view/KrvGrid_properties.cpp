/*
 * Reads and writes the grid's style values through typed accessors keyed by property id. Each
 * getter asks styleValue for the C++ type of its property, and each setter wraps its argument in a
 * QVariant of that same type and hands it to m_styleSheet, so the type and id of a pair must stay
 * in step. The static getProperty reaches the stored QVariant itself. The typed accessors neither
 * check nor adjust a value, and each names a single property id.
 */
#include "KrvGrid.h"

// The getters and setters of the grid's style-sheet properties. Setting one repaints nothing: its readers take it at
// their next use.

namespace Korvan {

// Returns a reference to the stored value, not a copy, so assigning to it changes the entry
// without going through setProperty or a typed setter. The caller must then keep the QVariant's
// type the one the matching getter asks for. The grid pointer must not be null.
QVariant &GridStyleSheetInfo::getProperty(Grid *grid, PropID id)
{
    return grid->styleSheetInfo().m_values[id];
}

QColor Grid::getFixedSeparatorColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::FixedSeparatorColor);
}

// An invalid colour is still wrapped: passing QColor() hands over a QVariant that holds an invalid
// QColor, which is not the same as an invalid QVariant.
void Grid::setFixedSeparatorColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::FixedSeparatorColor, QVariant::fromValue(value));
}

int Grid::getFixedSeparatorWidth() const
{
    return styleValue<int>(GridStyleSheetInfo::FixedSeparatorWidth);
}

// setFixedSeparatorWidth(2) hands over a QVariant holding the int 2 under the width id; the
// separator's colour and style have ids of their own and are not passed along.
void Grid::setFixedSeparatorWidth(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::FixedSeparatorWidth, QVariant::fromValue(value));
}

// The style is a bare int, so a caller that works with an enum has to convert it on both the way
// in and the way out.
int Grid::getFixedSeparatorStyle() const
{
    return styleValue<int>(GridStyleSheetInfo::FixedSeparatorStyle);
}

void Grid::setFixedSeparatorStyle(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::FixedSeparatorStyle, QVariant::fromValue(value));
}

int Grid::getHeaderHeight() const
{
    return styleValue<int>(GridStyleSheetInfo::HeaderHeight);
}

// Zero and negative heights are passed on as given, since no range is applied here.
void Grid::setHeaderHeight(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderHeight, QVariant::fromValue(value));
}

// Asks for the colour id alone. The brush below is a separate entry, and this method does not
// derive a colour from it.
QColor Grid::getHeaderColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::HeaderColor);
}

void Grid::setHeaderColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderColor, QVariant::fromValue(value));
}

QBrush Grid::getHeaderBrush() const
{
    return styleValue<QBrush>(GridStyleSheetInfo::HeaderBrush);
}

// A QBrush can carry a pattern, gradient or texture that a QColor cannot. The header colour is not
// updated from it here, so code that needs the two to agree must set both.
void Grid::setHeaderBrush(const QBrush &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderBrush, QVariant::fromValue(value));
}

QColor Grid::getHeaderTextColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::HeaderTextColor);
}

void Grid::setHeaderTextColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderTextColor, QVariant::fromValue(value));
}

QFont Grid::getHeaderTextFont() const
{
    return styleValue<QFont>(GridStyleSheetInfo::HeaderTextFont);
}

// The font goes whole under the font id. With a 12 point font, the 12 is not copied to the size id
// below, nor the family name to the family id.
void Grid::setHeaderTextFont(const QFont &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderTextFont, QVariant::fromValue(value));
}

// The int has no unit attached: QFont tells point size from pixel size, but this accessor does
// not.
int Grid::getHeaderTextFontSize() const
{
    return styleValue<int>(GridStyleSheetInfo::HeaderTextFontSize);
}

void Grid::setHeaderTextFontSize(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderTextFontSize, QVariant::fromValue(value));
}

QString Grid::getHeaderTextFontFamily() const
{
    return styleValue<QString>(GridStyleSheetInfo::HeaderTextFontFamily);
}

// Only the name is passed on. No font is looked up or built here, so a family that is not
// installed goes unnoticed at this point.
void Grid::setHeaderTextFontFamily(const QString &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderTextFontFamily, QVariant::fromValue(value));
}

QColor Grid::getHeaderBorderColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::HeaderBorderColor);
}

void Grid::setHeaderBorderColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderBorderColor, QVariant::fromValue(value));
}

// Colour, size and style of the header border are separate entries, so changing the whole border
// takes three calls, in any order.
int Grid::getHeaderBorderSize() const
{
    return styleValue<int>(GridStyleSheetInfo::HeaderBorderSize);
}

void Grid::setHeaderBorderSize(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderBorderSize, QVariant::fromValue(value));
}

int Grid::getHeaderBorderStyle() const
{
    return styleValue<int>(GridStyleSheetInfo::HeaderBorderStyle);
}

void Grid::setHeaderBorderStyle(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::HeaderBorderStyle, QVariant::fromValue(value));
}

// The SummaryItem entries have ids apart from the SummaryGroupItem entries further down, so a
// value set for one set is not passed to the other.
int Grid::getSummaryItemHeight() const
{
    return styleValue<int>(GridStyleSheetInfo::SummaryItemHeight);
}

void Grid::setSummaryItemHeight(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryItemHeight, QVariant::fromValue(value));
}

QColor Grid::getSummaryItemTextColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::SummaryItemTextColor);
}

void Grid::setSummaryItemTextColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryItemTextColor, QVariant::fromValue(value));
}

QColor Grid::getSummaryItemBackgroundColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::SummaryItemBackgroundColor);
}

// The QColor's alpha goes along with it, so a translucent background is handed over with its
// transparency.
void Grid::setSummaryItemBackgroundColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryItemBackgroundColor, QVariant::fromValue(value));
}

QColor Grid::getSummaryItemBorderColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::SummaryItemBorderColor);
}

void Grid::setSummaryItemBorderColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryItemBorderColor, QVariant::fromValue(value));
}

int Grid::getSummaryItemBorderSize() const
{
    return styleValue<int>(GridStyleSheetInfo::SummaryItemBorderSize);
}

void Grid::setSummaryItemBorderSize(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryItemBorderSize, QVariant::fromValue(value));
}

int Grid::getSummaryItemBorderStyle() const
{
    return styleValue<int>(GridStyleSheetInfo::SummaryItemBorderStyle);
}

void Grid::setSummaryItemBorderStyle(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryItemBorderStyle, QVariant::fromValue(value));
}

// The group accessors repeat the SummaryItem set one for one. When a pair is copied between the
// two, the id must change in both getter and setter, because a wrong id still compiles.
int Grid::getSummaryGroupItemHeight() const
{
    return styleValue<int>(GridStyleSheetInfo::SummaryGroupItemHeight);
}

void Grid::setSummaryGroupItemHeight(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryGroupItemHeight, QVariant::fromValue(value));
}

QColor Grid::getSummaryGroupItemTextColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::SummaryGroupItemTextColor);
}

void Grid::setSummaryGroupItemTextColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryGroupItemTextColor, QVariant::fromValue(value));
}

QColor Grid::getSummaryGroupItemBackgroundColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::SummaryGroupItemBackgroundColor);
}

void Grid::setSummaryGroupItemBackgroundColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryGroupItemBackgroundColor, QVariant::fromValue(value));
}

QColor Grid::getSummaryGroupItemBorderColor() const
{
    return styleValue<QColor>(GridStyleSheetInfo::SummaryGroupItemBorderColor);
}

// Setting the SummaryItem border colour to red and this one to blue hands red to one id and blue
// to the other; neither call overrides the other's entry.
void Grid::setSummaryGroupItemBorderColor(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryGroupItemBorderColor, QVariant::fromValue(value));
}

int Grid::getSummaryGroupItemBorderSize() const
{
    return styleValue<int>(GridStyleSheetInfo::SummaryGroupItemBorderSize);
}

void Grid::setSummaryGroupItemBorderSize(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryGroupItemBorderSize, QVariant::fromValue(value));
}

int Grid::getSummaryGroupItemBorderStyle() const
{
    return styleValue<int>(GridStyleSheetInfo::SummaryGroupItemBorderStyle);
}

void Grid::setSummaryGroupItemBorderStyle(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SummaryGroupItemBorderStyle, QVariant::fromValue(value));
}

// Group levels 0 to 7 each have an id and an accessor pair. The level is part of the method name,
// not an argument, so code that holds a level number must choose the method or the id itself.
QColor Grid::getGroupColorLevel0() const
{
    return styleValue<QColor>(GridStyleSheetInfo::GroupColorLevel0);
}

void Grid::setGroupColorLevel0(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::GroupColorLevel0, QVariant::fromValue(value));
}

QColor Grid::getGroupColorLevel1() const
{
    return styleValue<QColor>(GridStyleSheetInfo::GroupColorLevel1);
}

void Grid::setGroupColorLevel1(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::GroupColorLevel1, QVariant::fromValue(value));
}

QColor Grid::getGroupColorLevel2() const
{
    return styleValue<QColor>(GridStyleSheetInfo::GroupColorLevel2);
}

void Grid::setGroupColorLevel2(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::GroupColorLevel2, QVariant::fromValue(value));
}

// No level falls back to another here: this asks for the level 3 id alone, even if only level 2
// was ever set.
QColor Grid::getGroupColorLevel3() const
{
    return styleValue<QColor>(GridStyleSheetInfo::GroupColorLevel3);
}

void Grid::setGroupColorLevel3(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::GroupColorLevel3, QVariant::fromValue(value));
}

QColor Grid::getGroupColorLevel4() const
{
    return styleValue<QColor>(GridStyleSheetInfo::GroupColorLevel4);
}

void Grid::setGroupColorLevel4(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::GroupColorLevel4, QVariant::fromValue(value));
}

QColor Grid::getGroupColorLevel5() const
{
    return styleValue<QColor>(GridStyleSheetInfo::GroupColorLevel5);
}

void Grid::setGroupColorLevel5(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::GroupColorLevel5, QVariant::fromValue(value));
}

QColor Grid::getGroupColorLevel6() const
{
    return styleValue<QColor>(GridStyleSheetInfo::GroupColorLevel6);
}

void Grid::setGroupColorLevel6(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::GroupColorLevel6, QVariant::fromValue(value));
}

// The last level with a colour of its own. A further level would need a new id as well as a new
// pair, and this method does not say which colour deeper groups take.
QColor Grid::getGroupColorLevel7() const
{
    return styleValue<QColor>(GridStyleSheetInfo::GroupColorLevel7);
}

void Grid::setGroupColorLevel7(const QColor &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::GroupColorLevel7, QVariant::fromValue(value));
}

// A number, unlike the bool options that follow. Zero and negative values get no special treatment
// here.
int Grid::getKeepGroupLevelExpanded() const
{
    return styleValue<int>(GridStyleSheetInfo::KeepGroupLevelExpanded);
}

void Grid::setKeepGroupLevelExpanded(int value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::KeepGroupLevelExpanded, QVariant::fromValue(value));
}

bool Grid::getColumnAutoWidth() const
{
    return styleValue<bool>(GridStyleSheetInfo::ColumnAutoWidth);
}

// The bool parameter makes the QVariant hold a bool. An int argument is converted on the way in,
// so 2 arrives as true.
void Grid::setColumnAutoWidth(bool value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::ColumnAutoWidth, QVariant::fromValue(value));
}

bool Grid::getRowAutoHeight() const
{
    return styleValue<bool>(GridStyleSheetInfo::RowAutoHeight);
}

// Passes on the flag only; no row height is computed in this call.
void Grid::setRowAutoHeight(bool value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::RowAutoHeight, QVariant::fromValue(value));
}

// The properties from here to the end are QPixmaps. Copies of a pixmap share their pixel data
// until one is changed, so returning by value is cheap.
QPixmap Grid::getFocusRowIndicatorIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::FocusRowIndicatorIcon);
}

// A null pixmap is still wrapped as a QPixmap, so passing QPixmap() hands over an empty icon, not
// an invalid QVariant.
void Grid::setFocusRowIndicatorIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::FocusRowIndicatorIcon, QVariant::fromValue(value));
}

QPixmap Grid::getSortAscendingIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::SortAscendingIcon);
}

void Grid::setSortAscendingIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SortAscendingIcon, QVariant::fromValue(value));
}

// A separate picture from the ascending icon; neither is made here by flipping the other, so a
// custom pair needs both setters.
QPixmap Grid::getSortDescendingIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::SortDescendingIcon);
}

void Grid::setSortDescendingIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::SortDescendingIcon, QVariant::fromValue(value));
}

// The id is ColumnFilterToolIcon although the method name lacks the word Column, so a search for
// one name does not find the other.
QPixmap Grid::getFilterToolIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::ColumnFilterToolIcon);
}

void Grid::setFilterToolIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::ColumnFilterToolIcon, QVariant::fromValue(value));
}

// The id again has the extra Column. The bold icon is an entry of its own and is not produced from
// the regular one here.
QPixmap Grid::getFilterToolBoldIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::ColumnFilterToolBoldIcon);
}

void Grid::setFilterToolBoldIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::ColumnFilterToolBoldIcon, QVariant::fromValue(value));
}

QPixmap Grid::getColumnMenuToolIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::ColumnMenuToolIcon);
}

void Grid::setColumnMenuToolIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::ColumnMenuToolIcon, QVariant::fromValue(value));
}

// The on and off pictures are set separately, so replacing just one can leave a check box with two
// mismatched looks.
QPixmap Grid::getCheckBoxOnIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::CheckBoxOnIcon);
}

void Grid::setCheckBoxOnIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::CheckBoxOnIcon, QVariant::fromValue(value));
}

QPixmap Grid::getCheckBoxOffIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::CheckBoxOffIcon);
}

void Grid::setCheckBoxOffIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::CheckBoxOffIcon, QVariant::fromValue(value));
}

// Filter check boxes use their own ids. This getter does not ask for the plain CheckBoxOn icon,
// and setting that icon does not pass it here.
QPixmap Grid::getFilterCheckBoxOnIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::FilterCheckBoxOnIcon);
}

void Grid::setFilterCheckBoxOnIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::FilterCheckBoxOnIcon, QVariant::fromValue(value));
}

QPixmap Grid::getFilterCheckBoxOffIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::FilterCheckBoxOffIcon);
}

void Grid::setFilterCheckBoxOffIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::FilterCheckBoxOffIcon, QVariant::fromValue(value));
}

QPixmap Grid::getEditorPopupOkIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::EditorPopupOkIcon);
}

void Grid::setEditorPopupOkIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::EditorPopupOkIcon, QVariant::fromValue(value));
}

// Cancel and cross are distinct entries of the same type, so swapping their ids would compile and
// show only as the wrong picture.
QPixmap Grid::getEditorPopupCancelIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::EditorPopupCancelIcon);
}

void Grid::setEditorPopupCancelIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::EditorPopupCancelIcon, QVariant::fromValue(value));
}

QPixmap Grid::getEditorPopupCrossIcon() const
{
    return styleValue<QPixmap>(GridStyleSheetInfo::EditorPopupCrossIcon);
}

// The pixmap is handed over at the size and device pixel ratio it already has; no scaling is done
// here.
void Grid::setEditorPopupCrossIcon(const QPixmap &value)
{
    m_styleSheet.setProperty(GridStyleSheetInfo::EditorPopupCrossIcon, QVariant::fromValue(value));
}

} // namespace Korvan

/*
 * Declares a grid widget that keeps three things: the root view it owns, the view type last asked
 * for and a store of style-sheet values. Most of the interface is properties with a getter and a
 * setter, which Qt style sheets can set through qproperty rules when the widget is polished. A
 * view enters through setViewType() or setRootView(), and saving or loading a layout fails without
 * one. The free functions at the end sort primitives by kind and lead from them to columns.
 */
#pragma once

#include "KrvGraphicControl.h"
#include "KrvGridHitInfo.h"
#include "KrvGridStyleSheetInfo.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPixmap>

class QIODevice;

namespace Korvan {

// Forward declarations are enough for the pointers below; code that calls into rootView() has to
// include KrvGridViewBase.h itself.
class GraphicPrimitive;
class GridColumnBase;
class GridTabColumnPrimitiveBase;
class GridThemeManager;
class GridViewBase;

/// The data grid widget. It shows one root view, chosen by type through createView(), and paints a placeholder while
/// it has none. Its style-sheet properties override what the view options and the theme would give.
///
/// Every grid joins the process's theme manager; the last one to go takes the theme with it.
class Grid : public GraphicControl
{
    Q_OBJECT
    Q_PROPERTY(GridViewType viewType READ viewType WRITE setViewType)
    Q_PROPERTY(Korvan::GridViewBase *rootView READ rootView)
    Q_PROPERTY(QColor fixedSeparatorColor READ getFixedSeparatorColor WRITE setFixedSeparatorColor)
    Q_PROPERTY(int fixedSeparatorWidth READ getFixedSeparatorWidth WRITE setFixedSeparatorWidth)
    Q_PROPERTY(int fixedSeparatorStyle READ getFixedSeparatorStyle WRITE setFixedSeparatorStyle)
    Q_PROPERTY(int headerHeight READ getHeaderHeight WRITE setHeaderHeight)
    Q_PROPERTY(QColor headerColor READ getHeaderColor WRITE setHeaderColor)
    Q_PROPERTY(QBrush headerBrush READ getHeaderBrush WRITE setHeaderBrush)
    Q_PROPERTY(QColor headerTextColor READ getHeaderTextColor WRITE setHeaderTextColor)
    Q_PROPERTY(QFont headerTextFont READ getHeaderTextFont WRITE setHeaderTextFont)
    Q_PROPERTY(int headerTextFontSize READ getHeaderTextFontSize WRITE setHeaderTextFontSize)
    Q_PROPERTY(QString headerTextFontFamily READ getHeaderTextFontFamily WRITE setHeaderTextFontFamily)
    Q_PROPERTY(QColor headerBorderColor READ getHeaderBorderColor WRITE setHeaderBorderColor)
    Q_PROPERTY(int headerBorderSize READ getHeaderBorderSize WRITE setHeaderBorderSize)
    Q_PROPERTY(int headerBorderStyle READ getHeaderBorderStyle WRITE setHeaderBorderStyle)
    Q_PROPERTY(int summaryItemHeight READ getSummaryItemHeight WRITE setSummaryItemHeight)
    Q_PROPERTY(QColor summaryItemTextColor READ getSummaryItemTextColor WRITE setSummaryItemTextColor)
    Q_PROPERTY(QColor summaryItemBackgroundColor READ getSummaryItemBackgroundColor WRITE setSummaryItemBackgroundColor)
    Q_PROPERTY(QColor summaryItemBorderColor READ getSummaryItemBorderColor WRITE setSummaryItemBorderColor)
    Q_PROPERTY(int summaryItemBorderSize READ getSummaryItemBorderSize WRITE setSummaryItemBorderSize)
    Q_PROPERTY(int summaryItemBorderStyle READ getSummaryItemBorderStyle WRITE setSummaryItemBorderStyle)
    Q_PROPERTY(int summaryGroupItemHeight READ getSummaryGroupItemHeight WRITE setSummaryGroupItemHeight)
    Q_PROPERTY(QColor summaryGroupItemTextColor READ getSummaryGroupItemTextColor WRITE setSummaryGroupItemTextColor)
    Q_PROPERTY(QColor summaryGroupItemBackgroundColor READ getSummaryGroupItemBackgroundColor WRITE
                   setSummaryGroupItemBackgroundColor)
    Q_PROPERTY(
        QColor summaryGroupItemBorderColor READ getSummaryGroupItemBorderColor WRITE setSummaryGroupItemBorderColor)
    Q_PROPERTY(int summaryGroupItemBorderSize READ getSummaryGroupItemBorderSize WRITE setSummaryGroupItemBorderSize)
    Q_PROPERTY(int summaryGroupItemBorderStyle READ getSummaryGroupItemBorderStyle WRITE setSummaryGroupItemBorderStyle)
    Q_PROPERTY(QColor groupColorLevel0 READ getGroupColorLevel0 WRITE setGroupColorLevel0)
    Q_PROPERTY(QColor groupColorLevel1 READ getGroupColorLevel1 WRITE setGroupColorLevel1)
    Q_PROPERTY(QColor groupColorLevel2 READ getGroupColorLevel2 WRITE setGroupColorLevel2)
    Q_PROPERTY(QColor groupColorLevel3 READ getGroupColorLevel3 WRITE setGroupColorLevel3)
    Q_PROPERTY(QColor groupColorLevel4 READ getGroupColorLevel4 WRITE setGroupColorLevel4)
    Q_PROPERTY(QColor groupColorLevel5 READ getGroupColorLevel5 WRITE setGroupColorLevel5)
    Q_PROPERTY(QColor groupColorLevel6 READ getGroupColorLevel6 WRITE setGroupColorLevel6)
    Q_PROPERTY(QColor groupColorLevel7 READ getGroupColorLevel7 WRITE setGroupColorLevel7)
    Q_PROPERTY(int keepGroupLevelExpanded READ getKeepGroupLevelExpanded WRITE setKeepGroupLevelExpanded)
    Q_PROPERTY(bool columnAutoWidth READ getColumnAutoWidth WRITE setColumnAutoWidth)
    Q_PROPERTY(bool rowAutoHeight READ getRowAutoHeight WRITE setRowAutoHeight)
    Q_PROPERTY(QPixmap focusRowIndicatorIcon READ getFocusRowIndicatorIcon WRITE setFocusRowIndicatorIcon)
    Q_PROPERTY(QPixmap sortAscendingIcon READ getSortAscendingIcon WRITE setSortAscendingIcon)
    Q_PROPERTY(QPixmap sortDescendingIcon READ getSortDescendingIcon WRITE setSortDescendingIcon)
    Q_PROPERTY(QPixmap columnFilterToolIcon READ getFilterToolIcon WRITE setFilterToolIcon)
    Q_PROPERTY(QPixmap columnFilterToolBoldIcon READ getFilterToolBoldIcon WRITE setFilterToolBoldIcon)
    Q_PROPERTY(QPixmap columnMenuToolIcon READ getColumnMenuToolIcon WRITE setColumnMenuToolIcon)
    Q_PROPERTY(QPixmap checkBoxOnIcon READ getCheckBoxOnIcon WRITE setCheckBoxOnIcon)
    Q_PROPERTY(QPixmap checkBoxOffIcon READ getCheckBoxOffIcon WRITE setCheckBoxOffIcon)
    Q_PROPERTY(QPixmap filterCheckBoxOnIcon READ getFilterCheckBoxOnIcon WRITE setFilterCheckBoxOnIcon)
    Q_PROPERTY(QPixmap filterCheckBoxOffIcon READ getFilterCheckBoxOffIcon WRITE setFilterCheckBoxOffIcon)
    Q_PROPERTY(QPixmap editorPopupOkIcon READ getEditorPopupOkIcon WRITE setEditorPopupOkIcon)
    Q_PROPERTY(QPixmap editorPopupCancelIcon READ getEditorPopupCancelIcon WRITE setEditorPopupCancelIcon)
    Q_PROPERTY(QPixmap editorPopupCrossIcon READ getEditorPopupCrossIcon WRITE setEditorPopupCrossIcon)
public:
    enum GridViewType { UndefinedView = 0, TableView = 1, BandedTableView = 2, CardView = 3 };
    // Puts the enumerator names into the meta-object, so the viewType property can also be set by
    // a key such as TableView.
    Q_ENUM(GridViewType)

    /// What a saved layout holds. With no bit set nothing is written.
    /// What a saved layout holds besides the columns and the options. With no bit set nothing is written.
    enum SaveOptionFlag {
        // Turns on the XML writer's line breaks and indents. It still counts as a bit: with
        // SaveFormatted alone the set is not empty and the view's saveToXML() runs.
        SaveFormatted = 0x01,
        SaveFilter = 0x04,
        SaveFilterHistory = 0x08,
        SaveFindPanel = 0x10,
        SaveSummary = 0x20,
        SaveRowsState = 0x40,
        // The sum is 1 + 4 + 8 + 16 + 32 + 64 = 125, or 0x7D; 0x02 belongs to no option. A new
        // option has to be added here too, or the save methods leave it out by default.
        SaveAll = SaveFormatted | SaveFilter | SaveFilterHistory | SaveFindPanel | SaveSummary | SaveRowsState,
    };
    Q_DECLARE_FLAGS(SaveOptionFlags, SaveOptionFlag)

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    // Ask for the manager again instead of storing the pointer: the destructor of the last grid
    // destroys the instance.
    static GridThemeManager *themeManager();
    /// A grid text translated in the context "Korvan::Grid".
    static QString tr_compatible(const char *text, const char *disambiguation = nullptr);
    /// Installs the grid's translation for a locale name such as "fr_fr", or for the system's languages when it is
    /// empty. Only the first success counts; later calls answer true at once.
    static bool loadTranslation(const QString &name = QString());

    // The last type given to setViewType(), even when createView() had no view for it.
    // setRootView() does not touch it, so a view installed directly can stand beside
    // UndefinedView.
    GridViewType viewType() const { return m_viewType; }
    /// Replaces the root view; a type without a view leaves the grid unconfigured.
    void setViewType(GridViewType type);
    // Null while the grid is unconfigured. The next setViewType() or setRootView() destroys the
    // view behind the pointer, so fetch it again after those.
    GridViewBase *rootView() const { return m_rootView; }
    /// The grid owns the view.
    void setRootView(GridViewBase *view);

    GridHitInfo hitInfo(const QPoint &pos);
    QList<GridHitInfo> hitInfoAll() const;

    // Answers false without a root view, whatever the flags. If writing fails, a file of that name
    // keeps its old content.
    bool saveLayoutToFile(const QString &fileName, SaveOptionFlags flags = SaveAll);
    // Writes to the device while the view produces the XML, so a failure can leave part of a
    // layout there; saveLayoutToFile() avoids that by way of QSaveFile. The device must be open
    // for writing, and closing it stays with the caller.
    bool saveLayoutToDevice(QIODevice *device, SaveOptionFlags flags = SaveAll);
    bool loadLayoutFromFile(const QString &fileName);
    // Reads the device to its end before parsing, so it cannot pick one layout out of a longer
    // stream. It answers false without a view or device, when the bytes cannot be read within
    // FileCheck::MostFileBytes and when the entities exceed their bound; the current layout is
    // then as before.
    bool loadLayoutFromDevice(QIODevice *device);

    const GridStyleSheetInfo &styleSheetInfo() const { return m_styleSheet; }
    // Writing through this reference bypasses the property setters below. What is stored is
    // cleared by the next styleChanged() if the widget carries no style sheet.
    GridStyleSheetInfo &styleSheetInfo() { return m_styleSheet; }

    // The hint of the view's layout when there is one, else 200 x 200 scaled for the DPI.
    QSize sizeHint() const override;
    bool isPaintLocked() const override;
    GridNativeDragObject *createNativeDragDropObject(const QPoint &point) override;
    // Goes to the view's options alone; unlike a font or style change it requests no new layout.
    void paletteChanged() override;
    void fontChanged() override;
    // Also runs for each newly installed view, from setRootView(). It asks the theme manager to
    // update its views as well, so the work is not confined to this grid.
    void styleChanged() override;

    // From here to setEditorPopupCrossIcon() each pair serves one Q_PROPERTY, which names both
    // methods, so a rename has to be made in the macro as well. A sheet uses the property name, as
    // in qproperty-fixedSeparatorWidth: 2.
    QColor getFixedSeparatorColor() const;
    void setFixedSeparatorColor(const QColor &value);
    int getFixedSeparatorWidth() const;
    void setFixedSeparatorWidth(int value);
    int getFixedSeparatorStyle() const;
    void setFixedSeparatorStyle(int value);
    int getHeaderHeight() const;
    void setHeaderHeight(int value);
    QColor getHeaderColor() const;
    void setHeaderColor(const QColor &value);
    QBrush getHeaderBrush() const;
    void setHeaderBrush(const QBrush &value);
    QColor getHeaderTextColor() const;
    void setHeaderTextColor(const QColor &value);
    // The whole font is one property, and its size and family are two more, so a sheet can name a
    // size without spelling out a font.
    QFont getHeaderTextFont() const;
    void setHeaderTextFont(const QFont &value);
    int getHeaderTextFontSize() const;
    void setHeaderTextFontSize(int value);
    QString getHeaderTextFontFamily() const;
    void setHeaderTextFontFamily(const QString &value);
    QColor getHeaderBorderColor() const;
    void setHeaderBorderColor(const QColor &value);
    int getHeaderBorderSize() const;
    void setHeaderBorderSize(int value);
    int getHeaderBorderStyle() const;
    void setHeaderBorderStyle(int value);
    int getSummaryItemHeight() const;
    void setSummaryItemHeight(int value);
    QColor getSummaryItemTextColor() const;
    void setSummaryItemTextColor(const QColor &value);
    QColor getSummaryItemBackgroundColor() const;
    void setSummaryItemBackgroundColor(const QColor &value);
    QColor getSummaryItemBorderColor() const;
    void setSummaryItemBorderColor(const QColor &value);
    int getSummaryItemBorderSize() const;
    void setSummaryItemBorderSize(int value);
    int getSummaryItemBorderStyle() const;
    void setSummaryItemBorderStyle(int value);
    // Group summaries have six properties of their own, matching the six summaryItem ones above.
    int getSummaryGroupItemHeight() const;
    void setSummaryGroupItemHeight(int value);
    QColor getSummaryGroupItemTextColor() const;
    void setSummaryGroupItemTextColor(const QColor &value);
    QColor getSummaryGroupItemBackgroundColor() const;
    void setSummaryGroupItemBackgroundColor(const QColor &value);
    QColor getSummaryGroupItemBorderColor() const;
    void setSummaryGroupItemBorderColor(const QColor &value);
    int getSummaryGroupItemBorderSize() const;
    void setSummaryGroupItemBorderSize(int value);
    int getSummaryGroupItemBorderStyle() const;
    void setSummaryGroupItemBorderStyle(int value);
    // Levels count from 0 to 7. Qt properties take no index, so each level needs a property and a
    // pair of its own, and so would a ninth.
    QColor getGroupColorLevel0() const;
    void setGroupColorLevel0(const QColor &value);
    QColor getGroupColorLevel1() const;
    void setGroupColorLevel1(const QColor &value);
    QColor getGroupColorLevel2() const;
    void setGroupColorLevel2(const QColor &value);
    QColor getGroupColorLevel3() const;
    void setGroupColorLevel3(const QColor &value);
    QColor getGroupColorLevel4() const;
    void setGroupColorLevel4(const QColor &value);
    QColor getGroupColorLevel5() const;
    void setGroupColorLevel5(const QColor &value);
    QColor getGroupColorLevel6() const;
    void setGroupColorLevel6(const QColor &value);
    QColor getGroupColorLevel7() const;
    void setGroupColorLevel7(const QColor &value);
    int getKeepGroupLevelExpanded() const;
    void setKeepGroupLevelExpanded(int value);
    bool getColumnAutoWidth() const;
    void setColumnAutoWidth(bool value);
    bool getRowAutoHeight() const;
    void setRowAutoHeight(bool value);
    // For a QPixmap property a style sheet gives a url() value, and Qt loads the pixmap before it
    // calls the setter.
    QPixmap getFocusRowIndicatorIcon() const;
    void setFocusRowIndicatorIcon(const QPixmap &value);
    QPixmap getSortAscendingIcon() const;
    void setSortAscendingIcon(const QPixmap &value);
    QPixmap getSortDescendingIcon() const;
    void setSortDescendingIcon(const QPixmap &value);
    // Property and method names differ for this pair and the next: a sheet has to say
    // columnFilterToolIcon and columnFilterToolBoldIcon.
    QPixmap getFilterToolIcon() const;
    void setFilterToolIcon(const QPixmap &value);
    QPixmap getFilterToolBoldIcon() const;
    void setFilterToolBoldIcon(const QPixmap &value);
    QPixmap getColumnMenuToolIcon() const;
    void setColumnMenuToolIcon(const QPixmap &value);
    QPixmap getCheckBoxOnIcon() const;
    void setCheckBoxOnIcon(const QPixmap &value);
    QPixmap getCheckBoxOffIcon() const;
    void setCheckBoxOffIcon(const QPixmap &value);
    QPixmap getFilterCheckBoxOnIcon() const;
    void setFilterCheckBoxOnIcon(const QPixmap &value);
    QPixmap getFilterCheckBoxOffIcon() const;
    void setFilterCheckBoxOffIcon(const QPixmap &value);
    QPixmap getEditorPopupOkIcon() const;
    void setEditorPopupOkIcon(const QPixmap &value);
    QPixmap getEditorPopupCancelIcon() const;
    void setEditorPopupCancelIcon(const QPixmap &value);
    QPixmap getEditorPopupCrossIcon() const;
    void setEditorPopupCrossIcon(const QPixmap &value);

protected:
    /// The view for a type; null for a type that has none.
    virtual GridViewBase *createView(GridViewType type);
    void paintEvent(QPaintEvent *event) override;

private:
    // T appears in the return type alone, so it cannot be deduced and the caller has to name it;
    // it should suit the value kept under the id.
    template <typename T>
    T styleValue(GridStyleSheetInfo::PropID id) const
    {
        return m_styleSheet.getProperty(id).value<T>();
    }
    void paintPlaceholder();
    GridHitInfo classify(GraphicPrimitive *primitive) const;

    GridStyleSheetInfo m_styleSheet;
    // Assigned in setRootView() alone, which also destroys the old view and resets the control's
    // root. A plain assignment elsewhere would leak the old view and leave its layout as the root.
    GridViewBase *m_rootView = nullptr;
    GridViewType m_viewType = UndefinedView;
};

// Lets SaveFilter | SaveSummary make a SaveOptionFlags of 0x24; without it the result is an int,
// which does not convert to the set. It stays in this namespace so that argument-dependent lookup
// finds the operator.
Q_DECLARE_OPERATORS_FOR_FLAGS(Grid::SaveOptionFlags)

/// Whether the grid's style draws a frame of its own around it.
bool krv_check_native_border(Grid *grid);

/// The primitive itself when it is of the kind asked for, else null; null-safe.
GraphicPrimitive *krv_query_column_primitive(GraphicPrimitive *primitive);
GraphicPrimitive *krv_query_cell_primitive(GraphicPrimitive *primitive);
GraphicPrimitive *krv_query_cell_abstract_primitive(GraphicPrimitive *primitive);
GridTabColumnPrimitiveBase *krv_query_tab_column_primitive(GraphicPrimitive *primitive);
/// The column of a header primitive, and with \a cells also the view's column of a table cell.
GridColumnBase *cast_hitToTableColumn(GridViewBase *view, GraphicPrimitive *primitive, bool cells);

} // namespace Korvan

// GridViewBase is incomplete here, and Qt's meta-type system may demand the full type behind a
// pointer unless it is declared opaque. Both macros specialise templates of Qt, so they stand at
// global scope and spell out the namespace.
Q_DECLARE_OPAQUE_POINTER(Korvan::GridViewBase *)
Q_DECLARE_METATYPE(Korvan::GridViewBase *)

/*
 * Holds the settings of one grid view and the enums that their values come from. Getters written
 * inline return a field as stored, while those defined out of line weigh it against the style
 * sheet, the theme, the grid or the layout. Inline setters only store; out-of-line ones may also
 * pass the change on to the view, its layout or the grid widget. Defaults come from the field
 * initialisers and the constructor, and the change handlers later overwrite the fonts, the line
 * colour and the styled margins.
 */
#pragma once

#include "KrvGridGlobal.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QFont>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPalette>
#include <QPen>
#include <QStringList>

namespace Korvan {

/// The limits of the zoom factor.
inline constexpr double KrvGridMinZoomFactor = 0.25;
// As zoomChanged() reports it in percent, the range runs from 25 to 300.
inline constexpr double KrvGridMaxZoomFactor = 3.0;

class Grid;
class GridViewBase;

/// 0 none, 1 both always, 2 vertical only, 3 horizontal only, 4 both as the content needs.
enum ScrollBarsMode : int {
    // The numbers serve as row indexes in setScrollBars(), so they must stay consecutive from 0,
    // and a new mode needs a row in the table there.
    ScrollNone = 0,
    ScrollBoth = 1,
    ScrollVertical = 2,
    ScrollHorizontal = 3,
    // Also the upper bound of the range check in setScrollBars(); a mode added after it has to
    // move that bound.
    ScrollAuto = 4,
};

/// Style 1 scrolls the rows by pixels, any other by whole rows.
enum ScrollItemStyle : int { ScrollByItem = 0, ScrollByPixel = 1 };

/// Which lines a view draws between its cells; `krv_get_cell_border_lines` reads it.
enum LinesStyle : int {
    LinesNone = 0,
    LinesBoth = 1,
    LinesBoth2D = 2,
    // Choosing GroupRowOffice11 puts this style in force, whatever was set before.
    LinesHorizontal = 3,
    LinesHorizontal2D = 4,
    LinesVertical = 5,
    LinesVertical2D = 6,
};

/// 0 makes a freshly added row flash; any other shows it at the new-row opacity.
enum HighlightEffect : int { FlashEffect = 0, OpacityEffect = 1 };

/// The settings of one view. Setters that change what the view shows ask it for one new layout.
///
/// Some values are not stored here: the cell palette, background, drop support and orientation belong to the grid
/// widget or the view layout. Several getters yield to the grid's style-sheet properties when those are set.
class GridViewOptions : public QObject
{
    Q_OBJECT
public:
    // isMultiSelect() names the two multi policies explicitly, so a further one that allows
    // several items has to be added there.
    enum SelectionPolicy : int {
        NoSelection = 0,
        RowSelection = 1,
        CellSelection = 2,
        MultiRowSelection = 3,
        MultiCellSelection = 4,
    };
    // A change of place concerns the rows layout engine as well as the layout, so it has to go
    // through setGroupSummaryPlace(), which informs both.
    enum GroupSummaryPlace : int {
        SummaryHidden = 0,
        SummaryRowCellsPlace = 1,
        SummaryUnderCaptionPlace = 2,
        SummaryOwnRowPlace = 3,
    };
    enum PreviewRowExpandStyle : int { PreviewExpandNone = 0, PreviewExpandButton = 1, PreviewExpandInCell = 2 };
    // More than a look: switching the style also rewrites the alternating row colours and the
    // transparent background, and Office11 the grid lines.
    enum GroupRowStyle : int { GroupRowDefault = 0, GroupRowOffice11 = 1 };

    // `view` may be null; getters then answer from the fields or defaults. No QObject parent is
    // set, so the object is not deleted along with one and its creator has to see to that.
    explicit GridViewOptions(GridViewBase *view);
    ~GridViewOptions() override;

    GridViewBase *view() const { return m_view; }

    // Appearance
    LinesStyle gridLines() const { return m_gridLines; }
    void setGridLines(LinesStyle style);
    // The reference shows later changes too, such as a new line colour from styleChanged(). Copy
    // the pen if it must stay as it is.
    const QPen &gridLinePen() const { return m_gridLinePen; }
    void setGridLinePen(const QPen &pen);
    QColor gridLineColor() const { return m_gridLinePen.color(); }
    // Changes the colour alone and keeps the width and style of the pen, whereas setGridLinePen()
    // replaces all of it.
    void setGridLineColor(const QColor &color);
    int gridLineWidth() const { return m_gridLinePen.width(); }
    void setGridLineWidth(int width);
    QBrush gridLineBrush() const { return m_gridLinePen.brush(); }
    void setGridLineBrush(const QBrush &brush);
    const QFont &columnFont() const { return m_columnFont; }
    void setColumnFont(const QFont &font);
    int columnHeight() const { return m_columnHeight; }
    void setColumnHeight(int height);
    /// The theme's shade pen until another than a default pen is set.
    QPen columnPen() const;
    void setColumnPen(const QPen &pen);
    int cellWidth() const { return m_cellWidth; }
    void setCellWidth(int width);
    int cellHeight() const { return m_cellHeight; }
    void setCellHeight(int height);
    const QFont &cellFont() const { return m_cellFont; }
    void setCellFont(const QFont &font);
    const QFont &groupRowFont() const { return m_groupRowFont; }
    void setGroupRowFont(const QFont &font);
    QPalette cellPalette() const;
    // Not limited to cells: the palette goes to the grid widget, and groupPalette() lets brushes
    // set in it override those of the group levels.
    void setCellPalette(const QPalette &palette);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    bool isTransparentBackground() const { return m_transparentBackground; }
    void setTransparentBackground(bool transparent);
    bool modelDecoration() const { return m_modelDecoration; }
    void setModelDecoration(bool decoration);
    double selectedDecorationOpacity() const { return m_selectedDecorationOpacity; }
    void setSelectedDecorationOpacity(double opacity);
    bool alternatingRowColors() const { return m_alternatingRowColors; }
    void setAlternatingRowColors(bool alternating);
    bool focusFrameEnabled() const { return m_focusFrameEnabled; }
    void setFocusFrameEnabled(bool enabled);
    bool showFocusDecoration() const { return m_showFocusDecoration; }
    void setShowFocusDecoration(bool show);
    int groupRowHeight() const { return m_groupRowHeight; }
    void setGroupRowHeight(int height);
    GroupRowStyle groupRowStyle() const { return m_groupRowStyle; }
    void setGroupRowStyle(GroupRowStyle style);
    QPalette groupPalette(int level) const;
    // Only the brushes set explicitly in `palette` count; the others still come from the theme. A
    // second call for the same level replaces the first.
    void setGroupPalette(int level, const QPalette &palette);
    const QMargins &borderMargins() const { return m_borderMargins; }
    /// Stops the style from setting the margins.
    void setBorderMargins(const QMargins &margins);
    const QColor &borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    bool borderStyled() const { return m_borderStyled; }
    // While true, each styleChanged() takes the margins from the widget style. setBorderMargins()
    // and setBorderWidth() turn it off.
    void setBorderStyled(bool styled);
    int borderWidth() const;
    void setBorderWidth(int width);
    bool cellButtonAutoRaise() const { return m_cellButtonAutoRaise; }
    void setCellButtonAutoRaise(bool autoRaise);
    int cellButtonWidth() const { return m_cellButtonWidth; }
    void setCellButtonWidth(int width);
    bool isWindowsAirSupported() const { return m_airSupport; }
    void setWindowsAirSupported(bool supported);
    bool isZoomIndicatorActive() const { return m_zoomIndicatorActive; }
    void setZoomIndicatorActive(bool active);
    bool columnHeaderHints() const { return m_columnHeaderHints; }
    void setColumnHeaderHints(bool hints);
    bool rowAutoHeight() const;
    void setRowAutoHeight(bool autoHeight);

    // The group-by panel
    bool groupsHeader() const { return m_groupsHeader; }
    void setGroupsHeader(bool show);
    const QString &groupsHeaderText() const { return m_groupsHeaderText; }
    void setGroupsHeaderText(const QString &text);
    // The style sheet comes first, then a height other than -1, then the metric of the grid's
    // style.
    int groupsHeaderHeight() const;
    void setGroupsHeaderHeight(int height);
    QBrush groupsHeaderBrush() const;
    void setGroupsHeaderBrush(const QBrush &brush);
    QColor groupsHeaderColor() const;
    // Stores a solid brush, so a gradient or texture set through setGroupsHeaderBrush() is lost.
    void setGroupsHeaderColor(const QColor &color);
    QPen groupsHeaderBorderPen() const;
    void setGroupsHeaderBorderPen(const QPen &pen);
    QColor groupsHeaderTextColor() const;
    void setGroupsHeaderTextColor(const QColor &color);
    QFont groupsHeaderTextFont() const;
    void setGroupsHeaderTextFont(const QFont &font);

    // Behaviour
    bool isSortEnabled() const { return m_sortEnabled; }
    void setSortEnabled(bool enabled);
    bool isGroupSortEnabled() const { return m_groupSortEnabled; }
    // Disabling clears sorting through the same view call as setSortEnabled(), so the two flags
    // are not independent in their effect.
    void setGroupSortEnabled(bool enabled);
    bool isGroupingEnabled() const { return m_groupingEnabled; }
    void setGroupingEnabled(bool enabled);
    bool isColumnHidingEnabled() const { return m_columnHidingEnabled; }
    // Like the other inline setters, stores the flag and does nothing more: no column is touched
    // and no layout requested. The value counts from the next time it is read.
    void setColumnHidingEnabled(bool enabled) { m_columnHidingEnabled = enabled; }
    bool isColumnMovingEnabled() const { return m_columnMovingEnabled; }
    void setColumnMovingEnabled(bool enabled) { m_columnMovingEnabled = enabled; }
    bool isLastColumnMovingEnabled() const { return m_lastColumnMovingEnabled; }
    void setLastColumnMovingEnabled(bool enabled) { m_lastColumnMovingEnabled = enabled; }
    bool isColumnHidingOnGroupingEnabled() const { return m_columnHidingOnGroupingEnabled; }
    void setColumnHidingOnGroupingEnabled(bool enabled) { m_columnHidingOnGroupingEnabled = enabled; }
    bool rowRemoveEnabled() const { return m_rowRemoveEnabled; }
    void setRowRemoveEnabled(bool enabled);
    int keepGroupLevelExpanded() const;
    // Has no visible effect while the style sheet sets KeepGroupLevelExpanded, because the getter
    // prefers that. The model controller gets the level through GridViewInterfaceImpl.
    void setGroupKeepLevelExpanded(int level) { m_keepGroupLevelExpanded = level; }
    bool autoCreateColumns() const { return m_autoCreateColumns; }
    // Read in GridViewInterfaceImpl::modelUpdated(). When off, the columns that a change of model
    // removes are not created again there, and the application has to add its own.
    void setAutoCreateColumns(bool create) { m_autoCreateColumns = create; }
    bool columnAutoScroll() const { return m_columnAutoScroll; }
    void setColumnAutoScroll(bool autoScroll) { m_columnAutoScroll = autoScroll; }
    bool rowsAutoScroll() const { return m_rowsAutoScroll; }
    void setRowsAutoScroll(bool autoScroll) { m_rowsAutoScroll = autoScroll; }
    bool fastScrollEffect() const { return m_fastScrollEffect; }
    void setFastScrollEffect(bool effect) { m_fastScrollEffect = effect; }
    ScrollItemStyle scrollRowStyle() const { return m_scrollRowStyle; }
    void setScrollRowStyle(ScrollItemStyle style);
    ScrollBarsMode scrollBars() const { return m_scrollBars; }
    void setScrollBars(ScrollBarsMode mode);
    Qt::Orientation viewOrientation() const;
    // Needs a view that already has a layout, since the value is stored nowhere else.
    void setViewOrientation(Qt::Orientation orientation);
    bool isFocusFollowsMouse() const { return m_focusFollowsMouse; }
    void setFocusFollowsMouse(bool follows) { m_focusFollowsMouse = follows; }
    bool isGestureEnabled() const { return m_gesturesEnabled; }
    void setGestureEnabled(bool enabled);
    bool isMainMenuDisabled() const { return m_mainMenuDisabled; }
    void setMainMenuDisabled(bool disabled) { m_mainMenuDisabled = disabled; }
    bool isSummaryMenuDisabled() const { return m_summaryMenuDisabled; }
    void setSummaryMenuDisabled(bool disabled) { m_summaryMenuDisabled = disabled; }

    // Selection
    SelectionPolicy selectionPolicy() const { return m_selectionPolicy; }
    // Does not touch the present selection: after a change from a multi policy to a single one,
    // items already selected stay so as far as this call is concerned.
    void setSelectionPolicy(SelectionPolicy policy) { m_selectionPolicy = policy; }
    bool isMultiSelect() const;
    bool rubberBandSelection() const { return m_rubberBandSelection; }
    void setRubberBandSelection(bool rubberBand) { m_rubberBandSelection = rubberBand; }

    // New row, preview row, summaries
    ItemPosition newRowPlace() const { return m_newRowPlace; }
    void setNewRowPlace(ItemPosition place);
    const QString &newRowText() const { return m_newRowText; }
    void setNewRowText(const QString &text) { m_newRowText = text; }
    HighlightEffect newRowHighlightEffect() const { return m_newRowHighlightEffect; }
    void setNewRowHighlightEffect(HighlightEffect effect) { m_newRowHighlightEffect = effect; }
    int newRowFlashInterval() const { return m_newRowFlashInterval; }
    void setNewRowFlashInterval(int interval) { m_newRowFlashInterval = interval; }
    double newRowOpacity() const { return m_newRowOpacity; }
    void setNewRowOpacity(double opacity) { m_newRowOpacity = opacity; }
    bool isPreviewRowEnabled() const { return m_previewRowEnabled; }
    void setPreviewRowEnabled(bool enabled);
    PreviewRowExpandStyle previewRowExpandStyle() const { return m_previewRowExpandStyle; }
    void setPreviewRowExpandStyle(PreviewRowExpandStyle style);
    // Shorthand for setPreviewRowExpandStyle(), with no flag of its own.
    void setPreviewExpandButtonVisible(bool visible);
    int previewRowHeight() const { return m_previewRowHeight; }
    void setPreviewRowHeight(int height);
    const QString &previewRowText() const { return m_previewRowText; }
    void setPreviewRowText(const QString &text);
    bool isFooterSummaryVisible() const { return m_footerSummaryVisible; }
    void setFooterSummaryVisible(bool visible);
    GroupSummaryPlace groupSummaryPlace() const { return m_groupSummaryPlace; }
    void setGroupSummaryPlace(GroupSummaryPlace place);

    // Filter, find panel, field chooser
    bool isFilterEnabled() const { return m_filterEnabled; }
    void setFilterEnabled(bool enabled);
    bool filterAutoHide() const;
    // Kept by the layout's footer, so it has to be called once the view has a layout.
    void setFilterAutoHide(bool autoHide);
    int filterPanelHeight() const { return m_filterPanelHeight; }
    void setFilterPanelHeight(int height);
    bool allowFilterEditor() const { return m_allowFilterEditor; }
    void setAllowFilterEditor(bool allow);
    bool isFieldChooserEnabled() const { return m_fieldChooserEnabled; }
    void setFieldChooserEnabled(bool enabled);
    bool isFindEnabled() const { return m_findEnabled; }
    // Turning the find panel off also closes it and hides the three find actions; turning it on
    // shows the actions again but does not open the panel.
    void setFindEnabled(bool enabled);
    const QString &findPanelPlaceholderText() const { return m_findPanelPlaceholderText; }
    void setFindPanelPlaceholderText(const QString &text);
    /// The model column names that the find panel searches; empty for all.
    const QStringList &findColumnList() const { return m_findColumnList; }
    void setFindColumnList(const QStringList &columns) { m_findColumnList = columns; }

    // Drag and drop
    bool dragEnabled() const { return m_dragEnabled; }
    // Leaves dragDropMode() as it is, so the two can differ until setDragDropMode() is called and
    // sets both.
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }
    bool dropEnabled() const;
    // The grid widget's own acceptDrops flag is the only store, so a direct call of
    // QWidget::setAcceptDrops() shows up in dropEnabled() too.
    void setDropEnabled(bool enabled);
    Qt::DropActions supportedDropActions() const { return m_supportedDropActions; }
    void setSupportedDropActions(Qt::DropActions actions) { m_supportedDropActions = actions; }
    QAbstractItemView::DragDropMode dragDropMode() const { return m_dragDropMode; }
    void setDragDropMode(QAbstractItemView::DragDropMode mode);
    bool modelItemsDragEnabled() const { return m_modelItemsDragEnabled; }
    void setModelItemsDragEnabled(bool enabled) { m_modelItemsDragEnabled = enabled; }

    // Zoom
    bool zoomEnabled() const { return m_zoomEnabled; }
    void setZoomEnabled(bool enabled);
    /// 1.0 while zooming is disabled.
    double zoomFactor() const;
    // Stores the factor and announces it, also when zooming is disabled; zoomFactor() then goes on
    // answering 1.0.
    void setZoomFactor(double factor);

    /// The grid calls these when its palette, font or style changes.
    virtual void paletteChanged();
    virtual void fontChanged();
    // An override should call this version as well, or the grid-line colour and the styled margins
    // no longer follow the widget style.
    virtual void styleChanged();

protected:
    // Looked up through the view on each call and not cached. Null without a view or when the view
    // has no grid, so callers test it.
    Grid *grid() const;
    /// Asks the view for one new layout.
    void requestLayout() const;

private:
    // Not owned and set once in the constructor. The destructor still goes through it to reach the
    // grid.
    GridViewBase *m_view;
    ScrollBarsMode m_scrollBars = ScrollAuto;
    bool m_groupsHeader = true;
    ScrollItemStyle m_scrollRowStyle = ScrollByItem;
    bool m_columnAutoScroll = true;
    bool m_rowsAutoScroll = true;
    LinesStyle m_gridLines = LinesBoth2D;
    // The constructor makes it grey and 1 wide; styleChanged() then swaps the colour for the one
    // that the widget style uses in tables.
    QPen m_gridLinePen;
    int m_columnHeight = -1;
    QFont m_columnFont;
    // Left default-constructed on purpose as the mark for "use the theme's pen".
    QPen m_columnPen;
    int m_cellWidth = -1;
    int m_cellHeight = -1;
    QFont m_cellFont;
    QFont m_groupRowFont;
    bool m_sortEnabled = true;
    bool m_groupSortEnabled = true;
    bool m_modelDecoration = true;
    double m_selectedDecorationOpacity = 0.5;
    bool m_rubberBandSelection = true;
    // Zero on all sides until styleChanged() or a setter fills it in.
    QMargins m_borderMargins;
    QColor m_borderColor = Qt::black;
    bool m_borderStyled = true;
    // An empty brush here and an invalid m_groupsHeaderTextColor both mean that the theme decides.
    QBrush m_groupsHeaderBrush;
    QPen m_groupsHeaderBorderPen;
    QColor m_groupsHeaderTextColor;
    QFont m_groupsHeaderTextFont;
    // -1 means "not set" and makes groupsHeaderHeight() ask the grid's style.
    int m_groupsHeaderHeight = -1;
    QString m_groupsHeaderText;
    bool m_transparentBackground = false;
    bool m_filterEnabled = true;
    int m_filterPanelHeight = -1;
    bool m_allowFilterEditor = true;
    QString m_findPanelPlaceholderText;
    bool m_dragEnabled = true;
    // Starts apart from m_dragEnabled, which is true although the mode is NoDragDrop: only
    // setDragDropMode() brings the two in line.
    QAbstractItemView::DragDropMode m_dragDropMode = QAbstractItemView::NoDragDrop;
    Qt::DropActions m_supportedDropActions = Qt::CopyAction | Qt::MoveAction;
    bool m_modelItemsDragEnabled = false;
    bool m_zoomEnabled = true;
    // The factor as last set, even while m_zoomEnabled is false; read it through zoomFactor() to
    // get the one in force.
    double m_zoomFactor = 1.0;
    bool m_zoomIndicatorActive = true;
    bool m_airSupport = false;
    bool m_cellButtonAutoRaise = false;
    int m_cellButtonWidth = -1;
    bool m_autoCreateColumns = true;
    bool m_mainMenuDisabled = false;
    bool m_summaryMenuDisabled = false;
    bool m_fieldChooserEnabled = true;
    bool m_findEnabled = true;
    QStringList m_findColumnList;
    SelectionPolicy m_selectionPolicy = RowSelection;
    ItemPosition m_newRowPlace = NonePosition;
    QString m_newRowText;
    bool m_alternatingRowColors = true;
    bool m_focusFrameEnabled = true;
    int m_groupRowHeight = -1;
    GroupRowStyle m_groupRowStyle = GroupRowDefault;
    // Holds only levels that were given a palette; groupPalette() uses the theme's for a level
    // without an entry.
    QHash<int, QPalette> m_groupPalettes;
    bool m_footerSummaryVisible = false;
    GroupSummaryPlace m_groupSummaryPlace = SummaryHidden;
    bool m_columnHidingEnabled = true;
    bool m_columnMovingEnabled = true;
    bool m_lastColumnMovingEnabled = false;
    bool m_columnHidingOnGroupingEnabled = true;
    bool m_groupingEnabled = true;
    bool m_rowRemoveEnabled = true;
    // Used only while the style sheet says nothing about the level.
    int m_keepGroupLevelExpanded = -1;
    bool m_fastScrollEffect = false;
    bool m_focusFollowsMouse = false;
    bool m_previewRowEnabled = false;
    PreviewRowExpandStyle m_previewRowExpandStyle = PreviewExpandNone;
    int m_previewRowHeight = 50;
    QString m_previewRowText;
    HighlightEffect m_newRowHighlightEffect = FlashEffect;
    int m_newRowFlashInterval = 170;
    double m_newRowOpacity = 0.7;
    bool m_showFocusDecoration = false;
    bool m_rowAutoHeight = false;
    bool m_columnHeaderHints = true;
    // Tells the destructor whether there are gestures to release, so it must change only through
    // setGestureEnabled().
    bool m_gesturesEnabled = false;
};

/// Between Qt's pen styles and the border-style codes of Qt's style-sheet parser (24 solid to 28 dot-dot-dash).
Qt::PenStyle QtCssValue_to_QtPenStyle(int value);
// For the codes 24 to 28 the two functions undo each other: 27 gives Qt::DashDotLine, which gives
// 27 again.
int QtPenStyle_to_QtCssValue(Qt::PenStyle style);

} // namespace Korvan

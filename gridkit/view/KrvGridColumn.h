#pragma once

#include "KrvGridEditor.h"
#include "KrvGridGlobal.h"
#include "KrvGridSummary.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPen>

class QAction;
class QMouseEvent;
class QStyleOptionHeader;

namespace Korvan {

class CellButtonClickEventArgs;
class CellButtonEventArgs;
class GridColumn;
class GridColumnEditor;
class GridEditorRepository;
class GridFilterValueCondition;
class GridModelDataBinding;
class GridTableColumn;
class GridViewBase;

/// What a best fit measures: the header, the rows on screen, all rows.
enum BestFitModeFlag : int { BestFitHeader = 0x1, BestFitVisibleRows = 0x2, BestFitAllRows = 0x4 };
using BestFitMode = QFlags<BestFitModeFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(BestFitMode)

inline constexpr int KrvGridMinTableColumnWidth = 20;
inline constexpr int KrvGridMaxTableColumnWidth = 10000;

/// What a view column or band shows in its header, and what the user may do with it. Most setters go through the
/// view, so that the change joins its update cycle. The width lives in the view's header layout.
class GridColumnBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index READ index)
    Q_PROPERTY(int visualIndex READ visualIndex WRITE setVisualIndex)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString htmlCaption READ htmlCaption WRITE setHtmlCaption)
    Q_PROPERTY(bool captionVisible READ isCaptionVisible WRITE setCaptionVisible)
    Q_PROPERTY(QColor decorationColor READ decorationColor WRITE setDecorationColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QFont font READ font WRITE setFont)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int minWidth READ minWidth WRITE setMinWidth)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth)
    Q_PROPERTY(bool hidingEnabled READ isHidingEnabled WRITE setHidingEnabled)
    Q_PROPERTY(bool movingEnabled READ isMovingEnabled WRITE setMovingEnabled)
    Q_PROPERTY(bool menuButtonVisible READ isMenuButtonVisible WRITE setMenuButtonVisible)
public:
    /// 0 no icon, 1 the icon without the caption, 2 the icon at the left, 3 at the right.
    enum IconApperance : int { IconNone = 0, IconOnly = 1, IconLeft = 2, IconRight = 3 };

    /// The column's QObject parent is the view's grid.
    GridColumnBase(GridViewBase *view, const QString &caption);
    ~GridColumnBase() override;

    GridViewBase *view() const { return m_view; }

    /// Enter the column into the view's layout and withdraw it.
    virtual void initialize();
    virtual void finalize();
    /// The room that the header adds to the caption for its buttons.
    virtual int extraWidth() const;
    virtual void initStyleOption(QStyleOptionHeader &option) = 0;
    /// A click on the header.
    virtual void click(QMouseEvent *event) = 0;
    virtual QString getToolTipText() const = 0;

    int index() const;
    int visualIndex() const;
    void setVisualIndex(int index);
    /// Whether the header layout shows the column first or last in its header row.
    bool isShowingFirst() const;
    bool isShowingLast() const;

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    const QString &htmlCaption() const { return m_htmlCaption; }
    void setHtmlCaption(const QString &caption);
    bool isCaptionVisible() const { return m_captionVisible; }
    void setCaptionVisible(bool visible);
    /// The caption when no tool tip is set.
    QString toolTip() const;
    void setToolTip(const QString &toolTip) { m_toolTip = toolTip; }

    const QFont &font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    const QIcon &icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    const QPen &pen() const { return m_pen; }
    void setPen(const QPen &pen) { m_pen = pen; }
    QColor textColor() const { return m_pen.color(); }
    void setTextColor(const QColor &color) { m_pen.setColor(color); }
    /// Both names read one colour: the decoration colour is stored with alpha 85.
    const QColor &backgroundColor() const { return m_color; }
    void setBackgroundColor(const QColor &color) { m_color = color; }
    const QColor &decorationColor() const { return m_color; }
    void setDecorationColor(const QColor &color);
    Qt::Alignment iconAlignment() const { return m_iconAlignment; }
    void setIconAlignment(Qt::Alignment alignment) { m_iconAlignment = alignment; }
    Qt::TextElideMode textElideMode() const { return m_textElideMode; }
    void setTextElideMode(Qt::TextElideMode mode) { m_textElideMode = mode; }
    Qt::Orientation textOrientation() const { return m_textOrientation; }
    void setTextOrientation(Qt::Orientation orientation) { m_textOrientation = orientation; }
    Qt::Alignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(Qt::Alignment alignment);
    void setIconApperance(IconApperance apperance);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    bool isHidingEnabled() const { return m_hidingEnabled; }
    void setHidingEnabled(bool enabled) { m_hidingEnabled = enabled; }
    bool isMovingEnabled() const { return m_movingEnabled; }
    void setMovingEnabled(bool enabled) { m_movingEnabled = enabled; }
    bool isHorSizingEnabled() const { return m_horSizingEnabled; }
    void setHorSizingEnabled(bool enabled) { m_horSizingEnabled = enabled; }
    bool autoWidth() const { return m_autoWidth; }
    void setAutoWidth(bool autoWidth) { m_autoWidth = autoWidth; }

    int width() const;
    void setWidth(int width);
    int minWidth() const { return m_minWidth; }
    /// Raises the maximum to it when that is smaller; the current width stays as it is.
    void setMinWidth(int width);
    int maxWidth() const { return m_maxWidth; }
    /// Never below the minimum.
    void setMaxWidth(int width);

    bool isMenuButtonVisible() const { return m_menuButtonVisible; }
    void setMenuButtonVisible(bool visible);
    /// The actions of the header's menu button; the column deletes them.
    QList<QAction *> &actionGroup() { return m_actionGroup; }
    const QList<QAction *> &actionGroup() const { return m_actionGroup; }
    /// Not owned.
    GridColumnEditor *columnEditor() const { return m_columnEditor; }
    void setColumnEditor(GridColumnEditor *editor);

    ItemPosition fixedKind() const;
    void setFixedKind(ItemPosition position);
    ItemPosition fixedPosition() const { return fixedKind(); }
    void setFixedPosition(ItemPosition position) { setFixedKind(position); }

protected:
    /// What a column's and a band's header share: the grid's state, the orientation, the icon, the alignments, the
    /// place in the header row and the caption. The rectangle and the rest are the caller's.
    void initHeaderStyleOption(QStyleOptionHeader &option) const;

private:
    friend class GridViewBase;

    bool m_visible = true;
    ItemPosition m_fixedPosition = NonePosition;
    GridViewBase *m_view;
    QString m_caption;
    QString m_htmlCaption;
    bool m_captionVisible = true;
    QString m_toolTip;
    QIcon m_icon;
    QFont m_font;
    QPen m_pen;
    Qt::Alignment m_textAlignment = Qt::AlignRight | Qt::AlignVCenter;
    Qt::Alignment m_iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::TextElideMode m_textElideMode = Qt::ElideRight;
    Qt::Orientation m_textOrientation = Qt::Horizontal;
    QColor m_color = Qt::transparent;
    QList<QAction *> m_actionGroup;
    GridColumnEditor *m_columnEditor = nullptr;
    bool m_hidingEnabled = true;
    bool m_movingEnabled = true;
    bool m_horSizingEnabled = true;
    bool m_autoWidth = true;
    int m_minWidth = KrvGridMinTableColumnWidth;
    int m_maxWidth = KrvGridMaxTableColumnWidth;
    bool m_menuButtonVisible = false;
};

/// A button that the cells of a column show.
class GridCellButtonInfo
{
public:
    GridColumn *column = nullptr;
    int iconKind = 0; ///< a GridColumn::CellButtonIcon
    QIcon icon;
    QString text;
    ItemPosition position = NonePosition;
    int activatePolicy = 0; ///< a GridColumn::CellButtonActivatePolicy
    /// -1 for the automatic width.
    int width = -1;

    /// The width at the view's zoom, text included.
    int getButtonWidth() const;
};

/// A view column bound to one model column: its editor, its sorting and grouping, its own filter, its cell buttons
/// and a header check box.
class GridColumn : public GridColumnBase
{
    Q_OBJECT
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY toggled)
public:
    /// The theme picture of a cell button that has no icon of its own; other values show none.
    enum CellButtonIcon : int {
        ChoiceButton = 0,
        SelectButton = 1,
        ClearButton = 2,
        TextButton = 3,
    };
    /// When a cell shows its buttons, and whether a button appears at once or grows in.
    enum CellButtonActivatePolicy : int {
        ShowAlways = 0,
        ShowAlwaysGrowing = 1,
        ShowOnMouseOver = 2,
        ShowOnMouseOverGrowing = 3,
        ShowForFocusedCell = 4,
        ShowForFocusedCellGrowing = 5,
    };

    GridColumn(GridViewBase *view, int modelColumn, const QString &caption);
    ~GridColumn() override;

    void initStyleOption(QStyleOptionHeader &option) override;
    void click(QMouseEvent *event) override;
    int extraWidth() const override;
    /// Fills the action group; nothing here.
    virtual void updateActions();

    GridModelDataBinding *dataBinding() const { return m_dataBinding; }

    /// Auto chooses the editor by the data's type.
    GridEditor::Type editorType() const { return m_editorType; }
    /// Replaces the repository at once.
    void setEditorType(GridEditor::Type type);
    /// Made on first use by the view; null when the view makes none.
    GridEditorRepository *editorRepository();
    /// Owned. The cells drop the editors of the one it replaces.
    void setEditorRepository(GridEditorRepository *repository);

    SortOrder sortOrder() const;
    void setSortOrder(SortOrder order);
    int sortIndex() const;
    void setSortIndex(int index);
    bool isSortLocaleAware() const { return m_sortLocaleAware; }
    void setSortLocaleAware(bool aware) { m_sortLocaleAware = aware; }
    bool sortCaseSensitivity() const { return m_sortCaseSensitive; }
    void setSortCaseSensitivity(bool caseSensitive) { m_sortCaseSensitive = caseSensitive; }
    bool isSortEnabled() const { return m_sortEnabled; }
    void setSortEnabled(bool enabled);
    bool isGroupSortEnabled() const { return m_groupSortEnabled; }
    void setGroupSortEnabled(bool enabled);

    /// -1 when the view is not grouped by the column.
    int groupIndex() const;
    void setGroupIndex(int index);
    bool isGroupingEnabled() const { return m_groupingEnabled; }
    void setGroupingEnabled(bool enabled);
    bool isHidingOnGroupingEnabled() const { return m_hidingOnGroupingEnabled; }
    void setHidingOnGroupingEnabled(bool enabled) { m_hidingOnGroupingEnabled = enabled; }

    bool isFilterButtonVisible() const;
    void setFilterButtonVisible(bool visible);
    /// The column's own filter, which its filter popup sets; owned. The view combines them into its filter.
    GridFilterValueCondition *filterCondition() const { return m_filterCondition; }
    void setFilterCondition(GridFilterValueCondition *condition);
    /// The column's filter popup window; owned.
    QObject *filterPopup() const { return m_filterPopup; }
    void setFilterPopup(QObject *popup);
    /// Deletes the own filter and the popup.
    void deleteFilterPopup();
    /// Forgets the popup without deleting it, for a popup that deletes itself later.
    void releaseFilterPopup() { m_filterPopup = nullptr; }

    void setFooterSummary(GridSummary::SummaryType type);
    void setGroupSummary(GridTableColumn *groupColumn, GridSummary::SummaryType type);
    void setDefaultGroupSummary(GridSummary::SummaryType type);

    /// Returns the new button's index.
    int addButton(CellButtonIcon icon, ItemPosition position, CellButtonActivatePolicy policy,
                  const QIcon &customIcon = QIcon(), const QString &text = QString(), int width = -1);
    bool removeButton(int index);
    int buttonCount() const { return m_buttons.size(); }
    GridCellButtonInfo *buttonInfo(int index) const { return m_buttons.value(index); }
    const QList<GridCellButtonInfo *> &buttons() const { return m_buttons; }
    /// The buttons' widths together.
    int extraCellWidth() const;

    /// The lines the column's header item spans; 1 without one.
    int rowSpan() const;
    void setRowSpan(int span);

    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable);
    /// The model's header check state when it has one, else the stored flag.
    bool isChecked() const;

public Q_SLOTS:
    void setChecked(bool checked);

Q_SIGNALS:
    void buttonClicked(CellButtonClickEventArgs *args);
    void buttonStateChanged(CellButtonEventArgs *args);
    void toggled(bool checked);

private:
    friend class GridViewBase;

    void rebuildCellButtons();

    GridModelDataBinding *m_dataBinding;
    GridEditorRepository *m_editorRepository = nullptr;
    GridEditor::Type m_editorType = GridEditor::Auto;
    bool m_filterButtonVisible = true;
    GridFilterValueCondition *m_filterCondition = nullptr;
    QObject *m_filterPopup = nullptr;
    QList<GridCellButtonInfo *> m_buttons;
    bool m_sortLocaleAware = false;
    bool m_sortCaseSensitive = false;
    bool m_sortEnabled = true;
    bool m_groupSortEnabled = true;
    bool m_groupingEnabled = true;
    bool m_hidingOnGroupingEnabled = true;
    bool m_checkable = false;
    bool m_checked = false;
};

/// By the model column of the two data columns' bindings.
bool GridColumnLessThan(const GridColumnBase *a, const GridColumnBase *b);

} // namespace Korvan

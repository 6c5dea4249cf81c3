#pragma once

#include "KrvEditorPopup.h"
#include "KrvGridFilterCondition.h"

#include <QPixmap>
#include <QVector>

namespace Korvan {

class FilterPopupWidget;
class GridColumn;
class GridSelection;
class GridViewBase;

/// The balloon that a column header's filter button opens: the column's display texts with check boxes, the Blanks,
/// No blanks, Select All and Unselect All links, OK and Cancel. Its result is the column's own value condition, from
/// which the view rebuilds its filter. The column keeps the popup, so the ticks of an earlier use stay.
class GridColumnFilterPopup : public EditorPopup
{
    Q_OBJECT
public:
    GridColumnFilterPopup(QWidget *parent, GridColumn *column);
    ~GridColumnFilterPopup() override;

    GridViewBase *view() const { return m_view; }
    GridColumn *column() const { return m_column; }
    FilterPopupWidget *popupWidget() const;

    /// The value grid's preferred height with room for the links and buttons, at most 350.
    int heightHint() const;
    bool hasCondition() const;
    /// By how many pixels the value list, as it is laid out now, is narrower than its shown values need; 0 when
    /// they fit. The filter button widens the popup by it.
    int valuesWidthLack() const;

    /// These write the column's condition and rebuild the view's filter.
    void setBlanksFilter();
    void setNoBlanksFilter();
    /// From the ticked values; with none ticked the column's condition goes, and this popup with it, later.
    void setCustomFilter();

    /// Paints the balloon into the shape image and masks the window by it.
    void updateMask(QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    QIcon getButtonIcon(Buttons button) override;
    /// Enter in the value list does what OK does, while OK is enabled, and Escape what Cancel does; the list would
    /// take both for itself.
    bool eventFilter(QObject *watched, QEvent *event) override;

protected Q_SLOTS:
    void okClick() override;

private Q_SLOTS:
    void selectionChanged(Korvan::GridSelection *selection, Korvan::GridSelection *oldSelection);

private:
    void setBlanksCondition(GridFilterCondition::ValueOperator valueOperator);
    /// The column's condition, made when it has none, emptied and set to the operator.
    void prepareCondition(GridFilterCondition::ValueOperator valueOperator);
    /// The popup grows to the right and down as its list takes a scroll bar once shown; it moves back onto the
    /// screen where that takes it past the edge.
    void keepOnScreen();
    /// Ticks given by a popup that closes without writing the column's condition are taken back, so that it shows
    /// again the values that filter.
    void restoreShownTicks();

    GridViewBase *m_view;
    GridColumn *m_column;
    QPixmap m_shape;
    /// The ticks as the popup was shown, and whether it has written the condition since.
    QVector<bool> m_shownTicks;
    bool m_written = false;
};

} // namespace Korvan

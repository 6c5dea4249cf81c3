#pragma once

#include "KrvGraphicPrimitive.h"

#include <QObject>
#include <QPointer>

namespace Korvan {

class FilterHistoryPopupPrimitive;
class GridCheckBoxPrimitive;
class GridCloseButtonPrimitive;
class GridPinButtonPrimitive;
class GridPushButtonPrimitive;
class GridShadeButtonPrimitive;
class GridViewBase;
class GridViewPrimitiveBase;

/// The strip in the footer area that shows the view's filter while the view is filtered: a pin for hiding the footer
/// by itself, a box that switches the filter on and off, the filter's text (which opens the history), "Edit Filter"
/// and a cross that removes the filter; under them a line with the row counts. Its texts follow the filter each time
/// the panel is placed while it is shown.
class GridFilterPanelPrimitive : public QObject, public GraphicPrimitive
{
    Q_OBJECT
public:
    GridFilterPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view);
    ~GridFilterPanelPrimitive() override;

    GridViewBase *view() const { return m_view; }

    void setFilterText(const QString &text);
    /// Does not emit clicked().
    void setFilterChecked(bool checked);
    /// The rows before filtering, the rows left by all filters, and the number of conditions.
    void setFilterStatus(int rows, int filteredRows, int conditions);
    const QString &filterStatus() const { return m_status; }

    void updateHistoryPopupLayout();
    void setHistoryWindowVisible(bool visible);
    bool isHistoryWindowVisible() const;

    GridCheckBoxPrimitive *activeBox() const { return m_activeBox; }
    GridShadeButtonPrimitive *textButton() const { return m_textButton; }
    GridPinButtonPrimitive *pinButton() const { return m_pin; }
    GridPushButtonPrimitive *editButton() const { return m_editButton; }
    GridCloseButtonPrimitive *closeButton() const { return m_closeButton; }
    FilterHistoryPopupPrimitive *historyPopup() const;

    QSize sizeHint() override;
    void updateLayout() override;
    void paintEvent(QPainter &painter) override;
    /// A footer that hides itself comes out while the mouse is over the panel.
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    void resizeEvent(const QRect &rect) override;

public Q_SLOTS:
    void checkFilterActive(bool checked);
    void filterTextClicked();
    void closeFilterClicked();
    void autoHideClicked();
    void editFilterClicked();

private:
    void createPanel();
    void placeControls();
    GridViewPrimitiveBase *viewLayout() const;

    GridViewBase *m_view;
    GridCheckBoxPrimitive *m_activeBox = nullptr;
    GridShadeButtonPrimitive *m_textButton = nullptr;
    GridPinButtonPrimitive *m_pin = nullptr;
    GridPushButtonPrimitive *m_editButton = nullptr;
    GridCloseButtonPrimitive *m_closeButton = nullptr;
    QString m_status;
    /// Guarded: the popup is a child of the view layout, which may delete it before the panel.
    QPointer<FilterHistoryPopupPrimitive> m_historyPopup;
};

} // namespace Korvan

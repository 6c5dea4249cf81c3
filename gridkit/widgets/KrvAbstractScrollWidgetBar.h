#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <memory>

class QEasingCurve;
class QPropertyAnimation;

namespace Korvan {

/// The arrow button at either end of an AbstractScrollWidgetBar.
class ScrollWidgetBarButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ScrollWidgetBarButton(QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

/// A row or a column of items that is longer than the room for it. The items, called columns whichever way they run,
/// lie in a view widget that slides a page at a time for the arrow buttons, the arrow keys and the wheel.
///
/// The indents, the margins and the item limit take effect at the next layout.
class AbstractScrollWidgetBar : public QWidget
{
    Q_OBJECT
public:
    AbstractScrollWidgetBar(QWidget *parent, Qt::Orientation orientation);
    ~AbstractScrollWidgetBar() override;

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);

    /// The space before the first column and after the last.
    int pageIndent() const { return m_pageIndent; }
    void setPageIndent(int indent) { m_pageIndent = indent; }
    QMargins margins() const { return m_margins; }
    void setMargins(const QMargins &margins) { m_margins = margins; }
    /// The space between two columns.
    int itemIndent() const { return m_itemIndent; }
    void setItemIndent(int indent) { m_itemIndent = indent; }
    /// How many columns the size hint makes room for; 0 for all of them.
    int maxViewItemCount() const { return m_maxViewItemCount; }
    void setMaxViewItemCount(int count) { m_maxViewItemCount = count; }
    void setAmimationSettings(int duration, const QEasingCurve &curve);

    /// Created on the first call.
    QWidget *viewWidget() const;
    /// Where the view widget lies once it has stopped sliding.
    QPoint getViewOffset() const;

    virtual int getColumnCount() const = 0;
    virtual QSize getColumnSize(int column) const = 0;
    /// The column's size along the strip.
    int getColumnLength(int column) const;
    /// The length of the first `count` columns, without indents.
    virtual int calcColumnsLength(int count) const;
    /// Whether the column lies before the visible ones.
    bool isColumnFirst(int column) const { return column < firstColumn(); }
    /// Whether the column lies beyond the visible ones and the one that follows them.
    bool isColumnLast(int column) const { return m_visibleLast < column; }
    /// The column one page away from `column`.
    int calcNextColumn(int column, bool backward) const;
    void ensureVisible(int column);

    /// Places the view widget and the arrow buttons.
    virtual void updateLayout();
    /// Places the items in the view widget.
    virtual void updateItemsLayout() = 0;
    /// The colour of the arrow buttons; invalid for that of the palette.
    virtual QColor getButtonColor() const;
    void setPrevButtonVisible(bool visible);
    void setNextButtonVisible(bool visible);
    void startScrollAnimation();

    QSize sizeHint() const override;

public Q_SLOTS:
    /// These two do nothing while the view is sliding.
    void movePrev();
    void moveNext();
    /// Scrolls to the page that holds the column.
    void moveTo(int column);

protected Q_SLOTS:
    void scrollAnimationFinished();

protected:
    virtual QWidget *createViewWidget();

    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class ScrollWidgetBarButton;

    bool isHorizontal() const { return m_orientation == Qt::Horizontal; }
    QSize orientedSize(int length, int breadth) const;
    int pageStart(int column) const;
    int firstColumn() const;
    void movePage(const ScrollWidgetBarButton *button, bool backward);
    void setButtonVisible(ScrollWidgetBarButton *button, Qt::Alignment alignment, bool visible);

    ScrollWidgetBarButton *m_prevButton;
    ScrollWidgetBarButton *m_nextButton;
    Qt::Orientation m_orientation;
    int m_firstColumn = 0;
    int m_visibleFirst = 0;
    int m_visibleLast = 0; ///< one past the last visible column
    mutable QWidget *m_view = nullptr;
    int m_pageIndent = 25;
    QMargins m_margins;
    int m_itemIndent = 20;
    std::unique_ptr<QPropertyAnimation> m_animation;
    int m_maxViewItemCount = 0;
};

} // namespace Korvan

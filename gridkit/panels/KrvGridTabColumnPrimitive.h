#pragma once

#include "KrvGridShadeButtonPrimitive.h"

namespace Korvan {

class GridCheckBoxPrimitive;
class GridColumnBase;
class GridTableColumnFilterButton;
class GridTabColumnCloseButtonPrimitive;

/// A tab that stands for a column outside the column header, in the group panel and the field chooser. It paints
/// like a header section in the shape of a tab, clicks like the header (sorting, say), and carries a small control
/// at its right.
class GridTabColumnPrimitiveBase : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    GridTabColumnPrimitiveBase(GraphicPrimitive *parent, GridColumnBase *column);

    GridColumnBase *column() const { return m_column; }

    /// The caption's measure with room for the controls, 40 to 250 pixels wide.
    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    void doClick(QMouseEvent *event) override;
    void paintTexture(QPainter &painter, const QColor &color, const QRect &rect) override;
    QPalette getButtonPalette() const override;

    virtual int extraSizeHintIndent(int margin) = 0;
    virtual int extraLeftIndent(int margin) = 0;
    virtual int extraRightIndent(int margin) = 0;

    /// The panel under the tab decides, at the same place.
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;
    GridDragDropObject *createDragDropObject(const QPoint &point) override;

protected:
    /// White on the tab's glass, dark where the pointer lights the glass too much for white to read.
    QColor captionColor() const;

private:
    GridColumnBase *m_column;
};

/// The tab of the group panel and of the field chooser, with a close cross.
class GridTabColumnPrimitive : public GridTabColumnPrimitiveBase
{
    Q_OBJECT
public:
    GridTabColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column);

    GridTabColumnCloseButtonPrimitive *closeButtonGP() const { return m_closeButton; }

    void updateLayout() override;
    int extraSizeHintIndent(int margin) override;
    int extraLeftIndent(int margin) override;
    int extraRightIndent(int margin) override;

private:
    GridTabColumnCloseButtonPrimitive *m_closeButton;
};

/// The cross of a tab: ungroups the column, when it may be grouped, and shows it. The tab may go with it.
class GridTabColumnCloseButtonPrimitive : public GridCloseButtonPrimitive
{
    Q_OBJECT
public:
    explicit GridTabColumnCloseButtonPrimitive(GraphicPrimitive *parent);

    void doClick(QMouseEvent *event) override;
};

/// The tab of a card view's field chooser: a box that shows and hides the column, and the column's filter button.
class GridCardColumnTabPrimitive : public GridTabColumnPrimitiveBase
{
    Q_OBJECT
public:
    GridCardColumnTabPrimitive(GraphicPrimitive *parent, GridColumnBase *column);

    GridCheckBoxPrimitive *checkBox() const { return m_checkBox; }
    GridTableColumnFilterButton *filterButton() const { return m_filterButton; }
    void updateChecked();
    void createFilterButton();

    void updateLayout() override;
    void paintEvent(QPainter &painter) override;
    int extraSizeHintIndent(int margin) override;
    int extraLeftIndent(int margin) override;
    int extraRightIndent(int margin) override;

private Q_SLOTS:
    void checkBoxClicked(bool checked);

private:
    GridTableColumnFilterButton *m_filterButton = nullptr;
    GridCheckBoxPrimitive *m_checkBox;
    bool m_whiteBox = false;
};

} // namespace Korvan

#pragma once

#include "KrvGridCardViewOptions.h"
#include "KrvGridColumn.h"
#include "KrvGridFieldChooserProvider.h"
#include "KrvGridViewBase.h"

namespace Korvan {

class GridCardViewPrimitive;

/// The card view: each record is a card with a title over one line per visible column, a caption and its value.
/// Cards flow along lines across the view, and the view scrolls by lines.
class GridCardView : public GridViewBase
{
    Q_OBJECT
public:
    /// Constructs and initialises the view; the grid owns it.
    static GridCardView *create(Grid *grid);
    explicit GridCardView(Grid *grid);

    GridCardViewOptions *options() const;
    GridCardViewPrimitive *layout() const;

    /// Up and down go between the lines of a card, left and right between cards.
    void navigateUp(Qt::KeyboardModifiers modifiers) override;
    void navigateDown(Qt::KeyboardModifiers modifiers) override;
    void navigateLeft(Qt::KeyboardModifiers modifiers) override;
    void navigateRight(Qt::KeyboardModifiers modifiers) override;
    /// Null: cards are not dragged out of the grid.
    GridNativeDragObject *createNativeDragDropObject(const QPoint &point) override;
    GridColumn *createColumn(int modelColumn, const QString &caption) override;
    void initialize() override;
    void showColumnOnScreen(int oldColumnIndex, int columnIndex) override;
    GridViewOptions *createOptions() override;
    GridViewPrimitiveBase *createLayout() override;
    /// Prints nothing: counts the cards that fit on the rest of the printed line, at least one at its start.
    bool printHeader(QPainter &painter, int &length, int &column) override;
};

/// A field of the card view.
class GridCardColumn : public GridColumn
{
    Q_OBJECT
public:
    GridCardColumn(GridCardView *view, int modelColumn, const QString &caption);

    void initStyleOption(QStyleOptionHeader &option) override;
    QString getToolTipText() const override;

public Q_SLOTS:
    void bestFit(BestFitMode mode);
    void bestFit();
};

/// The card view's fields in the order the cards show them.
class GridFieldChooserCardColumnProvider : public GridFieldChooserColumnProvider
{
public:
    using GridFieldChooserColumnProvider::GridFieldChooserColumnProvider;

    QList<GridColumnBase *> fields() const override;
};

} // namespace Korvan

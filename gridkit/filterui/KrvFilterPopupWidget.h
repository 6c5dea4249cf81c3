#pragma once

#include "KrvGrid.h"

#include <QWidget>

namespace Korvan {

class FilterValueModel;
class GridColumn;
class GridEditor;
class GridViewBase;

/// The grid of a filter popup's value list. To the meta-object system it is a plain graphic control, so that what
/// looks for grids among a window's children does not take it for one.
class FilterValueGrid : public Grid
{
public:
    using Grid::Grid;

    const QMetaObject *metaObject() const override;
};

/// The central widget of a column's filter popup: the Blanks, No blanks, Select All and Unselect All links above the
/// value list, a table of check boxes and display texts. Its parent is the popup.
class FilterPopupWidget : public QWidget
{
    Q_OBJECT
public:
    FilterPopupWidget(QWidget *parent, GridColumn *column);

    GridColumn *column() const { return m_column; }
    FilterValueGrid *valueGrid() const { return m_grid; }
    /// The value grid's table view.
    GridViewBase *getGridView() const;
    FilterValueModel *valueModel() const { return m_model; }
    /// Builds the value list of the column's records as they are filtered now; the model is this widget's child.
    FilterValueModel *createModel();

private Q_SLOTS:
    void selectBlanksClicked();
    void selectNoBlanksClicked();
    void selectClicked();
    void unselectClicked();
    void editorCreated(Korvan::GridEditor *editor);

private:
    void configureView();
    void configureColumns();
    void addLinks();

    GridColumn *m_column;
    FilterValueGrid *m_grid;
    FilterValueModel *m_model = nullptr;
};

} // namespace Korvan

#pragma once

#include "KrvCustomComboBox.h"

#include <memory>

class QAbstractItemModel;
class QKeyEvent;

namespace Korvan {

class Grid;
class GridTableView;
class GridViewBase;
class RowClickEventArgs;

/// A drop-down field whose popup holds a small table grid over a second model. The field shows the text of the
/// grid's focused row in the model column; moving the focus in the grid modifies the field, and a click on a row, or
/// Enter, closes the popup at once when the popup offers Ok.
class TableComboBox : public CustomComboBox
{
    Q_OBJECT
public:
    explicit TableComboBox(QWidget *parent = nullptr);
    ~TableComboBox() override;

    /// The lookup grid; it lives in the popup once the popup is built.
    Grid *grid() const;
    /// Null until a model is set.
    GridTableView *tableView() const;
    /// Shows the model in a table view without columns of its own: the caller adds them.
    void setModel(QAbstractItemModel *model);
    int modelColumn() const { return m_modelColumn; }
    void setModelColumn(int column) { m_modelColumn = column; }

    void showPopup() override;
    void hidePopup() override;
    QWidget *editorWidget() override;
    /// Focuses the row that was focused when the value was last saved, or none.
    void undoModified() override;

protected:
    void createPopup() override;
    void saveDefaultState() override;
    void initStyleOption(QStyleOptionComboBox *option) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void grid_focusRowChanged(int oldRowIndex, int rowIndex);
    void grid_rowClicked(Korvan::RowClickEventArgs *args);

private:
    /// Widens the shown list so that its columns show their values whole, within the screen.
    void widenPopupToColumns();
    /// Whether the key picks the lookup grid's focused row, as Ok does.
    bool picksRow(const QKeyEvent &event) const;

    QPointer<Grid> m_grid;
    // Owned here until the popup is built, then by the popup.
    std::unique_ptr<Grid> m_unparentedGrid;
    int m_modelColumn = 0;
    int m_savedRowIndex = -1;
};

class TableComboBoxPopup : public CustomComboBoxPopup
{
    Q_OBJECT
public:
    explicit TableComboBoxPopup(CustomComboBox *box);

    /// Closes the popup as Ok does; the lookup grid calls it when a row is clicked.
    void okClick() override;
};

/// Leaves the view with no focused row and nothing selected.
void krv_unfocus_rows(GridViewBase *view);

} // namespace Korvan

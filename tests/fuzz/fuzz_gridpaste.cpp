// Text on the clipboard, pasted into a grouped table below its focused row, then copied out again.

#include "Fuzzing.h"

#include <KrvGrid.h>
#include <KrvGridViewBase.h>

#include <QApplication>
#include <QClipboard>
#include <QStandardItemModel>

using namespace Korvan;

void Fuzzing::run(const QByteArray &input)
{
    QStandardItemModel model(2, 3);
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            model.setData(model.index(row, column), QString::number(row * 10 + column));
    }
    Grid grid;
    grid.resize(300, 200);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    // Grouping puts group rows among the data rows; the first byte decides, so that both kinds are tried.
    if (!input.isEmpty() && input.at(0) & 1)
        static_cast<GridColumn *>(view->getColumn(1))->setGroupIndex(0);
    view->setFocusedRowIndex(view->getRowCount() - 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));

    QApplication::clipboard()->setText(QString::fromUtf8(input));
    const int before = model.rowCount();
    view->paste();
    require(model.rowCount() >= before, "a paste removes no row");
    view->selectAll();
    view->copy();
    grid.grab();
}

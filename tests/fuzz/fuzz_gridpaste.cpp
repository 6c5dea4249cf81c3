// Text on the clipboard, pasted into a grouped table below its focused row, then copied out again.
// One shown grid serves every input: its model is put back to its two rows between inputs, so that each input costs
// only its paste, its copy and the drawing of what it changed.

#include "Fuzzing.h"

#include <KrvGrid.h>
#include <KrvGridEventArgs.h>
#include <KrvGridViewBase.h>

#include <QApplication>
#include <QClipboard>
#include <QStandardItemModel>

using namespace Korvan;

namespace {

constexpr int rowCount = 2;
constexpr int columnCount = 3;
constexpr int groupColumn = 1;

QString cellText(int row, int column)
{
    return QString::number(row * 10 + column);
}

class PastedGrid
{
public:
    PastedGrid() : m_model(rowCount, columnCount)
    {
        putBackRows();
        m_grid.resize(300, 200);
        m_grid.setViewType(Grid::TableView);
        m_grid.rootView()->setModel(&m_model);
        // A paste that the model refuses is reported; taken here, it opens no message box that would wait for a user.
        QObject::connect(m_grid.rootView(), &GridViewBase::error, [](ErrorEventArgs *args) { args->setHandled(true); });
        m_grid.show();
        m_grid.repaint();
    }

    QStandardItemModel &model() { return m_model; }

    /// The two rows of the start, grouped or not, with the last row focused.
    GridViewBase *prepared(bool grouped)
    {
        GridViewBase *view = m_grid.rootView();
        if (grouped)
            groupedColumn()->setGroupIndex(0);
        view->setFocusedRowIndex(view->getRowCount() - 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        return view;
    }

    /// Back to the two rows of the start, ungrouped. Done before the input ends, so that what the input made is
    /// freed within it and no leak check is needed.
    void putBack()
    {
        GridViewBase *view = m_grid.rootView();
        view->beginUpdate();
        if (m_model.rowCount() > rowCount)
            m_model.removeRows(rowCount, m_model.rowCount() - rowCount);
        putBackRows();
        if (groupedColumn()->groupIndex() != -1)
            groupedColumn()->setGroupIndex(-1);
        view->endUpdate();
    }

private:
    GridColumn *groupedColumn() const { return static_cast<GridColumn *>(m_grid.rootView()->getColumn(groupColumn)); }

    void putBackRows()
    {
        for (int row = 0; row < rowCount; ++row) {
            for (int column = 0; column < columnCount; ++column) {
                const QModelIndex index = m_model.index(row, column);
                if (index.data() != cellText(row, column))
                    m_model.setData(index, cellText(row, column));
            }
        }
    }

    QStandardItemModel m_model;
    Grid m_grid;
};

} // namespace

void Fuzzing::run(const QByteArray &input)
{
    // Never deleted, like the application.
    static auto *pasted = new PastedGrid;
    // Grouping puts group rows among the data rows; the first byte decides, so that both kinds are tried.
    GridViewBase *view = pasted->prepared(!input.isEmpty() && input.at(0) & 1);

    QApplication::clipboard()->setText(QString::fromUtf8(input));
    const int before = pasted->model().rowCount();
    view->paste();
    require(pasted->model().rowCount() >= before, "a paste removes no row");
    view->selectAll();
    view->copy();
    // Draws what the paste changed.
    QCoreApplication::processEvents();
    pasted->putBack();
    QApplication::clipboard()->clear();
}

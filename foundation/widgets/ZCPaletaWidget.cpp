#include "ZCPaletaWidget.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include <cmath>

namespace {

int divideRoundingUp(int dividend, int divisor)
{
    return (dividend - 1) / divisor + 1;
}

} // namespace

ZCPaletaWidget::ZCPaletaWidget(QList<QColor> *pColors, QWidget *pParent, bool bPopup, bool bHover)
    : QFrame(pParent), m_colors(pColors), m_followsHover(bHover)
{
    setFrameStyle(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    if (bPopup)
        setWindowFlags(Qt::Popup);
    creaGridWithItems();
}

void ZCPaletaWidget::creaGridWithItems()
{
    delete m_grid;
    discardCells();

    m_grid = new QGridLayout(this);
    m_grid->setSpacing(m_cellSpacing);
    m_grid->setContentsMargins(m_cellSpacing, m_cellSpacing, m_cellSpacing, m_cellSpacing);
    m_grid->setSizeConstraint(QLayout::SetFixedSize);

    const QSize grid = gridSize();
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            auto *cell = new ZCPaletaWidgetItem(this, m_colors->value(m_cells.size(), Qt::white));
            cell->setEnabled(m_cells.size() < m_colors->size());
            if (m_cellSize > 0)
                cell->setFixedSize(m_cellSize, m_cellSize);
            m_grid->addWidget(cell, row, column);
            m_cells.append(cell);
        }
    }
    updateGeometry();
}

void ZCPaletaWidget::discardCells()
{
    // Deleted later, because the rebuild may be the answer to an event that one of them is still handling.
    for (ZCPaletaWidgetItem *cell : qAsConst(m_cells)) {
        cell->setParent(nullptr);
        cell->deleteLater();
    }
    m_cells.clear();
    m_selected = nullptr;
}

QSize ZCPaletaWidget::gridSize() const
{
    const int count = m_colors->size();
    if (count == 0 || (m_rows > 0 && m_columns > 0))
        return {m_columns, m_rows};
    if (m_columns > 0)
        return {m_columns, divideRoundingUp(count, m_columns)};
    const int rows = m_rows > 0 ? m_rows : int(std::sqrt(count));
    return {divideRoundingUp(count, rows), rows};
}

void ZCPaletaWidget::setVertical(int nColumns)
{
    m_columns = nColumns;
    creaGridWithItems();
}

void ZCPaletaWidget::setHorizontal(int nRows)
{
    m_rows = nRows;
    creaGridWithItems();
}

void ZCPaletaWidget::setSizeCelda(int nSize)
{
    m_cellSize = nSize;
    for (ZCPaletaWidgetItem *cell : qAsConst(m_cells))
        cell->setFixedSize(nSize, nSize);
}

void ZCPaletaWidget::setEspacioEntreCeldas(int nSpacing)
{
    m_cellSpacing = nSpacing;
    m_grid->setSpacing(nSpacing);
}

void ZCPaletaWidget::setColorFondo(const QColor &color)
{
    QPalette colors = palette();
    colors.setBrush(backgroundRole(), color);
    setPalette(colors);
    setAutoFillBackground(true);
}

void ZCPaletaWidget::setParent(QWidget *pParent)
{
    const bool wasPopup = isPopup();
    QFrame::setParent(pParent);
    if (wasPopup)
        setWindowFlags(Qt::Popup);
}

void ZCPaletaWidget::setItemSelected(ZCPaletaWidgetItem *pItem)
{
    if (m_selected)
        m_selected->update();
    m_selected = m_cells.contains(pItem) ? pItem : nullptr;
    if (m_selected)
        m_selected->update();
}

int ZCPaletaWidget::getIndexItemSelected() const
{
    return m_cells.indexOf(m_selected);
}

ZCPaletaWidgetItem *ZCPaletaWidget::cellOfColor(const QColor &color) const
{
    for (ZCPaletaWidgetItem *cell : m_cells) {
        if (cell->getColor() == color)
            return cell;
    }
    return nullptr;
}

bool ZCPaletaWidget::setFocoEnColor(const QColor &color)
{
    ZCPaletaWidgetItem *cell = cellOfColor(color);
    if (cell)
        setItemSelected(cell);
    return cell != nullptr;
}

void ZCPaletaWidget::situaFocoByIndex(int nIndex)
{
    ZCPaletaWidgetItem *cell = m_cells.value(nIndex);
    if (!cell || isFiller(cell))
        return;
    setItemSelected(cell);
    if (m_followsHover)
        emiteColorFoco(cell->getColor());
}

void ZCPaletaWidget::emiteColorSelected(const QColor &color)
{
    emit colorSelected(color);
}

void ZCPaletaWidget::emiteColorFoco(const QColor &color)
{
    emit colorFoco(color);
}

void ZCPaletaWidget::choose(const QColor &color)
{
    const QPointer<ZCPaletaWidget> alive(this);
    emiteColorSelected(color);
    if (alive && isPopup())
        close();
}

void ZCPaletaWidget::addColor(const QColor &clr)
{
    // The fillers come last, so a cell that really has the colour is found before them.
    if (ZCPaletaWidgetItem *cell = cellOfColor(clr); cell && !isFiller(cell)) {
        setItemSelected(cell);
        return;
    }

    const bool hasSpareCell = m_cells.size() > m_colors->size();
    const int index = hasSpareCell ? m_colors->size() : getIndexItemSelected();
    if (index < 0)
        return;
    if (hasSpareCell)
        m_colors->append(clr);
    else
        m_colors->replace(index, clr);
    m_cells.at(index)->setColor(clr);
    m_cells.at(index)->setEnabled(true);
}

void ZCPaletaWidget::removeColorItem(ZCPaletaWidgetItem *pItem)
{
    if (m_cells.contains(pItem))
        m_colors->removeOne(pItem->getColor());
    creaGridWithItems();
}

void ZCPaletaWidget::show()
{
    if (isPopup() && parentWidget())
        placeUnderParent();
    QFrame::show();
}

void ZCPaletaWidget::placeUnderParent()
{
    adjustSize();
    const QWidget *anchor = parentWidget();
    const QRect available = anchor->screen()->availableGeometry();
    const QPoint corner = anchor->mapToGlobal(QPoint(0, anchor->height() - 1));

    const int x = qMax(available.left(), qMin(corner.x(), available.right() + 1 - width()));
    const int reach = anchor->height() + height();
    move(x, corner.y() + reach > available.bottom() + 1 ? qMax(0, corner.y() - reach) : corner.y());
}

void ZCPaletaWidget::keyPressEvent(QKeyEvent *pEvent)
{
    QFrame::keyPressEvent(pEvent);
    if (!m_selected)
        return;

    if (pEvent->key() == Qt::Key_Space) {
        pEvent->accept();
        choose(m_selected->getColor());
    } else if (const int target = neighbourOf(getIndexItemSelected(), pEvent->key()); target >= 0) {
        pEvent->accept();
        situaFocoByIndex(target);
    }
}

int ZCPaletaWidget::neighbourOf(int index, int key) const
{
    // The fillers complete the last row, so every move simply wraps round.
    const int count = m_cells.size();
    const int columns = m_grid->columnCount();
    switch (key) {
    case Qt::Key_Left:
        return (index + count - 1) % count;
    case Qt::Key_Right:
        return (index + 1) % count;
    case Qt::Key_Up:
        return (index + count - columns) % count;
    case Qt::Key_Down:
        return (index + columns) % count;
    default:
        return -1;
    }
}

#pragma once

#include "ZCPaletaWidgetItem.h"

#include <QFrame>

class QGridLayout;

/// A grid of colours to pick from with the mouse or the keyboard, inside a form or as a pop-up under its parent.
/// The cells that the colours leave over are fillers: white and disabled.
class ZCPaletaWidget : public QFrame
{
    Q_OBJECT
public:
    /// The list stays the caller's and must outlive the palette, which changes it in addColor() and
    /// removeColorItem(). With bHover, colorFoco() follows the keyboard and, in a pop-up, the mouse.
    explicit ZCPaletaWidget(QList<QColor> *pColors, QWidget *pParent = nullptr, bool bPopup = false,
                            bool bHover = false);

    /// Makes the cells anew from the list; none is selected afterwards.
    void creaGridWithItems();
    /// Set the number of columns and of rows, and rebuild the grid. A number below 1 is worked out from the list.
    void setVertical(int nColumns);
    void setHorizontal(int nRows);
    void setSizeCelda(int nSize);
    void setEspacioEntreCeldas(int nSpacing);
    /// The colour behind and between the cells.
    void setColorFondo(const QColor &color);
    /// Keeps a pop-up palette a pop-up.
    void setParent(QWidget *pParent);

    /// The cells, row by row.
    const QList<ZCPaletaWidgetItem *> &getItems() const { return m_cells; }
    void setItemSelected(ZCPaletaWidgetItem *pItem);
    ZCPaletaWidgetItem *getItemSelected() const { return m_selected; }
    int getIndexItemSelected() const;
    /// Selects the first cell of a colour, fillers included; false when there is none.
    bool setFocoEnColor(const QColor &color);
    /// Selects the cell of an index, unless it is a filler.
    void situaFocoByIndex(int nIndex);

    void emiteColorSelected(const QColor &color);
    void emiteColorFoco(const QColor &color);

signals:
    void colorSelected(QColor clrSelected);
    void colorFoco(QColor clrFoco);

public slots:
    /// Places a pop-up palette below its parent, or above it where the screen ends, and shows it.
    void show();
    /// Selects the colour when the palette has it. Otherwise puts it in the first filler or, in a full grid,
    /// in the selected cell.
    void addColor(const QColor &clr);
    void removeColorItem(ZCPaletaWidgetItem *pItem);

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    friend class ZCPaletaWidgetItem;

    bool isPopup() const { return windowType() == Qt::Popup; }
    bool isFiller(const ZCPaletaWidgetItem *cell) const { return !cell->isEnabledTo(this); }
    ZCPaletaWidgetItem *cellOfColor(const QColor &color) const;
    void discardCells();
    /// Columns by rows.
    QSize gridSize() const;
    /// The index that an arrow key leads to from a cell; -1 for any other key.
    int neighbourOf(int index, int key) const;
    void choose(const QColor &color);
    void placeUnderParent();

    QList<ZCPaletaWidgetItem *> m_cells;
    QList<QColor> *m_colors;
    QGridLayout *m_grid = nullptr;
    int m_columns = 4;
    int m_rows = -1;
    int m_cellSpacing = 1;
    int m_cellSize = 20;
    bool m_followsHover;
    ZCPaletaWidgetItem *m_selected = nullptr;
};

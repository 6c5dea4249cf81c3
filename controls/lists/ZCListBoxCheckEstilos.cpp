#include "ZCListBoxCheckEstilos.h"

#include <QScrollBar>

ZCListBoxCheckEstilos::ZCListBoxCheckEstilos(QWidget *pParent) : ZCListBoxCheck(pParent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ZCListBoxCheckEstilos::setEstilos(uint nChecked, const QStringList &names, uint nVisible)
{
    QListWidgetItem *lastVisible = nullptr;
    for (int i = 0; i < names.size(); ++i) {
        QListWidgetItem *added = addItem(names.at(i), nChecked & bitOfRow(i), QVariant());
        if (nVisible & bitOfRow(i))
            lastVisible = added;
        else
            setRowHidden(row(added), true);
    }
    ajustaToContent(lastVisible);
}

uint ZCListBoxCheckEstilos::getEstilos() const
{
    uint mask = 0;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->checkState() == Qt::Checked)
            mask |= bitOfRow(i);
    }
    return mask;
}

void ZCListBoxCheckEstilos::ajustaToContent(QListWidgetItem *pItem)
{
    const int border = 2 * frameWidth() + 1;
    setMaximumHeight(pItem ? visualItemRect(pItem).bottom() + border + horizontalScrollBar()->height() + border : 0);
}

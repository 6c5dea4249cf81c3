#include "ZCListBoxFont.h"

#include <QFontDialog>
#include <QListWidget>

namespace {

constexpr int TabsBeforeSize = 8;

} // namespace

ZCListBoxFont::ZCListBoxFont(QWidget *pParent) : ZCListBoxString(pParent, false) {}

void ZCListBoxFont::addFont(const QFont &font)
{
    auto *item = new QListWidgetItem(font.family());
    item->setData(FontRole, font);
    GetListWidget()->addItem(item);
}

bool ZCListBoxFont::editItem(int nRow)
{
    // A new row has neither font nor text, and starts from the default font.
    const QPersistentModelIndex index = GetListWidget()->model()->index(nRow, 0);
    if (!index.isValid() || (!index.data(FontRole).isValid() && !index.data().toString().isEmpty()))
        return false;

    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, index.data(FontRole).value<QFont>());
    if (!accepted || !index.isValid())
        return false;

    QListWidgetItem *item = GetListWidget()->item(index.row());
    item->setData(FontRole, font);
    item->setText(font.family() + QString(TabsBeforeSize, QLatin1Char('\t')) + QString::number(font.pointSize()));
    return true;
}

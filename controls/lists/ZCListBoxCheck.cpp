#include "ZCListBoxCheck.h"

#include <QKeyEvent>

ZCListBoxCheck::ZCListBoxCheck(QWidget *pParent) : QListWidget(pParent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, &ZCListBoxCheck::onCheckItem);
}

QListWidgetItem *ZCListBoxCheck::addItem(const QString &szText, bool bChecked, const QVariant &value)
{
    return addItem(QIcon(), szText, bChecked, value);
}

QListWidgetItem *ZCListBoxCheck::addItem(const QIcon &icon, const QString &szText, bool bChecked, const QVariant &value)
{
    auto *item = new QListWidgetItem(szText);
    if (!icon.isNull())
        item->setIcon(icon);
    item->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, value);
    QListWidget::addItem(item);
    return item;
}

void ZCListBoxCheck::onCheckItem(QListWidgetItem *pLWI)
{
    if (pLWI)
        pLWI->setCheckState(pLWI->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ZCListBoxCheck::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->key() == Qt::Key_Space) {
        onCheckItem(currentItem());
    } else {
        QListWidget::keyPressEvent(pEvent);
        pEvent->ignore();
    }
}

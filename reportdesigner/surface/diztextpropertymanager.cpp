#include "diztextpropertymanager.h"

DIZTextPropertyManager::DIZTextPropertyManager(DIZMainWindow *mainWindow) : DIZPropertyManager(mainWindow) {}
void DIZTextPropertyManager::setEnabled(bool) {}
void DIZTextPropertyManager::buildMenu(QMenu *) {}
void DIZTextPropertyManager::buildToolBar(QToolBar *) {}
void DIZTextPropertyManager::applyChangesToItem(VedadoItem *, int) {}
void DIZTextPropertyManager::applyChangesToManager(VedadoItem *) {}
void DIZTextPropertyManager::reset() {}
void DIZTextPropertyManager::fontChanged(const QFont &) {}
void DIZTextPropertyManager::alignmentChanged(Qt::Alignment) {}
void DIZTextPropertyManager::colorChanged(const QColor &) {}
QAction *DIZTextPropertyManager::action(int, Qt::Alignment) const
{
    return nullptr;
}
void DIZTextPropertyManager::textFamily(const QString &) {}
void DIZTextPropertyManager::textSize(const QString &) {}
void DIZTextPropertyManager::textBold() {}
void DIZTextPropertyManager::textItalic() {}
void DIZTextPropertyManager::textUnderline() {}
void DIZTextPropertyManager::textAlignHorizontal(QAction *) {}
void DIZTextPropertyManager::textAlignVertical(QAction *) {}
void DIZTextPropertyManager::textColor() {}

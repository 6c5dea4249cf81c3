#include "dizpropertymanager.h"

DIZPropertyManager::DIZPropertyManager(DIZMainWindow *mainWindow) : m_mainWindow(mainWindow) {}
DIZPropertyManager::~DIZPropertyManager() = default;
void DIZPropertyManager::setEnabled(bool) {}
void DIZPropertyManager::buildMenu(QMenu *) {}
void DIZPropertyManager::buildToolBar(QToolBar *) {}
void DIZPropertyManager::reset() {}
void DIZPropertyManager::applyChanges(int) {}
void DIZPropertyManager::setScene(DIZSectionScene *) {}
void DIZPropertyManager::setDocument(DIZDocument *) {}
void DIZPropertyManager::itemChanged(VedadoItem *) {}
DIZSectionScene *DIZPropertyManager::scene() const
{
    return nullptr;
}
DIZDocument *DIZPropertyManager::document() const
{
    return nullptr;
}

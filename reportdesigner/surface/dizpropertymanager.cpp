/*
 * Gives the property managers their shared base: it remembers the scene and document being edited,
 * forwards change codes to the document and repaints items that a change reached. Scene and
 * document sit in guarded pointers, so each is tested before use.
 */
#include "dizpropertymanager.h"

#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizsectionscene.h"
#include "vedadoitem.h"

#include <QMenu>
#include <QToolBar>

DIZPropertyManager::DIZPropertyManager(DIZMainWindow *mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {}

DIZPropertyManager::~DIZPropertyManager() = default;

void DIZPropertyManager::setEnabled(bool enabled)
{
    // This class never assigns the toolbar or the menu, so either can still be null here.
    if (m_toolbar)
        m_toolbar->setEnabled(enabled);
    if (m_menu)
        m_menu->setEnabled(enabled);
}

void DIZPropertyManager::buildMenu(QMenu *) {}

void DIZPropertyManager::buildToolBar(QToolBar *) {}

void DIZPropertyManager::reset() {}

void DIZPropertyManager::applyChanges(int change)
{
    if (m_document)
        m_document->actionManagerChanged(change);
}

void DIZPropertyManager::setScene(DIZSectionScene *scene)
{
    m_scene = scene;
}

void DIZPropertyManager::setDocument(DIZDocument *document)
{
    m_document = document;
}

DIZSectionScene *DIZPropertyManager::scene() const
{
    return m_scene;
}

DIZDocument *DIZPropertyManager::document() const
{
    return m_document;
}

void DIZPropertyManager::itemChanged(VedadoItem *item)
{
    // The item must not be null; only the document is optional.
    item->update();
    if (m_document)
        m_document->setDocumentModified();
}

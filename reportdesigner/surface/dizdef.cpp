#include "dizdef.h"

#include "dizpostedevents_p.h"
#include "dizsectionscene.h"

DIZDef::DIZDef(DIZMainWindow *mainWindow, DIZDocument *document, QObject *parent)
    : VedadoDef(parent), m_mainWindow(mainWindow), m_document(document)
{}

VedadoSection *DIZDef::createReportSection()
{
    auto *scene = new DIZSectionScene(m_mainWindow, m_document, this);
    // What the new scene queued to itself is answered now, so that Qt's queue does not grow with every section that
    // is added before the next turn of the event loop.
    runQueuedSceneCalls(scene);
    indexSceneItems(scene);
    return scene;
}

#include "dizdef.h"

#include "dizsectionscene.h"

DIZDef::DIZDef(DIZMainWindow *mainWindow, DIZDocument *document, QObject *parent)
    : VedadoDef(parent), m_mainWindow(mainWindow), m_document(document)
{}

VedadoSection *DIZDef::createReportSection()
{
    return new DIZSectionScene(m_mainWindow, m_document, this);
}

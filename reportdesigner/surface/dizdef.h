#pragma once

#include "vedadodef.h"

class DIZDocument;
class DIZMainWindow;

/// A report definition whose every section is an editable scene of the document.
class DIZDef : public VedadoDef
{
    Q_OBJECT
public:
    DIZDef(DIZMainWindow *mainWindow, DIZDocument *document, QObject *parent = nullptr);

    DIZMainWindow *mainWindow() const { return m_mainWindow; }
    DIZDocument *document() const { return m_document; }

    VedadoSection *createReportSection() override;

private:
    DIZMainWindow *m_mainWindow;
    DIZDocument *m_document;
};

#include "dizeditorframe.h"

#include <QAbstractScrollArea>

void dizKeepEditorFrame(QAbstractScrollArea *editor)
{
    editor->setBackgroundRole(editor->viewport()->backgroundRole());
    editor->setAutoFillBackground(true);
    editor->viewport()->setAutoFillBackground(false);
}

#include "ZCDlgTextEditor.h"

#include "ZTextEdit.h"

#include <QBoxLayout>
#include <QStatusBar>

ZCDlgTextEditor::ZCDlgTextEditor(const QString &szTitle, QWidget *pParent, bool bRichText)
    : ZCDialog(szTitle, pParent, QStringLiteral("DlgTexEdit")), m_editor(new ZTextEdit)
{
    LoadSettings();
    AseguraMainLayout()->addWidget(m_editor);
    AddBotonesAceptarCancelar();
    m_editor->statusBar()->setSizeGripEnabled(false);
    m_editor->SetAceptaTextoEnriquecido(bRichText);
    m_editor->setFocus();

    // The dialog is placed before it is shown, for which it needs its size.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
}

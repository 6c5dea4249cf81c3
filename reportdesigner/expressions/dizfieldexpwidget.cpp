/*
 * Hands the editor's text and the host combo's type to a modal expression builder and, only when
 * it is accepted, writes both back.
 */
#include "dizfieldexpwidget.h"

#include "dizexpressionbuilderdialog.h"
#include "vedadoitem.h"

#include <QComboBox>

DIZFieldExpWidget::DIZFieldExpWidget(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    connect(btnBuildExpr, &QToolButton::clicked, this, &DIZFieldExpWidget::openExpressionBuilder);
}

void DIZFieldExpWidget::hideExpButton()
{
    btnBuildExpr->hide();
}

void DIZFieldExpWidget::openExpressionBuilder()
{
    if (!m_item || !m_sourceTypeCombo)
        return;
    DIZExpressionBuilderDialog builder(m_document, m_item->availableSourceTypes(), m_sourceTypeCombo->currentIndex(),
                                       parentWidget());
    builder.setExpression(editor->toPlainText());
    if (builder.exec() != QDialog::Accepted)
        return;
    // The text goes in before the type, so a host that reacts to the combo's index change already
    // finds the built expression in the editor.
    editor->setPlainText(builder.expression());
    m_sourceTypeCombo->setCurrentIndex(builder.sourceType());
}

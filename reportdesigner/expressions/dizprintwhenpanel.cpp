/*
 * Moves an item's print condition, identity, HTML and dynamic options into the panel's fields and
 * back. A host picks the mode, loads with setOptions, for shapes also with setShapeOptions, and
 * stores with the matching get methods; until then the panel leaves the item unchanged. The
 * document given on loading serves the expression builder and the look-up of the user function's
 * access.
 */
#include "dizprintwhenpanel.h"

#include "dizcodeeditdialog.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizexpressionbuilderdialog.h"
#include "dizmainwindow.h"
#include "vedadoitemdata.h"
#include "vedadoshapeitem.h"
#include "vedadouserfunction.h"

DIZPrintWhenPanel::DIZPrintWhenPanel(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    connect(btnEditPrintWhen, &QToolButton::clicked, this, &DIZPrintWhenPanel::editPrintWhen);
    connect(btnEditHtmlOpt, &QToolButton::clicked, this, &DIZPrintWhenPanel::editHtmlOpt);
    setMode(ItemMode);
}

void DIZPrintWhenPanel::setMode(Mode mode)
{
    struct PageStates
    {
        // The initialisers below follow this order: SectionMode's {false, true, true, false,
        // false, true} enables only the printWhen, html and toc pages.
        bool identify, printWhen, html, dynamicPosition, dynamicStyle, toc;
    };
    PageStates states{};
    switch (mode) {
    case ItemMode:
        states = {true, true, true, true, false, false};
        break;
    case ShapeMode:
        states = {true, true, true, true, true, false};
        break;
    case SectionMode:
        states = {false, true, true, false, false, true};
        break;
    default:
        return;
    }
    tabId->setEnabled(states.identify);
    tabPrintWhen->setEnabled(states.printWhen);
    tabHtml->setEnabled(states.html);
    tabDynPos->setEnabled(states.dynamicPosition);
    tabShape->setEnabled(states.dynamicStyle);
    tabTOC->setEnabled(states.toc);
    // The identity page is disabled for sections, so a usable page is brought forward.
    if (mode == SectionMode)
        tabWidget->setCurrentWidget(tabPrintWhen);
}

void DIZPrintWhenPanel::setOptions(VedadoItem *item, DIZDocument *document)
{
    // Kept even without an item, since editPrintWhen hands it to the builder.
    m_document = document;
    if (!item)
        return;
    printWhen->setText(item->printWhen());
    spZoneID->setValue(item->zoneId());
    cbPageBreak->setChecked(item->pageBreakAfter());
    itemID->setText(item->itemData()->id());
    htmlOptions->setText(item->htmlOptions());
    functionID->setText(item->functionId());
    dynX->setText(item->dynamicX());
    dynY->setText(item->dynamicY());
    dynWidth->setText(item->dynamicWidth());
    dynHeight->setText(item->dynamicHeight());
    dynOffset->setChecked(item->isDynamicOffset());
    applyUserFunctionAccess(item->functionId());
}

void DIZPrintWhenPanel::applyUserFunctionAccess(const QString &functionId)
{
    // The field's access is left as it is when there is no function id, no document with a main
    // window, or no function of that id.
    if (functionId.isEmpty() || !m_document || !m_document->mainWindow())
        return;
    const VedadoUserFunction *function = m_document->mainWindow()->dummyReportDef()->userFunction(functionId);
    if (!function)
        return;
    switch (function->userAccess()) {
    case VedadoUserFunction::Hidden:
        // Hiding or locking affects only the user's access: the text stays in the edit, so
        // getOptions writes the same id back.
        functionID->hide();
        labelFunctionId->hide();
        break;
    case VedadoUserFunction::ReadOnly:
        functionID->setReadOnly(true);
        break;
    case VedadoUserFunction::FullAccess:
        break;
    }
}

void DIZPrintWhenPanel::setShapeOptions(VedadoShapeItem *item, DIZDocument *document)
{
    if (!item)
        return;
    m_document = document;
    dynFillColor->setText(item->dynamicFillColor());
    dynLineColor->setText(item->dynamicLineColor());
    dynLineWidth->setText(item->dynamicLineWidth());
}

// Writes all the values that setOptions loads, even those on pages the mode has disabled. The
// panel must therefore be loaded first, or its blank fields would overwrite the item's values. The
// item must not be null.
void DIZPrintWhenPanel::getOptions(VedadoItem *item)
{
    item->setPrintWhen(printWhen->text());
    item->setZoneId(spZoneID->value());
    item->setPageBreakAfter(cbPageBreak->isChecked());
    item->itemData()->setID(itemID->text());
    item->setHtmlOptions(htmlOptions->text());
    item->setFunctionId(functionID->text());
    item->setDynamicX(dynX->text());
    item->setDynamicY(dynY->text());
    item->setDynamicWidth(dynWidth->text());
    item->setDynamicHeight(dynHeight->text());
    item->setDynamicOffset(dynOffset->isChecked());
}

// getOptions does not cover these three values, so a shape needs both calls.
void DIZPrintWhenPanel::getShapeOptions(VedadoShapeItem *item)
{
    item->setDynamicFillColor(dynFillColor->text());
    item->setDynamicLineColor(dynLineColor->text());
    item->setDynamicLineWidth(dynLineWidth->text());
}

// Neither setOptions nor getOptions touches this field.
void DIZPrintWhenPanel::setTocDescriptor(const QString &text)
{
    tocDescriptor->setText(text);
}

void DIZPrintWhenPanel::editPrintWhen()
{
    // Only Expression is offered, so just the text is read back, not the type.
    DIZExpressionBuilderDialog builder(m_document, {VedadoItem::Expression}, VedadoItem::Expression, parentWidget());
    builder.setExpression(printWhen->text());
    if (builder.exec() != QDialog::Accepted)
        return;
    printWhen->setText(builder.expression());
    printWhen->setFocus(Qt::OtherFocusReason);
}

void DIZPrintWhenPanel::editHtmlOpt()
{
    openEditDialog(htmlOptions);
}

// The edit is both source and target; cancelling leaves its text alone.
void DIZPrintWhenPanel::openEditDialog(QLineEdit *edit)
{
    DIZCodeEditDialog dialog(parentWidget());
    dialog.setCodeText(edit->text());
    if (dialog.exec() == QDialog::Accepted)
        edit->setText(dialog.codeText());
}

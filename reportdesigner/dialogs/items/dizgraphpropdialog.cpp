#include "dizgraphpropdialog.h"

#include "dizdocument.h"
#include "dizformgeometry.h"
#include "vedadographitem.h"

DIZGraphPropDialog::DIZGraphPropDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_item(static_cast<VedadoGraphItem *>(item)), m_document(document)
{
    setupUi(this);
    comboSourceType->setAvailableItems({VedadoItem::Static, VedadoItem::DataSource, VedadoItem::File});
    comboSourceType->setValue(m_item->sourceType());

    classID->setText(m_item->classID());
    text->setText(m_item->text());
    graphDef->setPlainText(m_item->graphText());
    graphDef->document()->setModified(false);
    printWhenPanel->setOptions(m_item, document);

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

void DIZGraphPropDialog::applyChanges()
{
    // A code that the combo has no entry for leaves none current, and stays.
    if (comboSourceType->currentIndex() >= 0)
        m_item->setSourceType(comboSourceType->value());
    m_item->setClassID(classID->text());
    m_item->setText(text->text(), QString());
    // The editor turns non-breaking spaces into plain ones, so a definition that the user did not edit stays.
    if (graphDef->document()->isModified())
        m_item->setGraphText(graphDef->toPlainText());
    printWhenPanel->getOptions(m_item);

    m_item->update();
    m_item->adjustSize();
    m_document->setDocumentModified();
}

void DIZGraphPropDialog::discardChanges() {}

void DIZGraphPropDialog::accept()
{
    applyChanges();
    QDialog::accept();
}

void DIZGraphPropDialog::reject()
{
    discardChanges();
    QDialog::reject();
}

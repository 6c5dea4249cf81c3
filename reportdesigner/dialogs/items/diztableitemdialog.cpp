/*
 * Copies a table item's properties into the form when the dialog is built and writes them back in
 * applyChanges(), which accept() runs before it closes the dialog. The item is not touched before
 * that, so rejecting has nothing to undo. Most fields are written back unconditionally; the cell
 * spacing and the precision are written only if their spin box differs from the value remembered
 * at loading.
 */
#include "diztableitemdialog.h"

#include "dizdocument.h"
#include "ui_diztableitemdialog.h"
#include "vedadotableitem.h"

DIZTableItemDialog::DIZTableItemDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_ui(std::make_unique<Ui_DIZTableItemDialog>()), m_item(static_cast<VedadoTableItem *>(item)),
      m_document(document)
{
    m_ui->setupUi(this);
    m_ui->wModelID->setText(m_item->modelID());
    m_ui->wTableViewID->setText(m_item->tableViewID());
    // The cast drops the fraction: a spacing of 2.5 is shown as 2.
    m_ui->wCellSpacing->setValue(int(m_item->cellSpacing()));
    m_ui->wElidedMode->setChecked(m_item->isElidedMode());
    m_ui->wShowCellBorders->setChecked(m_item->showBorderAndBG());
    m_ui->wShowHHeader->setChecked(m_item->isHorizontalHeaderVisible());
    m_ui->wShowVHeader->setChecked(m_item->isVerticalHeaderVisible());
    m_ui->wPinLeft->setChecked(m_item->pinToLeft());
    m_ui->wPinRight->setChecked(m_item->pinToRight());
    m_ui->wHiddenRows->setText(m_item->hiddenRowsList());
    m_ui->wHiddenColumns->setText(m_item->hiddenColumnsList());
    m_ui->cbForceAspectRatio->setChecked(m_item->isForcedAspectRatio());
    m_ui->wPrecision->setValue(m_item->precision());
    m_ui->printWhenPanel->setOptions(item, document);

    // Taken from the boxes after they were filled, so rounding and clamping are already included.
    // For a spacing of 2.5 this remembers 2, the number the user sees.
    m_loadedCellSpacing = m_ui->wCellSpacing->value();
    m_loadedPrecision = m_ui->wPrecision->value();
}

// Defined here, where the form class is complete; the header only declares it, and the unique_ptr
// could not delete it there.
DIZTableItemDialog::~DIZTableItemDialog() = default;

void DIZTableItemDialog::applyChanges()
{
    m_item->setModelID(m_ui->wModelID->text());
    m_item->setTableViewID(m_ui->wTableViewID->text());
    // Compares values, not edits: for a stored 2.5 shown as 2, going to 3 and back to 2 still
    // counts as untouched and keeps 2.5, while leaving the box at 3 stores 3.
    if (m_ui->wCellSpacing->value() != m_loadedCellSpacing)
        m_item->setCellSpacing(m_ui->wCellSpacing->value());
    m_item->setElidedMode(m_ui->wElidedMode->isChecked());
    m_item->setshowBorderAndBG(m_ui->wShowCellBorders->isChecked());
    m_item->setHorizontalHeaderVisible(m_ui->wShowHHeader->isChecked());
    m_item->setVerticalHeaderVisible(m_ui->wShowVHeader->isChecked());
    m_item->setPinToLeft(m_ui->wPinLeft->isChecked());
    m_item->setPinToRight(m_ui->wPinRight->isChecked());
    m_item->setHiddenRows(m_ui->wHiddenRows->text());
    m_item->setHiddenColumns(m_ui->wHiddenColumns->text());
    m_item->setForcedAspectRatio(m_ui->cbForceAspectRatio->isChecked());
    if (m_ui->wPrecision->value() != m_loadedPrecision)
        m_item->setPrecision(short(m_ui->wPrecision->value()));
    m_ui->printWhenPanel->getOptions(m_item);

    m_item->update();
    m_document->setDocumentModified();
}

void DIZTableItemDialog::discardChanges() {}

void DIZTableItemDialog::accept()
{
    applyChanges();
    QDialog::accept();
}

void DIZTableItemDialog::reject()
{
    discardChanges();
    QDialog::reject();
}

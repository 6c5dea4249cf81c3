/*
 * Edits the view id and common options of one graphics-view item; the form holds the edits until
 * applyChanges copies them over, which accept does and reject does not.
 */
#include "dizgraphicsviewdialog.h"

#include "ui_dizgraphicsviewdialog.h"

#include "dizdocument.h"
#include "dizformgeometry.h"
#include "vedadographicsviewitem.h"

DIZGraphicsViewDialog::DIZGraphicsViewDialog(VedadoItem *item, DIZDocument *document, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::DIZGraphicsViewDialog>()),
      m_item(static_cast<VedadoGraphicsViewItem *>(item)), m_document(document)
{
    m_ui->setupUi(this);
    m_ui->classID->setText(m_item->classID());
    m_ui->printWhenPanel->setOptions(m_item, document);

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only forward declares that class.
DIZGraphicsViewDialog::~DIZGraphicsViewDialog() = default;

void DIZGraphicsViewDialog::applyChanges()
{
    m_item->setClassID(m_ui->classID->text());
    m_ui->printWhenPanel->getOptions(m_item);
    m_item->update();
    m_document->setDocumentModified();
}

void DIZGraphicsViewDialog::discardChanges() {}

void DIZGraphicsViewDialog::accept()
{
    // Runs before the base call, which closes the dialog and emits finished.
    applyChanges();
    QDialog::accept();
}

void DIZGraphicsViewDialog::reject()
{
    discardChanges();
    QDialog::reject();
}

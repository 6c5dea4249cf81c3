/*
 * Wires the generated form's button box to the dialog result and passes plain text in and out of
 * its code editor.
 */
#include "dizcodeeditdialog.h"

#include "ui_dizcodeeditdialog.h"

DIZCodeEditDialog::DIZCodeEditDialog(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::DIZCodeEditDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_ui->codeEdit->installHighlighter();
}

// Defined here because unique_ptr must see the complete form class, which the header only
// forward-declares.
DIZCodeEditDialog::~DIZCodeEditDialog() = default;

QString DIZCodeEditDialog::codeText() const
{
    return m_ui->codeEdit->toPlainText();
}

void DIZCodeEditDialog::setCodeText(const QString &text)
{
    m_ui->codeEdit->setPlainText(text);
}

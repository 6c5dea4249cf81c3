/*
 * Links a browse button and a line edit, with the line edit as the only store of the file name. A
 * chosen or set name goes into the line edit, whose textChanged signal then leads to
 * fileNameChanged, so typing, browsing and setFileName() share one path.
 */
#include "dizfileselector.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>

DIZFileSelector::DIZFileSelector(QWidget *parent, QLineEdit *lineEdit, QAbstractButton *button)
    : QObject(parent), m_lineEdit(lineEdit), m_button(button), m_parentWidget(parent)
{
    connect(m_button, &QAbstractButton::clicked, this, &DIZFileSelector::selectFile);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &DIZFileSelector::slotFileNameChanged);
}

void DIZFileSelector::setEditMode(EditMode mode)
{
    m_lineEdit->setReadOnly(mode == ReadOnly);
}

void DIZFileSelector::setFileName(const QString &fileName)
{
    m_lineEdit->setText(fileName);
}

QString DIZFileSelector::fileName() const
{
    return m_lineEdit->text();
}

void DIZFileSelector::selectFile()
{
    QString chosen;
    switch (m_selectMode) {
    case OpenFile:
        // The current text is passed as the starting point, so the dialog opens at the present
        // file.
        chosen = QFileDialog::getOpenFileName(m_parentWidget, m_description, m_lineEdit->text(), m_fileTypes);
        break;
    case SaveFile:
        chosen = QFileDialog::getSaveFileName(m_parentWidget, m_description, m_lineEdit->text(), m_fileTypes);
        break;
    }
    // A cancelled dialog returns an empty string, which must not erase the name.
    if (!chosen.isEmpty())
        m_lineEdit->setText(chosen);
}

void DIZFileSelector::slotFileNameChanged(const QString &fileName)
{
    emit fileNameChanged(fileName);
}

/*
 * Edits one column of the variables table in a formula control and leaves the others to an inner
 * delegate. createEditor() chooses by column; setEditorData() and setModelData() choose by asking
 * lineOf() what kind of editor they were given, so both ends of an edit agree.
 */
#include "ZCRXDVariableItemDelegate.h"

#include "ZCVedadoDesigner.h"
#include "ZCVedadoFieldEditControl.h"

#include <dizvariabledialog.h>

#include <QLayout>
#include <QLineEdit>

namespace {

constexpr int ExpressionColumn = 1;

// Null marks an editor of the inner delegate: either it is no formula control, or the control does
// not show a line edit.
QLineEdit *lineOf(QWidget *editor)
{
    auto *control = qobject_cast<ZCVedadoFieldEditControl *>(editor);
    return control ? qobject_cast<QLineEdit *>(control->editor()) : nullptr;
}

} // namespace

ZCRXDVariableItemDelegate::ZCRXDVariableItemDelegate(DIZVariableDialog *dialog, bool useCombos,
                                                     ZCVedadoDesigner *designer)
    : QItemDelegate(dialog), inner(new DIZVariableItemDelegate(dialog, useCombos)), designer(designer)
{}

QWidget *ZCRXDVariableItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    if (index.column() != ExpressionColumn)
        return inner->createEditor(parent, option, index);
    auto *line = new QLineEdit;
    ZCVedadoFieldEditControl *editor = designer->CreateFieldEditControl(false, line, parent);
    editor->layout()->setContentsMargins(0, 0, 0, 0);
    // The view gives the editor the focus; the keys belong in the expression, not with the table behind it.
    editor->setFocusProxy(line);
    // Line and control feed each other, yet the exchange ends by itself: QLineEdit emits
    // textChanged only when its text really differs, so a text that comes back unchanged goes no
    // further.
    connect(editor, &ZCVedadoFieldEditControl::textEdited, line, &QLineEdit::setText);
    connect(line, &QLineEdit::textChanged, editor, &ZCVedadoFieldEditControl::SetText);
    return editor;
}

void ZCRXDVariableItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (QLineEdit *line = lineOf(editor))
        line->setText(index.data(Qt::EditRole).toString());
    else
        inner->setEditorData(editor, index);
}

void ZCRXDVariableItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (QLineEdit *line = lineOf(editor))
        model->setData(index, line->text(), Qt::EditRole);
    else
        inner->setModelData(editor, model, index);
}

void ZCRXDVariableItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    inner->updateEditorGeometry(editor, option, index);
}

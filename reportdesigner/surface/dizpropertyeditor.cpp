#include "dizpropertyeditor.h"

#include "dizdesignsection.h"
#include "dizdocument.h"

DIZPropertyEditorItemDelegate::DIZPropertyEditorItemDelegate(DIZPropertyEditor *editor)
    : QItemDelegate(editor), m_editor(editor)
{}
bool DIZPropertyEditorItemDelegate::isMetricProperty(int row)
{
    return row != DIZPropertyEditor::ZValue;
}
QWidget *DIZPropertyEditorItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    return QItemDelegate::createEditor(parent, option, index);
}
void DIZPropertyEditorItemDelegate::setEditorData(QWidget *, const QModelIndex &) const {}
void DIZPropertyEditorItemDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const {}
void DIZPropertyEditorItemDelegate::drawDisplay(QPainter *, const QStyleOptionViewItem &, const QRect &,
                                                const QString &) const
{}
DIZPropertyEditor::DIZPropertyEditor(DIZMainWindow *mainWindow, Qt::WindowFlags)
    : m_contents(nullptr), m_layout(nullptr), m_tableView(nullptr), m_model(nullptr), m_mainWindow(mainWindow)
{}
void DIZPropertyEditor::setDocument(DIZDocument *) {}
void DIZPropertyEditor::setSection(DIZDesignSection *) {}
void DIZPropertyEditor::setItem(VedadoItem *) {}
void DIZPropertyEditor::setSectionType(const QString &) {}
void DIZPropertyEditor::setSectionHeight(double) {}
void DIZPropertyEditor::setItemName(const QString &) {}
void DIZPropertyEditor::setItemPosition(const QPointF &) {}
void DIZPropertyEditor::setItemPosition2(const QPointF &) {}
void DIZPropertyEditor::setItemSize(const QSizeF &) {}
void DIZPropertyEditor::setItemZValue(double) {}
void DIZPropertyEditor::setSectionPropsEnabled(bool) {}
void DIZPropertyEditor::setItemPropsEnabled(bool) {}
bool DIZPropertyEditor::isNumericRow(int)
{
    return false;
}
QString DIZPropertyEditor::displayNumber(double)
{
    return {};
}
void DIZPropertyEditor::itemChanged(QStandardItem *) {}
void DIZPropertyEditor::setupModel() {}
void DIZPropertyEditor::setRowsEnabled(int, int, bool) {}
void DIZPropertyEditor::setValue(int, const QVariant &) {}
DIZDocument *DIZPropertyEditor::document() const
{
    return m_document;
}
DIZDesignSection *DIZPropertyEditor::section() const
{
    return m_section;
}

#pragma once

#include <QItemDelegate>

class DIZVariableDialog;
class DIZVariableItemDelegate;
class ZCVedadoDesigner;

/// The variables table's delegate in the platform: the expression column is edited through the platform's formula
/// control, every other column by the designer's own delegate.
class ZCRXDVariableItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    /// A child of the dialog; `useCombos` is handed to the designer's delegate.
    ZCRXDVariableItemDelegate(DIZVariableDialog *dialog, bool useCombos, ZCVedadoDesigner *designer);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    DIZVariableItemDelegate *inner;
    ZCVedadoDesigner *designer;
};

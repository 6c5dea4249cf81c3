#pragma once

#include <QDialog>
#include <QHash>

#include <memory>

class DIZCrossTabCellModel;
class DIZDocument;
class QDataWidgetMapper;
class QDoubleSpinBox;
class QModelIndex;
class Ui_DIZCrossTabDialog;
class VedadoCrossTabItem;
class VedadoItem;

/// The property dialog of a cross table: its data source and hidden columns, sizes and spacings, the parts it
/// shows, the pivot options, the styles of its nine region cells and the common item options. OK writes the form
/// into the item and marks the document modified; Cancel leaves the item as it was.
///
/// The cells are edited in copies held by a DIZCrossTabCellModel, through one set of widgets that a
/// QDataWidgetMapper binds to the cell chosen in the list. A widget writes its cell when it loses the focus and, for
/// the one that has the focus, on OK. A control that the user left as it was loaded keeps the stored value, also
/// one that it cannot show: a size above its range, a data type or alignment without an entry, a disabled data
/// source.
class DIZCrossTabDialog : public QDialog
{
    Q_OBJECT
public:
    /// The item must be a cross table; the document's widget becomes the parent.
    DIZCrossTabDialog(VedadoItem *item, DIZDocument *document);
    ~DIZCrossTabDialog() override;

    void setupMapper();
    void setupDialog();
    void applyChanges();
    void discardChanges();

    Ui_DIZCrossTabDialog *form() const { return m_ui.get(); }
    DIZCrossTabCellModel *cellModel() const { return m_model; }
    QDataWidgetMapper *mapper() const { return m_mapper; }

public slots:
    void accept() override;
    void reject() override;

protected slots:
    void slotItemChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    void placeTabBarsInTabOrder();
    void showSize(QDoubleSpinBox *spinBox, double mm);
    /// Writes the spin box into `mm` unless it still shows what showSize() put there.
    void storeSize(const QDoubleSpinBox *spinBox, double &mm) const;

    std::unique_ptr<Ui_DIZCrossTabDialog> m_ui;
    DIZCrossTabCellModel *m_model = nullptr;
    VedadoCrossTabItem *m_item;
    DIZDocument *m_document;
    QDataWidgetMapper *m_mapper = nullptr;
    QHash<const QDoubleSpinBox *, double> m_shownSizes;
    int m_shownSource = -1;
    int m_shownAggregate = -1;
};

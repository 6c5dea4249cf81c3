#pragma once

#include "ui_dizbarcodepropdialog.h"

#include <QDialog>
#include <QHash>

class DIZDocument;
class QAbstractButton;
class QCompleter;
class QSpinBox;
class QStandardItemModel;
class VedadoBarcodeItem;
class VedadoItem;

/// The property dialog of a barcode: its symbology, the source of its data, the look of the symbol and the options
/// of the two-dimensional symbologies, and the common item options. Apply writes the form into the item and
/// repaints it without closing; OK does the same and closes; Cancel keeps what Apply wrote. A control that the
/// user did not touch leaves the stored value alone, even where it cannot show it (a symbology that the list does
/// not offer, a number beyond a spin box's range).
class DIZBarcodePropDialog : public QDialog, public Ui::DIZBarcodePropDialogUI
{
    Q_OBJECT
public:
    /// The role of the symbology number in the type list's second column.
    static constexpr int SymbologyRole = Qt::UserRole + 1;

    /// The item must be a barcode; the document's widget becomes the parent.
    DIZBarcodePropDialog(VedadoItem *item, DIZDocument *document);

    void applyChanges();
    void discardChanges();
    /// Lists every symbology by its name, sorted, and selects the item's one, else the first.
    void loadBarcodeTypes(VedadoBarcodeItem *item);
    QStandardItemModel *barcodeTypes() const { return m_types; }
    QCompleter *completer() const { return m_completer; }

public slots:
    void accept() override;
    void reject() override;
    /// Captions and enables the expression field for the type and gives it that type's words to complete.
    void sourceChanged(int type);
    /// Builds the expression of the field; the type chosen in the builder is not taken over.
    void onEditExpression();

protected slots:
    void apply(QAbstractButton *button);

private:
    void loadControls();
    void rememberSpinBoxes();
    /// Writes the box's value unless it still shows what was loaded.
    void storeSpinBox(QSpinBox *box, int &field) const;

    VedadoBarcodeItem *m_item;
    DIZDocument *m_document;
    QCompleter *m_completer = nullptr;
    QStandardItemModel *m_types = nullptr;
    int m_unlistedTypeRow = -1;
    QHash<const QSpinBox *, int> m_loadedValues;
};

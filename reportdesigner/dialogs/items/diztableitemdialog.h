#pragma once

#include <QDialog>

#include <memory>

class DIZDocument;
class Ui_DIZTableItemDialog;
class VedadoItem;
class VedadoTableItem;

/// The property dialog of a table item: the registered model and view it prints, its cell spacing and decimals,
/// its headers, borders, eliding, aspect ratio, hidden rows and columns, pins and the common item options. OK writes
/// the form into the item and marks the document modified; Cancel leaves the item as it was. A spin box that the
/// user left as it was loaded keeps the stored value, also one that it cannot show (a fractional spacing, or more
/// decimals than it offers).
class DIZTableItemDialog : public QDialog
{
    Q_OBJECT
public:
    /// The item must be a table item; the document's widget becomes the parent.
    DIZTableItemDialog(VedadoItem *item, DIZDocument *document);
    ~DIZTableItemDialog() override;

    void applyChanges();
    void discardChanges();
    Ui_DIZTableItemDialog *form() const { return m_ui.get(); }

public slots:
    void accept() override;
    void reject() override;

private:
    std::unique_ptr<Ui_DIZTableItemDialog> m_ui;
    VedadoTableItem *m_item;
    DIZDocument *m_document;
    int m_loadedCellSpacing = 0;
    int m_loadedPrecision = 0;
};

#pragma once

#include <QDialog>

#include <memory>

class DIZDocument;
class VedadoGraphicsViewItem;
class VedadoItem;

namespace Ui {
class DIZGraphicsViewDialog;
}

/// The property dialog of a graphics-view item: the id under which the host registered the QGraphicsView that the
/// item prints, and the common options of the print-when panel. The id is not checked against the registered views.
/// OK writes the form into the item, repaints it and marks the document modified; Cancel leaves the item as it was.
class DIZGraphicsViewDialog : public QDialog
{
    Q_OBJECT
public:
    /// The item must be a graphics-view item.
    DIZGraphicsViewDialog(VedadoItem *item, DIZDocument *document, QWidget *parent);
    ~DIZGraphicsViewDialog() override;

    void applyChanges();
    void discardChanges();

public slots:
    void accept() override;
    void reject() override;

private:
    std::unique_ptr<Ui::DIZGraphicsViewDialog> m_ui;
    VedadoGraphicsViewItem *m_item;
    DIZDocument *m_document;
};

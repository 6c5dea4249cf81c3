#pragma once

#include "ui_dizgraphpropdialog.h"

#include <QDialog>

class DIZDocument;
class VedadoGraphItem;
class VedadoItem;

/// The property dialog of a graph or custom item, which a renderer registered under its class id draws: where the
/// item's definition comes from (the static text, a data-source column or a file), the class id, and the common
/// options of the print-when panel. OK writes the form into the item, repaints it and marks the document modified;
/// Cancel leaves the item as it was. A definition that the user did not edit is kept character for character.
class DIZGraphPropDialog : public QDialog, public Ui::DIZGraphPropDialogUI
{
    Q_OBJECT
public:
    /// The item must be a graph item; the document's widget becomes the parent.
    DIZGraphPropDialog(VedadoItem *item, DIZDocument *document);

    void applyChanges();
    void discardChanges();

public slots:
    void accept() override;
    void reject() override;

private:
    VedadoGraphItem *m_item;
    DIZDocument *m_document;
};

#pragma once

#include "ui_dizshapepropdialog.h"

#include <QDialog>

class DIZDocument;
class VedadoItem;
class VedadoShapeItem;

/// The property dialog of a line, a rectangle or an ellipse: automatic height and its fit target, pinning, the
/// rounded corners of a rectangle, and the common options and dynamic style of the print-when panel. Pen and brush
/// belong to the shape toolbar. OK writes the form into the item, repaints it and marks the document modified;
/// Cancel leaves the item as it was. Rectangles and the other shapes keep their own window geometry.
class DIZShapePropDialog : public QDialog, public Ui::DIZShapePropDialogUI
{
    Q_OBJECT
public:
    /// The item must be a shape; the document's widget becomes the parent.
    DIZShapePropDialog(VedadoItem *item, DIZDocument *document);

    void applyChanges();
    void discardChanges();

public slots:
    void accept() override;
    void reject() override;

protected slots:
    /// The fit targets apply only to an automatic height.
    void enableForm();

private:
    bool isRectangle() const;

    VedadoShapeItem *m_item;
    DIZDocument *m_document;
    // A radius beyond the spin boxes' range stays unless the user sets one.
    int m_loadedRoundX = 0;
    int m_loadedRoundY = 0;
};

/*
 * Copies a shape item's settings into the form when the dialog is built and writes them back only
 * through applyChanges(), which accept() runs before it closes the dialog. In between, the form
 * alone holds the edits, so rejecting has nothing to undo. The corner radii belong to rectangles
 * only, and isRectangle() guards both reading and writing them.
 */
#include "dizshapepropdialog.h"

#include "dizdocument.h"
#include "dizformgeometry.h"
#include "vedadorectitem.h"

DIZShapePropDialog::DIZShapePropDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_item(static_cast<VedadoShapeItem *>(item)), m_document(document)
{
    setupUi(this);
    connect(cbAutoHeight, &QCheckBox::clicked, this, &DIZShapePropDialog::enableForm);

    // Hidden for every shape first and shown again only in the rectangle branch.
    gbRound->hide();
    QString geometryName = QStringLiteral("ShapePropDia");
    if (isRectangle()) {
        const auto *rectangle = static_cast<const VedadoRectItem *>(item);
        spRoundX->setValue(rectangle->roundX());
        spRoundY->setValue(rectangle->roundY());
        // Read back from the spin box, not from the item, because a box clamps what it is given.
        // If the box ended at 99, a radius of 150 would be remembered as 99; applyChanges() would
        // then see no difference and leave the 150 alone.
        m_loadedRoundX = spRoundX->value();
        m_loadedRoundY = spRoundY->value();
        gbRound->show();
        geometryName = QStringLiteral("RectPropDia");
    }

    printWhenPanel->setMode(DIZPrintWhenPanel::ShapeMode);
    printWhenPanel->setOptions(item, document);
    printWhenPanel->setShapeOptions(m_item, document);

    cbAutoHeight->setChecked(m_item->isAutoHeight());
    switch (m_item->fitTarget()) {
    case VedadoItem::FitZone:
        optExpandToZone->setChecked(true);
        break;
    case VedadoItem::FitPageFooter:
        optExpandToPageFooter->setChecked(true);
        break;
    // FitNone has no button of its own and shares the section's. It is replaced in the item only
    // if automatic height is on when the form is applied.
    case VedadoItem::FitSection:
    case VedadoItem::FitNone:
        optExpandToSection->setChecked(true);
        break;
    }
    cbPinToRight->setChecked(m_item->pinToRight());
    // setChecked() does not emit clicked(), so the first enabling has to be done by hand.
    enableForm();

    auto *geometry = new DIZFormGeometry(this, nullptr, geometryName);
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

bool DIZShapePropDialog::isRectangle() const
{
    return m_item->objectType() == VedadoItem::Rectangle;
}

void DIZShapePropDialog::enableForm()
{
    const bool on = cbAutoHeight->isChecked();
    optExpandToSection->setEnabled(on);
    optExpandToZone->setEnabled(on);
    optExpandToPageFooter->setEnabled(on);
}

void DIZShapePropDialog::applyChanges()
{
    if (isRectangle()) {
        auto *rectangle = static_cast<VedadoRectItem *>(m_item);
        if (spRoundX->value() != m_loadedRoundX)
            rectangle->setRoundX(spRoundX->value());
        if (spRoundY->value() != m_loadedRoundY)
            rectangle->setRoundY(spRoundY->value());
    }
    printWhenPanel->getOptions(m_item);
    printWhenPanel->getShapeOptions(m_item);

    m_item->setAutoHeight(cbAutoHeight->isChecked());
    // With automatic height off, no target is written.
    if (cbAutoHeight->isChecked()) {
        if (optExpandToZone->isChecked())
            m_item->setFitTarget(VedadoItem::FitZone);
        else if (optExpandToPageFooter->isChecked())
            m_item->setFitTarget(VedadoItem::FitPageFooter);
        else
            m_item->setFitTarget(VedadoItem::FitSection);
    }
    m_item->setPinToRight(cbPinToRight->isChecked());
    // The radii show only when the item is painted again.
    m_item->update();
    m_document->setDocumentModified();
}

void DIZShapePropDialog::discardChanges() {}

void DIZShapePropDialog::accept()
{
    applyChanges();
    QDialog::accept();
}

void DIZShapePropDialog::reject()
{
    discardChanges();
    QDialog::reject();
}

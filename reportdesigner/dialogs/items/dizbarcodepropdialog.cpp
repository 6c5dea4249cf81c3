#include "dizbarcodepropdialog.h"

#include "dizdocument.h"
#include "dizexpressionbuilderdialog.h"
#include "dizformgeometry.h"
#include "vedadobarcodeitem.h"

#include <QCompleter>
#include <QPushButton>
#include <QStandardItemModel>

namespace {
enum TypeColumn : int { NameColumn = 0, SymbologyColumn = 1 };
}

DIZBarcodePropDialog::DIZBarcodePropDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_item(static_cast<VedadoBarcodeItem *>(item)), m_document(document)
{
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::clicked, this, &DIZBarcodePropDialog::apply);
    connect(comboSourceType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DIZBarcodePropDialog::sourceChanged);
    connect(btnExp, &QToolButton::clicked, this, &DIZBarcodePropDialog::onEditExpression);

    loadBarcodeTypes(m_item);
    comboSourceType->setAvailableItems(m_item->availableSourceTypes());
    comboSourceType->setValue(m_item->sourceType());
    loadControls();
    printWhenPanel->setMode(DIZPrintWhenPanel::ItemMode);
    printWhenPanel->setOptions(item, document);
    rememberSpinBoxes();

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();

    sourceChanged(comboSourceType->currentIndex());
}

void DIZBarcodePropDialog::loadBarcodeTypes(VedadoBarcodeItem *item)
{
    QList<unsigned int> symbologies;
    VedadoBarcodeItem::getAllTypes(symbologies);
    delete m_types;
    m_types = new QStandardItemModel(symbologies.size(), 2, this);
    for (int row = 0; row < symbologies.size(); ++row) {
        m_types->setData(m_types->index(row, NameColumn), VedadoBarcodeItem::barcodeName(symbologies.at(row)));
        m_types->setData(m_types->index(row, SymbologyColumn), symbologies.at(row), SymbologyRole);
    }
    m_types->sort(NameColumn, Qt::AscendingOrder);
    comboBarcodeType->setModel(m_types);
    comboBarcodeType->setModelColumn(NameColumn);

    const QModelIndexList matches = m_types->match(m_types->index(0, SymbologyColumn), SymbologyRole,
                                                   item->barcodeData()->barcodeType, 1, Qt::MatchExactly);
    comboBarcodeType->setCurrentIndex(matches.isEmpty() ? 0 : matches.first().row());
    // An unlisted symbology is kept until the user picks another row.
    m_unlistedTypeRow = matches.isEmpty() ? 0 : -1;
}

void DIZBarcodePropDialog::loadControls()
{
    const VedadoBarcodeData *data = m_item->barcodeData();
    wColumn->setText(m_item->text());
    staticCode->setText(data->value().toString());
    heightb->setValue(data->heightRatio);
    spnWhitespace->setValue(data->whiteSpace);
    spRotation->setValue(data->rotation);
    cbShowText->setChecked(data->showText);
    btype->setCurrentIndex(data->borderType);
    bwidth->setValue(data->borderWidth);
    for (auto [combo, color] : {std::pair{comboForeColor, data->foreColor}, {comboBackColor, data->backColor}}) {
        combo->setStandardColors();
        combo->setColorDialogEnabled(true);
        combo->setCurrentColor(color, true);
    }
    primaryMessage->setText(data->primary);
    sbMode->setValue(data->mode);
    sbSecure->setValue(data->secure);
    sbColumns->setValue(data->cols);
    sbVers->setValue(data->vers);
}

void DIZBarcodePropDialog::rememberSpinBoxes()
{
    for (const QSpinBox *box : {heightb, spnWhitespace, spRotation, bwidth, sbMode, sbSecure, sbColumns, sbVers})
        m_loadedValues.insert(box, box->value());
}

void DIZBarcodePropDialog::storeSpinBox(QSpinBox *box, int &field) const
{
    if (box->value() != m_loadedValues.value(box))
        field = box->value();
}

void DIZBarcodePropDialog::sourceChanged(int)
{
    label_source->setText(comboSourceType->title());
    wColumn->setEnabled(comboSourceType->value() != VedadoItem::Static);
    delete m_completer;
    m_completer = new QCompleter(m_document->allKeywords(comboSourceType->value()), this);
    wColumn->setCompleter(m_completer);
}

void DIZBarcodePropDialog::onEditExpression()
{
    DIZExpressionBuilderDialog builder(
        m_document, {VedadoItem::DataSource, VedadoItem::Parameter, VedadoItem::Expression, VedadoItem::Template},
        VedadoItem::DataSource, this);
    builder.setExpression(wColumn->text());
    if (builder.exec() != QDialog::Accepted)
        return;
    wColumn->setText(builder.expression());
    wColumn->setFocus();
}

void DIZBarcodePropDialog::apply(QAbstractButton *button)
{
    if (button == buttonBox->button(QDialogButtonBox::Apply))
        applyChanges();
}

void DIZBarcodePropDialog::applyChanges()
{
    VedadoBarcodeData *data = m_item->barcodeData();
    m_item->setSourceType(comboSourceType->value());
    if (comboBarcodeType->currentIndex() != m_unlistedTypeRow) {
        data->barcodeType =
            m_types->index(comboBarcodeType->currentIndex(), SymbologyColumn).data(SymbologyRole).toUInt();
        m_unlistedTypeRow = -1;
    }
    m_item->setText(wColumn->text(), QString());
    data->setValue(staticCode->text());

    storeSpinBox(spnWhitespace, data->whiteSpace);
    storeSpinBox(heightb, data->heightRatio);
    data->borderType = btype->currentIndex();
    storeSpinBox(bwidth, data->borderWidth);
    if (const QColor color = comboForeColor->currentColor(); color.isValid())
        data->foreColor = color;
    if (const QColor color = comboBackColor->currentColor(); color.isValid())
        data->backColor = color;

    printWhenPanel->getOptions(m_item);

    data->primary = primaryMessage->text();
    storeSpinBox(sbColumns, data->cols);
    storeSpinBox(sbMode, data->mode);
    storeSpinBox(sbSecure, data->secure);
    storeSpinBox(sbVers, data->vers);
    data->showText = cbShowText->isChecked();
    storeSpinBox(spRotation, data->rotation);
    // What Apply wrote is now the stored value: a box set back to its first value after Apply is a change.
    rememberSpinBoxes();

    m_item->updateBarcode();
    m_item->update();
    m_document->setDocumentModified();
}

void DIZBarcodePropDialog::discardChanges() {}

void DIZBarcodePropDialog::accept()
{
    applyChanges();
    QDialog::accept();
}

void DIZBarcodePropDialog::reject()
{
    discardChanges();
    QDialog::reject();
}

#include "dizcrosstabdialog.h"

#include "dizcrosstabcellmodel.h"
#include "dizdocument.h"
#include "dizformgeometry.h"
#include "dizlinestylecombo.h"
#include "dizmapperescape.h"
#include "ui_dizcrosstabdialog.h"
#include "vedadocrosstabitem.h"
#include "vedadodatasource.h"
#include "vedadodef.h"

#include <QDataWidgetMapper>
#include <QItemDelegate>
#include <QMetaProperty>
#include <QTabBar>

namespace {

/// Binds the cell widgets: combos by their index, the others by their user property. A widget that still shows
/// what it was loaded with writes nothing, so that a value it cannot show (a clamped size, a data type without an
/// entry) stays as the cell has it.
class CellWidgetDelegate : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            combo->setCurrentIndex(index.data(Qt::EditRole).toInt());
        else
            QItemDelegate::setEditorData(editor, index);
        editor->setProperty(loadedValue, shownValue(editor));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QVariant shown = shownValue(editor);
        if (shown == editor->property(loadedValue))
            return;
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            model->setData(index, combo->currentIndex(), Qt::EditRole);
        else
            QItemDelegate::setModelData(editor, model, index);
        editor->setProperty(loadedValue, shown);
    }

private:
    static constexpr const char *loadedValue = "dizLoadedValue";

    static QVariant shownValue(const QWidget *editor)
    {
        if (auto *combo = qobject_cast<const QComboBox *>(editor))
            return combo->currentIndex();
        return editor->property(editor->metaObject()->userProperty().name());
    }
};

} // namespace

void DIZCrossTabDialog::placeTabBarsInTabOrder()
{
    // The cell pages' tab bar follows the list of cells. The form leaves both tab widgets out of its order: placed
    // whole, after controls of their own pages, they would cut those controls out of the ring, and Tab would no
    // longer reach them. The dialog's own tab bar keeps its place before the first page's controls.
    QTabBar *cellTabs = m_ui->tabWidget_2->tabBar();
    QWidget::setTabOrder(m_ui->listViewCells, cellTabs);
    QWidget::setTabOrder(cellTabs, m_ui->comboDT);
}

DIZCrossTabDialog::DIZCrossTabDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_ui(std::make_unique<Ui_DIZCrossTabDialog>()),
      m_item(static_cast<VedadoCrossTabItem *>(item)), m_document(document)
{
    m_ui->setupUi(this);
    placeTabBarsInTabOrder();
    if (VedadoDef *def = m_item->reportDef())
        m_ui->comboDS->addItems(def->dataSourceIdList());
    m_ui->printWhenPanel->setOptions(item, document);

    m_model = new DIZCrossTabCellModel(this);
    m_ui->listViewCells->setModel(m_model);
    m_ui->listViewCells->setModelColumn(DIZCrossTabCellModel::CellName);
    m_ui->listViewCells->setCurrentIndex(m_model->index(0, DIZCrossTabCellModel::CellName));

    setupMapper();
    setupDialog();
    connect(m_ui->listViewCells->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DIZCrossTabDialog::slotItemChanged);
    m_mapper->toFirst();
    DIZMapperEscape::install(m_mapper, this);

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

DIZCrossTabDialog::~DIZCrossTabDialog() = default;

void DIZCrossTabDialog::setupMapper()
{
    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    m_mapper->setItemDelegate(new CellWidgetDelegate(this));
    m_mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);

    const Ui_DIZCrossTabDialog &ui = *m_ui;
    const std::pair<QWidget *, int> mappings[] = {
        {ui.comboDT, DIZCrossTabCellModel::DataType},
        {ui.lineEditCellText, DIZCrossTabCellModel::Text},
        {ui.lineEditArgString, DIZCrossTabCellModel::FormatString},
        {ui.lineEditFont, DIZCrossTabCellModel::FontFamily},
        {ui.spFontSize, DIZCrossTabCellModel::FontSize},
        {ui.cbBold, DIZCrossTabCellModel::FontBold},
        {ui.cbItalic, DIZCrossTabCellModel::FontItalic},
        {ui.cbUnderline, DIZCrossTabCellModel::FontUnderline},
        {ui.textColor->colorEdit(), DIZCrossTabCellModel::ForeColor},
        {ui.spRotation, DIZCrossTabCellModel::Rotation},
        {ui.comboAlignH, DIZCrossTabCellModel::AlignH},
        {ui.comboAlignV, DIZCrossTabCellModel::AlignV},
        {ui.comboBgMode, DIZCrossTabCellModel::BackgroundMode},
        {ui.comboFillPattern, DIZCrossTabCellModel::FillStyle},
        {ui.backColor->colorEdit(), DIZCrossTabCellModel::FillColor},
        {ui.cbNumIsFormatted, DIZCrossTabCellModel::Formatting},
        {ui.cbLocalized, DIZCrossTabCellModel::Localized},
        {ui.cbBlankIfZero, DIZCrossTabCellModel::BlankIfZero},
        {ui.lineEditFormatCode, DIZCrossTabCellModel::Format},
        {ui.spPrec, DIZCrossTabCellModel::Precision},
        {ui.spFieldWidth, DIZCrossTabCellModel::FieldWidth},
        {ui.lineEditFillChar, DIZCrossTabCellModel::FillChar},
    };
    for (const auto &[widget, column] : mappings)
        m_mapper->addMapping(widget, column);

    DIZLineStyleEditor *const borders[] = {ui.lseTop, ui.lseRight, ui.lseBottom, ui.lseLeft};
    int column = DIZCrossTabCellModel::BorderTopStyle;
    for (DIZLineStyleEditor *border : borders) {
        m_mapper->addMapping(border->lineStyleCombo(), column);
        m_mapper->addMapping(border->lineWidthSpinBox(), column + 1);
        m_mapper->addMapping(border->colorPicker()->colorEdit(), column + 2);
        m_mapper->addMapping(border->enabledCheckBox(), column + 3);
        column += DIZCrossTabCellModel::BorderColumns;
    }
}

void DIZCrossTabDialog::setupDialog()
{
    Ui_DIZCrossTabDialog &ui = *m_ui;
    if (const VedadoDataSource *source = m_item->dataSource())
        ui.comboDS->setCurrentIndex(ui.comboDS->findText(source->id(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_shownSource = ui.comboDS->currentIndex();

    const VedadoCrossTabItemData *data = m_item->crossTabData();
    ui.lineEditHiddenCols->setText(m_item->hiddenDataSourceColumns());
    ui.lineEditColTitleSource->setText(data->columnTitleSource);
    showSize(ui.spColWidths, data->colWidth);
    showSize(ui.spRowHeights, data->rowHeight);
    showSize(ui.spCellPadding, data->cellPadding);
    showSize(ui.spCellSpacing, data->cellSpacing);
    showSize(ui.spTableSpacing, data->tableSpacing);
    QDoubleSpinBox *const regions[] = {ui.spHeadColWidth,  ui.spDataColWidth,  ui.spTotalColWidth,
                                       ui.spHeadRowHeight, ui.spDataRowHeight, ui.spTotalRowHeight};
    for (int region = 0; region < VedadoCrossTabItem::RegionCount; ++region)
        showSize(regions[region], m_item->regionSize(region));
    ui.cbShowColHeader->setChecked(data->showColHeader);
    ui.cbShowRowHeader->setChecked(data->showRowHeader);
    ui.cbShowBottomSummary->setChecked(data->showBottomSummary);
    ui.cbShowSideSummary->setChecked(data->showSideSummary);
    ui.cbBreakTable->setChecked(data->breakTable);
    ui.cbPivotTable->setChecked(data->isPivot);
    ui.cbPivotSort->setChecked(data->ptSort);
    ui.comboAggregate->setCurrentIndex(data->ptAgg);
    m_shownAggregate = ui.comboAggregate->currentIndex();
    ui.lineEditPTRow->setText(data->ptRow);
    ui.lineEditPTColumn->setText(data->ptColumn);
    ui.lineEditPTValue->setText(data->ptValue);

    for (int index = 0; index < VedadoCrossTabItemCell::CellTypeCount; ++index)
        m_model->setCell(m_item->cell(index), index);
}

void DIZCrossTabDialog::showSize(QDoubleSpinBox *spinBox, double mm)
{
    spinBox->setValue(mm);
    m_shownSizes.insert(spinBox, spinBox->value());
}

void DIZCrossTabDialog::storeSize(const QDoubleSpinBox *spinBox, double &mm) const
{
    if (spinBox->value() != m_shownSizes.value(spinBox))
        mm = spinBox->value();
}

void DIZCrossTabDialog::slotItemChanged(const QModelIndex &current, const QModelIndex &)
{
    m_mapper->setCurrentModelIndex(current);
}

void DIZCrossTabDialog::applyChanges()
{
    // Return in a cell field accepts the dialog before that field has been written to its cell.
    m_mapper->submit();

    Ui_DIZCrossTabDialog &ui = *m_ui;
    if (!m_item->dataSource() || ui.comboDS->currentIndex() != m_shownSource)
        m_item->setDataSourceByID(ui.comboDS->currentText());
    m_item->setHiddenDataSourceColumns(ui.lineEditHiddenCols->text());

    VedadoCrossTabItemData *data = m_item->crossTabData();
    data->columnTitleSource = ui.lineEditColTitleSource->text();
    storeSize(ui.spColWidths, data->colWidth);
    storeSize(ui.spRowHeights, data->rowHeight);
    storeSize(ui.spCellPadding, data->cellPadding);
    storeSize(ui.spCellSpacing, data->cellSpacing);
    storeSize(ui.spTableSpacing, data->tableSpacing);
    const QDoubleSpinBox *const regions[] = {ui.spHeadColWidth,  ui.spDataColWidth,  ui.spTotalColWidth,
                                             ui.spHeadRowHeight, ui.spDataRowHeight, ui.spTotalRowHeight};
    for (int region = 0; region < VedadoCrossTabItem::RegionCount; ++region) {
        double mm = m_item->regionSize(region);
        storeSize(regions[region], mm);
        m_item->setRegionSize(mm, region);
    }
    data->showColHeader = ui.cbShowColHeader->isChecked();
    data->showRowHeader = ui.cbShowRowHeader->isChecked();
    data->showBottomSummary = ui.cbShowBottomSummary->isChecked();
    data->showSideSummary = ui.cbShowSideSummary->isChecked();
    data->breakTable = ui.cbBreakTable->isChecked();
    data->isPivot = ui.cbPivotTable->isChecked();
    data->ptSort = ui.cbPivotSort->isChecked();
    if (ui.comboAggregate->currentIndex() != m_shownAggregate)
        data->ptAgg = short(ui.comboAggregate->currentIndex());
    data->ptRow = ui.lineEditPTRow->text();
    data->ptColumn = ui.lineEditPTColumn->text();
    data->ptValue = ui.lineEditPTValue->text();

    for (int index = 0; index < VedadoCrossTabItemCell::CellTypeCount; ++index)
        m_item->setCell(m_model->cell(index), index);
    ui.printWhenPanel->getOptions(m_item);

    m_item->update();
    m_document->setDocumentModified();
}

void DIZCrossTabDialog::discardChanges() {}

void DIZCrossTabDialog::accept()
{
    applyChanges();
    QDialog::accept();
}

void DIZCrossTabDialog::reject()
{
    discardChanges();
    QDialog::reject();
}

#include "dizfieldpropdialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizfieldexpwidget.h"
#include "dizformgeometry.h"
#include "dizitemwidgetfactory.h"
#include "dizlanguage.h"
#include "dizmainwindow.h"
#include "vedadofielditem.h"

#include <QCompleter>

namespace {

constexpr int expressionAreaPosition = 1;
constexpr int expressionAreaStretch = 5;
constexpr ushort lastStoredCode = 255;
constexpr char defaultFormat = 'f';

QString formatText(char format)
{
    return format ? QString(QLatin1Char(format)) : QString();
}

/// An empty text is the default format, as a stored code 0 would be printed and written out.
char formatFromText(const QString &text)
{
    if (text.isEmpty())
        return defaultFormat;
    return text.at(0).unicode() <= lastStoredCode ? char(text.at(0).toLatin1()) : '\0';
}

} // namespace

DIZFieldPropDialog::DIZFieldPropDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_item(static_cast<VedadoFieldItem *>(item)), m_document(document),
      m_language(new DIZLanguage(this)), m_originalTexts(m_item->translations())
{
    setupUi(this);
    if (!createHostWidgets())
        createExpressionTabs();

    comboSourceType->setAvailableItems(m_item->availableSourceTypes());
    comboSourceType->setValue(m_item->sourceType());
    loadFieldOptions();
    printWhenPanel->setMode(DIZPrintWhenPanel::ItemMode);
    printWhenPanel->setOptions(item, document);
    m_textOptions.load(m_item, tabGeneral, tabSpecial);
    btnCondFormat->setConditionalFormatCode(m_item->code());

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    connect(comboSourceType, QOverload<int>::of(&QComboBox::activated), this, &DIZFieldPropDialog::sourceTypeChanged);
    geometry->restore();

    sourceTypeChanged(m_item->sourceType());
    setWindowTitle(tr("Field settings. ID:%1").arg(m_item->id()));
}

bool DIZFieldPropDialog::createHostWidgets()
{
    DIZMainWindow *window = m_document->mainWindow();
    DIZItemWidgetFactory *factory = window ? window->fieldItemDialogWidgetFactory() : nullptr;
    if (!factory)
        return false;
    factory->reset();
    connect(factory, &DIZItemWidgetFactory::descriptionChanged, tabGeneral->leDescription, &QLineEdit::setText);
    QWidget *mainWidget = factory->createWidget(m_item, DIZItemWidgetFactory::MainWidget, this);
    if (mainWidget)
        formLayout->insertWidget(expressionAreaPosition, mainWidget, expressionAreaStretch);
    for (const auto type : {DIZItemWidgetFactory::ExtraTab1, DIZItemWidgetFactory::ExtraTab2})
        if (QWidget *tab = factory->createWidget(m_item, type, tabWidgetOptions))
            tabWidgetOptions->addTab(tab, tab->windowTitle());
    factory->updateWidget(m_item);
    return mainWidget != nullptr;
}

void DIZFieldPropDialog::createExpressionTabs()
{
    m_expressionTabs = new QTabWidget(this);
    m_expressionTabs->setObjectName(QStringLiteral("tabExpressions"));
    formLayout->insertWidget(expressionAreaPosition, m_expressionTabs, expressionAreaStretch);
    m_expressionTabs->addTab(new DIZFieldExpWidget(m_expressionTabs), tr("Field"));

    const VedadoPageOption *options = m_document->reportDef()->option();
    m_language->setCurrentLanguage(options->currentLanguage());
    m_language->setLanguages(options->languages());
    m_language->setTabWidget(m_expressionTabs);
    m_language->createTabs(m_document, m_item, comboSourceType, tr("Field"), true, m_item->translations(), nullptr,
                           this);
    // Made after the form, the tabs would come last in the Tab order; they stand under the source and type combos.
    QWidget::setTabOrder(comboDataType, m_expressionTabs);
    // The tabs add the report's missing languages to the map they fill, which must not be the item's own: a
    // cancelled dialog would leave them in it.
    QHash<QString, QString> shown = m_originalTexts;
    m_language->assignTranslations(DIZLanguage::ToTabs, shown);
    connect(m_language, &DIZLanguage::itemSourceTypeChanged, comboSourceType, &QComboBox::setCurrentIndex);
}

void DIZFieldPropDialog::loadFieldOptions()
{
    comboDataType->setCurrentIndex(m_item->dataType() < comboDataType->count() ? int(m_item->dataType()) : -1);
    cbFormating->setChecked(m_item->isNumFormat());
    cbLocalize->setChecked(m_item->isLocalized());
    cbBlankIfZero->setChecked(m_item->isNumBlankIfZero());
    spinDecimals->setValue(m_item->precision());
    spFieldWidth->setValue(m_item->fieldWidth());
    formatChar->setText(formatText(m_item->format()));
    dateFormat->setText(m_item->dateFormat());
    tabGeneral->leDescription->setText(m_item->description());
    tabGeneral->argText->setText(m_item->arg());
    tabGeneral->cbHideRepeated->setChecked(m_item->hideRepeated());
    tabGeneral->cbUseDsAppRoles->setChecked(m_item->useDataSourceAppearanceRoles());
    tabSpecial->spCharLength->setValue(m_item->numCharacters());

    m_loadedDataType = comboDataType->currentIndex();
    m_loadedPrecision = spinDecimals->value();
    m_loadedCharLength = tabSpecial->spCharLength->value();
    m_loadedFormat = formatChar->text();
}

void DIZFieldPropDialog::applyChanges()
{
    DIZItemTextOptions::storeTranslations(m_language, m_item->translations(), m_originalTexts);

    m_item->setSourceType(comboSourceType->value());
    if (comboDataType->currentIndex() != m_loadedDataType)
        m_item->setDataType(VedadoData::DataType(comboDataType->currentIndex()));
    m_item->setArg(tabGeneral->argText->text());
    m_item->setNumFormat(cbFormating->isChecked());
    m_item->setLocalized(cbLocalize->isChecked());
    m_item->setNumBlankIfZero(cbBlankIfZero->isChecked());
    if (spinDecimals->value() != m_loadedPrecision)
        m_item->setPrecision(spinDecimals->value());
    m_item->setFieldWidth(spFieldWidth->value());
    if (formatChar->text() != m_loadedFormat)
        m_item->setFormat(formatFromText(formatChar->text()));
    m_item->setDateFormat(dateFormat->text());

    printWhenPanel->getOptions(m_item);

    m_item->setDescription(tabGeneral->leDescription->text());
    if (tabSpecial->spCharLength->value() != m_loadedCharLength)
        m_item->setNumberOfCharacters(tabSpecial->spCharLength->value());
    m_item->setHideRepeated(tabGeneral->cbHideRepeated->isChecked());
    m_item->setUseDatasourceAppearanceRoles(tabGeneral->cbUseDsAppRoles->isChecked());
    m_textOptions.store(m_item);
    m_item->setCode(btnCondFormat->conditionalFormatCode());

    m_item->update();
    m_item->adjustSize();
    m_document->setDocumentModified();
    m_document->updateManagers();
}

void DIZFieldPropDialog::discardChanges() {}

void DIZFieldPropDialog::accept()
{
    applyChanges();
    QDialog::accept();
}

void DIZFieldPropDialog::reject()
{
    discardChanges();
    QDialog::reject();
}

void DIZFieldPropDialog::sourceTypeChanged(int type)
{
    delete m_completer;
    m_completer = new QCompleter(m_document->allKeywords(VedadoItem::SourceType(type)), this);
    m_language->setCompleter(m_completer);
}

void DIZFieldPropDialog::multiLangClicked(bool) {}

void DIZFieldPropDialog::dataSourceComboChanged(const QString &) {}

void DIZFieldPropDialog::columnComboChanged(const QString &) {}

void DIZFieldPropDialog::generateColumnName() {}

void DIZFieldPropDialog::setDefaultValues() {}

void DIZFieldPropDialog::parseColumnName() {}

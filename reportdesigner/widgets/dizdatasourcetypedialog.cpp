/*
 * Shows the form's radio buttons and translates the checked one into a data-source type on
 * request.
 */
#include "dizdatasourcetypedialog.h"

#include "vedadodatasource.h"

DIZDataSourceTypeDialog::DIZDataSourceTypeDialog(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
}

int DIZDataSourceTypeDialog::selectedType() const
{
    const std::pair<QRadioButton *, VedadoDataSource::DataSourceType> choices[] = {
        {rbSql, VedadoDataSource::Sql},        {rbText, VedadoDataSource::Text},
        {rbXml, VedadoDataSource::Xml},        {rbStringList, VedadoDataSource::StringList},
        {rbItem, VedadoDataSource::ItemModel},
    };
    // The first checked button wins; with none of these five checked, the loop falls through to
    // Custom.
    for (const auto &[button, type] : choices)
        if (button->isChecked())
            return type;
    return VedadoDataSource::Custom;
}

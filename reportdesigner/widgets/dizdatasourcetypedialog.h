#pragma once

#include "ui_dizdatasourcetypedialog.h"

#include <QDialog>

/// The chooser of a data-source kind that the data-source dialog shows when the user adds a source.
class DIZDataSourceTypeDialog : public QDialog, public Ui::DIZDataSourceTypeDialogUI
{
    Q_OBJECT
public:
    explicit DIZDataSourceTypeDialog(QWidget *parent = nullptr);

    /// The VedadoDataSource::DataSourceType of the checked button; Custom when none of the others is checked.
    int selectedType() const;
};

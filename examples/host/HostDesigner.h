#pragma once

#include <ZCVedadoDatasourceControl.h>
#include <ZCVedadoDesigner.h>
#include <ZCVedadoFieldEditControl.h>
#include <ZCVedadoMainWindow.h>

#include <QHash>
#include <QVariantHash>

class QComboBox;
class QLineEdit;
class QSqlQueryModel;

/// The host's side of the report designer: its tables as item models, a formula field that completes the columns
/// of the chosen data source, and a picker of those tables for the designer's item-model sources.
class HostDesigner : public ZCVedadoDesigner
{
    Q_OBJECT
public:
    HostDesigner();
    ~HostDesigner() override;

    /// The report that the next ExecDialog() or CreateMainWindow() opens, and the parameters that the host runs it
    /// with, which the designer's query tests read too.
    void setReportFile(const QString &fileName, const QVariantHash &parameters = {});
    /// The ids under which the host registers its tables, in the order of the picker.
    static QStringList modelIds();
    QAbstractItemModel *model(const QString &id) const;
    ZCVedadoMainWindow *mainWindow() const { return window; }

    ZCVedadoFieldEditControl *CreateFieldEditControl(bool script, QWidget *editor, QWidget *parent) override;
    ZCVedadoDatasourceControl *CreateDatasourceControl() override;
    void ActualizaItemModels() override;
    void ModificaGraphPropDialog(QObject *dialog) override;

private:
    QHash<QString, QSqlQueryModel *> m_models;
    QVariantHash m_parameters;
};

/// A line for the column, which completes the column names of the model behind the chosen data source.
class HostFieldEditControl : public ZCVedadoFieldEditControl
{
    Q_OBJECT
public:
    HostFieldEditControl(bool script, QWidget *editor, QWidget *parent);

    void SetEditorText(const QString &text) override;
    QLineEdit *line() const { return m_line; }

private:
    void completeColumns();

    QLineEdit *m_line;
};

/// Chooses the host's table behind an item-model source, and the source that it is a child of.
class HostDatasourceControl : public ZCVedadoDatasourceControl
{
    Q_OBJECT
public:
    HostDatasourceControl();

    void SetContenido(QString szTablaProceso, QString szItemModelIdRelacion, QString szDatasourceRelacion) override;
    QComboBox *tables() const { return m_tables; }
    QComboBox *parents() const { return m_parents; }

private:
    void announce();

    QComboBox *m_tables;
    QComboBox *m_parents;
};

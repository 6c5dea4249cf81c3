#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>

class DIZDataSourceDialog;
class QDataWidgetMapper;
class ZCVedadoDatasourceControl;
class ZCVedadoDesigner;
class ZCVedadoFieldEditControl;

/// The base of the objects that adapt a designer dialog while it opens. It is a child of the widget it adapts and
/// goes with it; every look-up searches that widget's descendants by object name and class.
class ZCVedadoDlgModificador : public QObject
{
    Q_OBJECT
public:
    ZCVedadoDlgModificador(ZCVedadoDesigner *designer, QObject *widget);

    /// The item source type that the dialog's source-type combo of that name shows.
    int GetSourceTypeComboValue(const QString &name) const;

protected:
    ZCVedadoDesigner *designer;
    QObject *dialog;
};

/// Puts the platform's formula control beside a dialog's expression fields, its print-when field first of all. With
/// a mapper, as in the details and group dialogs, the controls follow the row that the mapper shows and write their
/// edits into its row model.
class ZCVedadoFieldPropDlgModificador : public ZCVedadoDlgModificador
{
    Q_OBJECT
public:
    ZCVedadoFieldPropDlgModificador(ZCVedadoDesigner *designer, QObject *widget, QDataWidgetMapper *mapper = nullptr);

    /// A formula control for the dialog's line edit of that name; the caller places it. A non-empty `emptyData`
    /// adds the entry that stands for no data source.
    ZCVedadoFieldEditControl *CambiaLineEditPorFormula(const QString &name, bool script, const QString &emptyData);
    /// The same for a QTextEdit of that name.
    ZCVedadoFieldEditControl *CambiaTextEditPorFormula(const QString &name, bool script, const QString &emptyData);
    /// Makes the control follow the source-type combo of that name among the descendants of `searchIn`, or of the
    /// dialog when it is null.
    void SetComboSourceType(const QString &name, ZCVedadoFieldEditControl *control, QObject *searchIn = nullptr);

public slots:
    void onSourceTypeChanged(int nIndex);
    void onTextEdited(QString szText);
    void onMapperCurrentIndexChanged(int nIndex);

private:
    ZCVedadoFieldEditControl *createControl(const QString &name, bool script, const QString &emptyData);

    QMap<QString, QPointer<ZCVedadoFieldEditControl>> controls;
    QPointer<ZCVedadoFieldEditControl> sourceTypeControl;
    QPointer<QDataWidgetMapper> mapper;
    bool updating = false;
};

/// Replaces the raw fields of the data-source dialog's item-model page (model id, relation, parent id, primary key
/// column and appearance roles) by the platform's data-source control. The control is refilled whenever the dialog
/// shows another source, and what the user picks in it goes into the row model, which the dialog stores on apply.
class ZCVedadoDataSourceDlgModificador : public ZCVedadoDlgModificador
{
    Q_OBJECT
public:
    ZCVedadoDataSourceDlgModificador(ZCVedadoDesigner *designer, DIZDataSourceDialog *dialog);

public slots:
    void onContenidoChanged(QString szTablaProceso, QString szPadre);
    void onMapperCurrentIndexChanged(int nIndex);

private:
    /// The text of the row model's item that the mapper shows in the named field, when there is one.
    void setMappedText(const QString &name, const QString &text);

    QPointer<ZCVedadoDatasourceControl> control;
    QPointer<QDataWidgetMapper> mapper;
};

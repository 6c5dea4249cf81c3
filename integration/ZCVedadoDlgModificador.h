#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>

class QDataWidgetMapper;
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

#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QStringList>

class QAbstractItemModel;
class QStandardItemModel;
class QWidget;
class ZCVedadoDatasourceControl;
class ZCVedadoFieldEditControl;
class ZCVedadoFieldPropDlgModificador;
class ZCVedadoMainWindow;

/// The process-wide bridge between the platform and the report designer. The host derives from it, fills
/// `arguments` as a command line ("-print" or "--print" prints the opened report; any entry that does not begin with
/// "-" names the report file to open) and calls ExecDialog(), which shows the designer in a modal dialog.
///
/// While the designer is open the bridge watches its windows and adapts each dialog they open on a later turn of the
/// event loop, once the dialog has built its form. There is one bridge at a time; GetVedadoDesigner() returns it.
class ZCVedadoDesigner : public QObject
{
    Q_OBJECT
public:
    ZCVedadoDesigner();
    ~ZCVedadoDesigner() override;

    /// One use of the designer; returns the dialog's result. The application name is "RurIvozav" meanwhile.
    int ExecDialog(QWidget *parent);
    /// Builds the designer window, strips it, opens the named report and prints it when asked.
    ZCVedadoMainWindow *CreateMainWindow(QWidget *parent);
    /// The folder of the external barcode program, with a trailing "/", or empty.
    static QString GetZintPath();

    /// Registers a model (not owned) under an id with the open designer; without one it does nothing.
    void AddItemModel(const QString &id, QAbstractItemModel *model);
    /// The models registered with the open designer; empty without one.
    void GetItemModels(QHash<QString, QAbstractItemModel *> &models) const;
    /// Asks the host for its models and binds the active report's item-model sources to them.
    void ActualizaModelosDataSources();

    bool eventFilter(QObject *watched, QEvent *event) override;

    /// The open data-source dialog, or null.
    static QObject *GetDataSourceDialog();
    /// The id of the data source that the open data-source dialog shows; `id` is left alone without one.
    void GetCurrentDataSourceEnEdicion(QString &id) const;
    /// The relation of the item-model source that the data-source dialog shows, or empty.
    QString GetCurrentRelacionEnEdicion() const;
    /// The model id of the item-model source that a relation ("$D{" id ".dwDir}", or the bare id) names, or empty.
    QString GetItemModelIdRelacionEnEdicion(const QString &relation) const;
    QString GetCurrentItemModelIdRelacionEnEdicion() const;
    /// The active report's data sources, in id order, with the model id of each item-model source.
    void GetDataSourcesItemsModels(QList<QPair<QString, QString>> &sources) const;
    /// The item-model rows of the open data-source dialog with their model ids.
    void GetDataSourcesItemsModelsEnEdicion(QList<QPair<QString, QString>> &sources) const;

    static void ComponerIdModelo(const QString &first, const QString &second, const QString &third, QString &id);
    /// An output without a piece of the id is left as it is.
    static void DescomponerIdModelo(const QString &id, QString &first, QString &second, QString &third);

    // What the host provides.
    /// A formula control: `script` for fields that hold script expressions, `editor` a line edit to show (or null).
    virtual ZCVedadoFieldEditControl *CreateFieldEditControl(bool script, QWidget *editor, QWidget *parent) = 0;
    virtual ZCVedadoDatasourceControl *CreateDatasourceControl() = 0;
    /// Registers the platform's current models through AddItemModel().
    virtual void ActualizaItemModels() = 0;
    /// Adapts a graph item dialog that has just been built.
    virtual void ModificaGraphPropDialog(QObject *dialog) = 0;

signals:
    void childAdded(QObject *pObject);

protected slots:
    /// Adapts a widget added to a watched window, if it is still alive.
    void onChildAdded(QObject *pObject);

protected:
    /// The host fills it before ExecDialog().
    QStringList arguments;
    /// The designer's window from CreateMainWindow() until its dialog is deleted, then null.
    QPointer<ZCVedadoMainWindow> window;

private:
    /// The open data-source dialog's rows, or null.
    static QStandardItemModel *dataSourceRows();
    /// Puts the platform's controls into a dialog or window that has just been added, by its class.
    void adaptChild(QObject *child);
    void adaptFieldDialog(QWidget *dialog);
    void adaptColumnField(QObject *dialog, const QString &field, const QString &grid, int row, int column,
                          int columnSpan);
    static void placeInGrid(QObject *dialog, const QString &field, const QString &grid,
                            ZCVedadoFieldEditControl *control, int row, int column, int columnSpan);
    static void insertPageBreakControl(QWidget *dialog, ZCVedadoFieldPropDlgModificador *modifier);

    /// The children announced by childAdded(), in order; one that dies before its turn reads as null.
    QQueue<QPointer<QObject>> m_pendingChildren;
};

/// The bridge, or null.
ZCVedadoDesigner *GetVedadoDesigner();

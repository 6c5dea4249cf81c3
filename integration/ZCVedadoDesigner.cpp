/*
 * Runs the report designer in a modal dialog and fits the platform's controls into the dialogs it
 * opens. ExecDialog() builds the window, has the host's models bound to the report and blocks
 * until the dialog closes. Meanwhile eventFilter() queues added child widgets, and onChildAdded()
 * later takes them out and lets adaptChild() choose the changes by class. The `window` pointer is
 * shared by the model methods, which must cope with it being null. The other queries read the open
 * data-source dialog or the active report.
 */
#include "ZCVedadoDesigner.h"

#include "ZCRXDVariableItemDelegate.h"
#include "ZCVedadoDialog.h"
#include "ZCVedadoDlgModificador.h"
#include "ZCVedadoDlgModificador_p.h"
#include "ZCVedadoFieldEditControl.h"
#include "ZCVedadoMainWindow.h"

#include <dizbarcodepropdialog.h>
#include <dizdatasourcedialog.h>
#include <dizdef.h>
#include <dizdetaildialog.h>
#include <dizdocument.h>
#include <dizfieldexpwidget.h>
#include <dizfieldpropdialog.h>
#include <dizgroupdialog.h>
#include <dizimagepropdialog.h>
#include <dizvariabledialog.h>
#include <vedadoitemmodeldatasource.h>

#include <QApplication>
#include <QChildEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

ZCVedadoDesigner *g_pTheVedadoDesigner = nullptr;

const QString designerApplicationName = QStringLiteral("RurIvozav");
const QString dataSourceDialogName = QStringLiteral("DIZDataSourceDialogUI");

using Column = DIZDataSourceDialog::Column;

VedadoDataSource *rowSource(const QStandardItemModel &rows, int row)
{
    // QStandardItem is no QObject, so the cast has to be a dynamic_cast. An empty cell and an
    // ordinary item both end as null.
    const auto *item = dynamic_cast<const DIZDataSourceItem *>(rows.item(row, Column::PointerColumn));
    return item ? item->dataSource() : nullptr;
}

bool isItemModelRow(const QStandardItemModel &rows, int row)
{
    const VedadoDataSource *source = rowSource(rows, row);
    return source && source->dataSourceType() == VedadoDataSource::ItemModel;
}

QString rowText(const QStandardItemModel &rows, int row, int column)
{
    const QStandardItem *item = rows.item(row, column);
    return item ? item->text() : QString();
}

/// The text of the given column of the first item-model row whose id is `id`.
QString itemModelRowText(const QStandardItemModel *rows, const QString &id, int column)
{
    if (!rows)
        return {};
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (isItemModelRow(*rows, row) && rowText(*rows, row, Column::IdColumn) == id)
            return rowText(*rows, row, column);
    }
    return {};
}

DIZDocument *activeDocumentOf(const DIZMainWindow *window)
{
    if (!window)
        return nullptr;
    const auto *area = qobject_cast<QMdiArea *>(window->centralWidget());
    if (!area)
        return nullptr;
    // Before the window is shown no sub-window is active yet; the current one is the report just opened.
    QMdiSubWindow *subWindow = area->activeSubWindow();
    if (!subWindow)
        subWindow = area->currentSubWindow();
    // A sub-window that holds something other than a report counts as no document.
    return subWindow ? qobject_cast<DIZDocument *>(subWindow->widget()) : nullptr;
}

/// Takes the field out of its layout and sets it beside the control, the field taking the room.
QHBoxLayout *takeBesideControl(QLayout *layout, QLineEdit *line, QWidget *control)
{
    // Beside the control a line edit would be squeezed to a few letters of the stored text when fonts are large.
    constexpr int ReadableLetters = 16;
    // With letters 7 pixels wide on average the minimum becomes 7 * 16 = 112, unless the field
    // already asks for more.
    line->setMinimumWidth(qMax(line->minimumWidth(), line->fontMetrics().averageCharWidth() * ReadableLetters));
    layout->removeWidget(line);
    // Made without a parent; the layout into which the caller inserts it takes ownership.
    auto *pair = new QHBoxLayout;
    pair->addWidget(line, 1);
    pair->addWidget(control, 0);
    return pair;
}

} // namespace

ZCVedadoDesigner *GetVedadoDesigner()
{
    return g_pTheVedadoDesigner;
}

ZCVedadoDesigner::ZCVedadoDesigner()
{
    g_pTheVedadoDesigner = this;
    // Queued, because ChildAdded arrives while the child is still being constructed: a cast to its
    // final class would fail then, and its form would not exist yet.
    connect(this, &ZCVedadoDesigner::childAdded, this, &ZCVedadoDesigner::onChildAdded, Qt::QueuedConnection);
}

ZCVedadoDesigner::~ZCVedadoDesigner()
{
    // Destroying an older bridge must not clear the pointer to a newer one.
    if (g_pTheVedadoDesigner == this)
        g_pTheVedadoDesigner = nullptr;
}

int ZCVedadoDesigner::ExecDialog(QWidget *parent)
{
    // The name changes before the window is built, so that whatever reads it there, such as a
    // default-constructed QSettings, sees the designer's name. The host's own name returns once
    // the dialog is over.
    const QString applicationName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(designerApplicationName);
    ZCVedadoMainWindow *mainWindow = CreateMainWindow(parent);
    // CreateMainWindow() binds the models only for a print run, so the ordinary path relies on
    // this call.
    ActualizaModelosDataSources();
    auto *dialog = new ZCVedadoDialog(parent, mainWindow);
    const int result = dialog->exec();
    // Deletion waits for the event loop, so `window` can still be set just after this function
    // returns.
    dialog->deleteLater();
    QCoreApplication::setApplicationName(applicationName);
    return result;
}

ZCVedadoMainWindow *ZCVedadoDesigner::CreateMainWindow(QWidget *parent)
{
    bool print = false;
    QString fileName;
    // The last entry without a leading "-" wins and unknown switches are skipped: "a.xml", "-x",
    // "--print", "b.xml" opens b.xml and prints it.
    for (const QString &argument : qAsConst(arguments)) {
        if (argument == QLatin1String("-print") || argument == QLatin1String("--print"))
            print = true;
        else if (!argument.startsWith(QLatin1Char('-')))
            fileName = argument;
    }

    auto *mainWindow = new ZCVedadoMainWindow(parent);
    // Set before a report is opened or printed, since AddItemModel() and
    // ActualizaModelosDataSources() reach the window through this pointer.
    window = mainWindow;
    mainWindow->removePlatformEntries();
    // Installed before open(), so that widgets added to the window while the report opens are
    // noticed too.
    mainWindow->installEventFilter(this);
    const QString zintPath = GetZintPath();
    if (!zintPath.isEmpty())
        mainWindow->setZintPath(zintPath);
    if (!fileName.isEmpty())
        mainWindow->open(fileName);
    if (print) {
        // The run reads the host's models, so they are registered and bound before it.
        ActualizaModelosDataSources();
        mainWindow->runReportPrint();
    }
    return mainWindow;
}

QString ZCVedadoDesigner::GetZintPath()
{
    // "zintdir" takes precedence and "ZintPath" is only its default, so a "zintdir" that is stored
    // empty still wins. A value of "/usr/bin" comes back as "/usr/bin/".
    QSettings settings(QStringLiteral("Zarnik"), designerApplicationName);
    const QString first = settings.value(QStringLiteral("ZintPath"), QString()).toString();
    QString path = settings.value(QStringLiteral("zintdir"), first).toString();
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

void ZCVedadoDesigner::AddItemModel(const QString &id, QAbstractItemModel *model)
{
    if (window)
        window->addItemModel(id, model);
}

void ZCVedadoDesigner::GetItemModels(QHash<QString, QAbstractItemModel *> &models) const
{
    // Replaces what the caller's hash held; nothing is merged.
    models = window ? window->itemModels() : QHash<QString, QAbstractItemModel *>();
}

void ZCVedadoDesigner::ActualizaModelosDataSources()
{
    // Must come first: the host registers its models here, and the hash read next would otherwise
    // miss them.
    ActualizaItemModels();
    QHash<QString, QAbstractItemModel *> models;
    GetItemModels(models);
    DIZDocument *document = activeDocumentOf(window);
    if (!document)
        return;
    const VedadoDef::DataSourceMap &sources = document->reportDef()->dataSources();
    for (const QPointer<VedadoDataSource> &source : sources) {
        // Sources of other kinds and deleted ones fail the cast and are skipped. A model id that
        // nobody registered yields null, which replaces the model the source had.
        if (auto *modelSource = qobject_cast<VedadoItemModelDataSource *>(source.data()))
            modelSource->setItemModel(models.value(modelSource->modelID()));
    }
    // The data-source dialog refreshes the tree before it goes, when its new sources have no model yet.
    document->updateDataSourceTree(window->dataSourceTree(), true, false, false, true);
}

bool ZCVedadoDesigner::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        // During construction only the difference between a QObject and a QWidget can be relied
        // on, so nothing more is asked of the child here.
        if (child->isWidgetType()) {
            // Queued before the signal goes out, so that each announcement has its entry waiting,
            // in the same order.
            m_pendingChildren.enqueue(child);
            emit childAdded(child);
        }
    } else if (event->type() == QEvent::ChildRemoved) {
        // A child that is being destroyed has already lost its derived class, so it is recognised
        // by object name instead of a cast. The dialog may have changed the sources, hence the new
        // binding.
        if (static_cast<QChildEvent *>(event)->child()->objectName() == dataSourceDialogName)
            ActualizaModelosDataSources();
    }
    // The base returns false, so the watched object still receives the event.
    return QObject::eventFilter(watched, event);
}

void ZCVedadoDesigner::onChildAdded(QObject *)
{
    // The argument may have died since it was announced; its guarded twin in the queue says so.
    if (m_pendingChildren.isEmpty())
        return;
    // Dead entries are taken out as well, which keeps queue and signals in step: if A and B are
    // announced and A dies, the first call drops A's null entry and the second adapts B.
    const QPointer<QObject> child = m_pendingChildren.dequeue();
    if (child)
        adaptChild(child);
}

void ZCVedadoDesigner::adaptChild(QObject *child)
{
    // The first match wins. The broad test for a "printWhen" field therefore stands last and
    // reaches only dialogs that no class test has claimed.
    if (auto *sources = qobject_cast<DIZDataSourceDialog *>(child)) {
        new ZCVedadoDataSourceDlgModificador(this, sources);
    } else if (auto *document = qobject_cast<DIZDocument *>(child)) {
        // The report becomes a watched window itself, so dialogs added as its children come
        // through this function too.
        document->installEventFilter(this);
    } else if (auto *fields = qobject_cast<DIZFieldPropDialog *>(child)) {
        adaptFieldDialog(fields);
    } else if (auto *barcode = qobject_cast<DIZBarcodePropDialog *>(child)) {
        adaptColumnField(barcode, QStringLiteral("wColumn"), QStringLiteral("layGrid"), 2, 1, 1);
    } else if (child->inherits("DIZTextPropDialog") || qobject_cast<DIZImagePropDialog *>(child)) {
        adaptColumnField(child, QStringLiteral("resource"), QStringLiteral("gridLayout"), 1, 1, 2);
    } else if (auto *details = qobject_cast<DIZDetailDialog *>(child)) {
        auto *modifier = new ZCVedadoFieldPropDlgModificador(this, details, details->mapper());
        insertPageBreakControl(details, modifier);
        details->installEventFilter(this);
    } else if (auto *groups = qobject_cast<DIZGroupDialog *>(child)) {
        auto *modifier = new ZCVedadoFieldPropDlgModificador(this, groups, groups->mapper());
        ZCVedadoFieldEditControl *control =
            modifier->CambiaLineEditPorFormula(QStringLiteral("wGroupExp"), false, QStringLiteral("%CONST"));
        placeInGrid(groups, QStringLiteral("wGroupExp"), QStringLiteral("layGroupProp"), control, 1, 1, 1);
        insertPageBreakControl(groups, new ZCVedadoFieldPropDlgModificador(this, groups, groups->mapper()));
    } else if (auto *variables = qobject_cast<DIZVariableDialog *>(child)) {
        // The view does not take ownership of a delegate; this one is a child of the dialog and
        // goes with it.
        if (auto *table = variables->findChild<QTableView *>(QStringLiteral("tableView")))
            table->setItemDelegate(new ZCRXDVariableItemDelegate(variables, true, this));
    } else if (child->inherits("DIZGraphPropDialog")) {
        ModificaGraphPropDialog(child);
    } else if (child->findChild<QLineEdit *>(QStringLiteral("printWhen"))) {
        new ZCVedadoFieldPropDlgModificador(this, child);
    }
}

void ZCVedadoDesigner::adaptFieldDialog(QWidget *dialog)
{
    const QList<DIZFieldExpWidget *> languages = dialog->findChildren<DIZFieldExpWidget *>();
    for (DIZFieldExpWidget *language : languages) {
        // One modifier per expression widget, searching only below it, so that names repeated in
        // its siblings, such as "editor", resolve to the right one.
        auto *modifier = new ZCVedadoFieldPropDlgModificador(this, language);
        ZCVedadoFieldEditControl *control =
            modifier->CambiaTextEditPorFormula(QStringLiteral("editor"), false, QString());
        if (auto *layout = language->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout")))
            layout->insertWidget(0, control);
        // Above the expression editor on the page, and so just before it in the Tab order.
        ZCVedadoTabOrder::placeBefore(language->findChild<QWidget *>(QStringLiteral("editor")), control);
        modifier->SetComboSourceType(QStringLiteral("comboSourceType"), control, dialog);
    }
    new ZCVedadoFieldPropDlgModificador(this, dialog);
}

void ZCVedadoDesigner::adaptColumnField(QObject *dialog, const QString &field, const QString &grid, int row, int column,
                                        int columnSpan)
{
    // The control must exist before it can be placed beside the field and tied to the source-type
    // combo, so the three steps keep this order.
    auto *modifier = new ZCVedadoFieldPropDlgModificador(this, dialog);
    ZCVedadoFieldEditControl *control = modifier->CambiaLineEditPorFormula(field, false, QString());
    placeInGrid(dialog, field, grid, control, row, column, columnSpan);
    modifier->SetComboSourceType(QStringLiteral("comboSourceType"), control);
}

void ZCVedadoDesigner::placeInGrid(QObject *dialog, const QString &field, const QString &grid,
                                   ZCVedadoFieldEditControl *control, int row, int column, int columnSpan)
{
    auto *line = dialog->findChild<QLineEdit *>(field);
    auto *layout = dialog->findChild<QGridLayout *>(grid);
    // If either is missing, the dialog's layout stays as it was and the control is not placed.
    if (!line || !layout)
        return;
    // The field leaves the grid before the pair enters it. Row 1, column 1 with a span of 2 covers
    // columns 1 and 2 of that row.
    layout->addLayout(takeBesideControl(layout, line, control), row, column, 1, columnSpan);
    ZCVedadoTabOrder::placeAfter(line, control);
}

void ZCVedadoDesigner::insertPageBreakControl(QWidget *dialog, ZCVedadoFieldPropDlgModificador *modifier)
{
    ZCVedadoFieldEditControl *control =
        modifier->CambiaLineEditPorFormula(QStringLiteral("pageBreakCond"), true, QString());
    auto *line = dialog->findChild<QLineEdit *>(QStringLiteral("pageBreakCond"));
    auto *layout = dialog->findChild<QVBoxLayout *>(QStringLiteral("layPbreak"));
    if (!line || !layout)
        return;
    // The index counts the entries left after the field has been taken out: a box of A, field, B
    // shrinks to A, B and becomes A, pair, B.
    layout->insertLayout(1, takeBesideControl(layout, line, control));
    ZCVedadoTabOrder::placeAfter(line, control);
}

QObject *ZCVedadoDesigner::GetDataSourceDialog()
{
    // A dialog is a top-level widget even when it has a parent, so it is found here without
    // knowing which window opened it.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (qobject_cast<DIZDataSourceDialog *>(widget))
            return widget;
    }
    return nullptr;
}

QStandardItemModel *ZCVedadoDesigner::dataSourceRows()
{
    const auto *dialog = qobject_cast<DIZDataSourceDialog *>(GetDataSourceDialog());
    return dialog ? dialog->model() : nullptr;
}

void ZCVedadoDesigner::GetCurrentDataSourceEnEdicion(QString &id) const
{
    const QObject *dialog = GetDataSourceDialog();
    if (const auto *line = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("dsID")) : nullptr)
        id = line->text();
}

QString ZCVedadoDesigner::GetCurrentRelacionEnEdicion() const
{
    // Stays empty when no dialog is open; the rows are null then too, and the lookup returns an
    // empty text.
    QString id;
    GetCurrentDataSourceEnEdicion(id);
    return itemModelRowText(dataSourceRows(), id, Column::RelationSpecColumn);
}

QString ZCVedadoDesigner::GetItemModelIdRelacionEnEdicion(const QString &relation) const
{
    // "$D{clients.dwDir}" becomes "clients", and a bare "clients" passes through unchanged.
    QString id = relation;
    id.remove(QLatin1String("$D{")).remove(QLatin1String(".dwDir}"));
    return itemModelRowText(dataSourceRows(), id, Column::ModelIdColumn);
}

QString ZCVedadoDesigner::GetCurrentItemModelIdRelacionEnEdicion() const
{
    // Two lookups in the same rows: if the shown source has the relation "$D{clients.dwDir}", the
    // result is the model id in the row of "clients".
    return GetItemModelIdRelacionEnEdicion(GetCurrentRelacionEnEdicion());
}

void ZCVedadoDesigner::GetDataSourcesItemsModels(QList<QPair<QString, QString>> &sources) const
{
    sources.clear();
    const DIZDocument *document = activeDocumentOf(window);
    if (!document)
        return;
    const VedadoDef::DataSourceMap &map = document->reportDef()->dataSources();
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        // The map holds guarded pointers, so a deleted source reads as null and is left out. A
        // living source of another kind stays in the list with an empty model id.
        if (!entry.value())
            continue;
        const auto *modelSource = qobject_cast<VedadoItemModelDataSource *>(entry.value().data());
        sources.append({entry.key(), modelSource ? modelSource->modelID() : QString()});
    }
}

void ZCVedadoDesigner::GetDataSourcesItemsModelsEnEdicion(QList<QPair<QString, QString>> &sources) const
{
    sources.clear();
    const QStandardItemModel *rows = dataSourceRows();
    if (!rows)
        return;
    for (int row = 0; row < rows->rowCount(); ++row) {
        // Here rows of other kinds are dropped, whereas GetDataSourcesItemsModels() keeps them.
        if (isItemModelRow(*rows, row))
            sources.append({rowText(*rows, row, Column::IdColumn), rowText(*rows, row, Column::ModelIdColumn)});
    }
}

void ZCVedadoDesigner::ComponerIdModelo(const QString &first, const QString &second, const QString &third, QString &id)
{
    // "a", "b" and "c" give "a;b;c". Nothing is escaped, so DescomponerIdModelo() returns the same
    // pieces only if none of them contains ";".
    id = first + QLatin1Char(';') + second + QLatin1Char(';') + third;
}

void ZCVedadoDesigner::DescomponerIdModelo(const QString &id, QString &first, QString &second, QString &third)
{
    // Empty pieces are kept: "a;;c" sets the second output to an empty text, while "a;b" leaves
    // the third untouched. Pieces after the third are ignored.
    const QStringList pieces = id.split(QLatin1Char(';'));
    QString *outputs[] = {&first, &second, &third};
    for (int index = 0; index < 3 && index < pieces.size(); ++index)
        *outputs[index] = pieces.at(index);
}

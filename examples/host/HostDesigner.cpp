#include "HostDesigner.h"

#include "SampleDatabase.h"

#include <ZCVedadoMainWindow.h>

#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStringListModel>

namespace {

struct Table
{
    const char *id;
    const char *query;
};

// The views that the sample reports read, under the names a report gives its item-model sources.
const Table tables[] = {
    {"customers", "SELECT * FROM customers ORDER BY name"},
    {"products", "SELECT * FROM products ORDER BY code"},
    {"invoices", "SELECT * FROM invoice_totals ORDER BY id"},
    {"sales", "SELECT * FROM sales ORDER BY invoice, product"},
};

QStringList columnNames(const QAbstractItemModel *model)
{
    QStringList names;
    for (int column = 0; model && column < model->columnCount(); ++column)
        names.append(model->headerData(column, Qt::Horizontal, Qt::EditRole).toString());
    return names;
}

/// A text that the list lacks, as a report from elsewhere may name, is added rather than lost.
void choose(QComboBox *combo, const QString &text)
{
    if (combo->findText(text) < 0)
        combo->addItem(text);
    combo->setCurrentIndex(combo->findText(text));
}

} // namespace

HostDesigner::HostDesigner()
{
    QString error;
    openSampleDatabase(error);
    // The samples name no connection of their own: a run reads the one that the host hands it, and the designer,
    // testing a query or listing its columns, the application's default one, which is that same database.
    if (!QSqlDatabase::contains(QSqlDatabase::defaultConnection))
        QSqlDatabase::cloneDatabase(sampleConnection, QSqlDatabase::defaultConnection).open();
    for (const Table &table : tables) {
        auto *model = new QSqlQueryModel(this);
        model->setQuery(QSqlQuery(table.query, QSqlDatabase::database(sampleConnection)));
        // A report names a model's columns by their edit-role headers, which a query model leaves empty.
        const QSqlRecord record = model->record();
        for (int column = 0; column < record.count(); ++column)
            model->setHeaderData(column, Qt::Horizontal, record.fieldName(column), Qt::EditRole);
        m_models.insert(table.id, model);
    }
}

HostDesigner::~HostDesigner() = default;

void HostDesigner::setReportFile(const QString &fileName, const QVariantHash &parameters)
{
    arguments = QStringList{fileName};
    m_parameters = parameters;
}

QStringList HostDesigner::modelIds()
{
    QStringList ids;
    for (const Table &table : tables)
        ids.append(table.id);
    return ids;
}

QAbstractItemModel *HostDesigner::model(const QString &id) const
{
    return m_models.value(id);
}

ZCVedadoFieldEditControl *HostDesigner::CreateFieldEditControl(bool script, QWidget *editor, QWidget *parent)
{
    return new HostFieldEditControl(script, editor, parent);
}

ZCVedadoDatasourceControl *HostDesigner::CreateDatasourceControl()
{
    return new HostDatasourceControl;
}

void HostDesigner::ActualizaItemModels()
{
    for (const Table &table : tables)
        AddItemModel(table.id, m_models.value(table.id));
    if (!window)
        return;
    // They are the host's, so they do not stay in the designer's own settings.
    QStringList &notStored = window->removedReportParameters();
    for (auto parameter = m_parameters.cbegin(); parameter != m_parameters.cend(); ++parameter) {
        window->addParameter(parameter.key(), parameter.value());
        if (!notStored.contains(parameter.key()))
            notStored.append(parameter.key());
    }
}

void HostDesigner::ModificaGraphPropDialog(QObject *dialog)
{
    // The class id names one of the renderers that the designer was given; offer those.
    auto *classId = dialog->findChild<QLineEdit *>("classID");
    if (!classId || !window)
        return;
    QStringList ids = window->graphItemRenderers().keys();
    ids.sort();
    auto *completer = new QCompleter(ids, classId);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    classId->setCompleter(completer);
    classId->setPlaceholderText(ids.isEmpty() ? tr("No graph renderers are registered") : ids.join(", "));
}

HostFieldEditControl::HostFieldEditControl(bool script, QWidget *editor, QWidget *parent)
    : ZCVedadoFieldEditControl(script, editor, parent), m_line(new QLineEdit(this))
{
    m_line->setObjectName("column");
    m_line->setPlaceholderText(tr("Column"));
    m_line->setCompleter(new QCompleter(new QStringListModel(m_line), m_line));
    m_line->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // The column goes before the combo of data sources, in the place of the editor when there is none.
    static_cast<QHBoxLayout *>(layout())->insertWidget(editor ? 1 : 0, m_line, 100);
    connect(m_line, &QLineEdit::textEdited, this, &HostFieldEditControl::emitTextEdited);
    // A completion, highlighted or chosen, reaches the line through setText(), which textEdited() does not report;
    // the line has taken the text by the time these arrive, so the field gets what the line shows.
    for (auto signal :
         {qOverload<const QString &>(&QCompleter::highlighted), qOverload<const QString &>(&QCompleter::activated)})
        connect(m_line->completer(), signal, this, [this] { emitTextEdited(m_line->text()); });
    connect(combo(), qOverload<int>(&QComboBox::currentIndexChanged), this, &HostFieldEditControl::completeColumns);
    // A new data source with the same column is a new field text.
    connect(combo(), qOverload<int>(&QComboBox::activated), this, [this] { emitTextEdited(m_line->text()); });
    completeColumns();
}

void HostFieldEditControl::SetEditorText(const QString &text)
{
    m_line->setText(text);
}

void HostFieldEditControl::completeColumns()
{
    const QString modelId = combo()->currentData().toString();
    const QAbstractItemModel *model = nullptr;
    if (auto *designer = static_cast<HostDesigner *>(GetVedadoDesigner()))
        model = designer->model(modelId);
    static_cast<QStringListModel *>(m_line->completer()->model())->setStringList(columnNames(model));
}

HostDatasourceControl::HostDatasourceControl() : m_tables(new QComboBox(this)), m_parents(new QComboBox(this))
{
    m_tables->setObjectName("tables");
    m_parents->setObjectName("parents");
    m_tables->addItem(QString());
    m_tables->addItems(HostDesigner::modelIds());
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("&Table:"), m_tables);
    form->addRow(tr("&Child of:"), m_parents);
    for (QComboBox *combo : {m_tables, m_parents})
        connect(combo, qOverload<int>(&QComboBox::activated), this, &HostDatasourceControl::announce);
}

void HostDatasourceControl::SetContenido(QString szTablaProceso, QString, QString szDatasourceRelacion)
{
    // The dialog's sources change while it is open, so the list of parents is read each time.
    QList<QPair<QString, QString>> sources;
    if (ZCVedadoDesigner *designer = GetVedadoDesigner())
        designer->GetDataSourcesItemsModelsEnEdicion(sources);
    QString current;
    if (ZCVedadoDesigner *designer = GetVedadoDesigner())
        designer->GetCurrentDataSourceEnEdicion(current);
    m_parents->clear();
    m_parents->addItem(QString());
    for (const auto &source : sources) {
        if (source.first != current)
            m_parents->addItem(source.first);
    }
    choose(m_tables, szTablaProceso);
    choose(m_parents, szDatasourceRelacion);
}

void HostDatasourceControl::announce()
{
    emit contenidoChanged(m_tables->currentText(), m_parents->currentText());
}

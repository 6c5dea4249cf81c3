/*
 * Keeps what a report run needs: its inputs, its source, its current output and its batch. Most
 * setters pass straight through to the definition object, which exists from construction on, so
 * they need no null check. The source is made on first use, so its getters do check. The output is
 * only watched through a guarded pointer, and its auto-delete mark decides whether this class may
 * delete it. Parameters marked for asking are settled by a dialog, whose answer goes back into the
 * definition.
 */
#include "vedado.h"

#include "vedadodef.h"
#include "vedadodialogs_p.h"
#include "vedadooutput.h"
#include "vedadosource.h"
#include "vedadosourcefactory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QTextDocument>

#include <limits>

Vedado::Vedado(QObject *parent)
    : QObject(parent), m_def(std::make_unique<VedadoDef>()), m_printQuality(VedadoPrinter::HighResolution),
      m_pageProgressText(tr("Report is running (page %1)..."))
{}

// The body runs before the members are destroyed, so an auto-delete output goes while the
// definition and source still exist. An output without that mark is left to the caller.
Vedado::~Vedado()
{
    setOutput(nullptr, true);
}

QString Vedado::version()
{
    return QStringLiteral("2.24.2");
}

QString Vedado::info()
{
    return QStringLiteral("Vedado %1  Report engine and designer for database applications").arg(version());
}

void Vedado::createReportSource()
{
    // The factory is asked only while there is no source, so one set later does not replace an
    // existing source. If it returns null, the plain source below steps in.
    if (!m_source && m_sourceFactory)
        m_source.reset(m_sourceFactory->createReportSource());
    if (!m_source)
        m_source = std::make_unique<VedadoSource>();
}

void Vedado::setReportFile(const QString &fileName, bool savePath)
{
    // Must come first: it creates the source that the next line dereferences.
    setReportSourceType(VedadoSource::File);
    m_source->setFileName(fileName, savePath);
}

QString Vedado::reportFile() const
{
    return m_source ? m_source->fileName() : QString();
}

void Vedado::setReportDefXml(const QString &xml)
{
    setReportSourceType(VedadoSource::XmlString);
    m_source->setReportDefXML(xml);
}

void Vedado::setReportDef(const QString &xml)
{
    setReportDefXml(xml);
}

QString Vedado::reportDefXml() const
{
    return m_source ? m_source->reportDefXML() : QString();
}

void Vedado::setReportSource(VedadoSource *source)
{
    createReportSource();
    if (source)
        m_source->copyFrom(source);
}

void Vedado::setReportSourceType(int type)
{
    createReportSource();
    m_source->setSourceType(static_cast<VedadoSource::ReportSourceType>(type));
}

void Vedado::reset(bool all)
{
    // The last argument is true in both cases, so custom data sources survive even reset(true).
    reset(all, all, all, all, all, true);
}

void Vedado::reset(bool renderers, bool parameters, bool userFunctions, bool stringLists, bool clearBatch,
                   bool keepCustomDataSources)
{
    // The bool parameter hides the method of the same name, hence the explicit this.
    if (clearBatch)
        this->clearBatch();
    m_def->reset(renderers, parameters, userFunctions, stringLists, keepCustomDataSources);
    if (m_output && m_output->isAutoDelete())
        setOutput(nullptr, true);
}

void Vedado::addParameter(const QString &name, const QVariant &value)
{
    m_def->addParameter(name, value);
}

void Vedado::addDataSource(VedadoDataSource *source)
{
    m_def->addDataSource(source);
}

void Vedado::addCustomDataSource(VedadoDataSource *source)
{
    addDataSource(source);
}

VedadoDataSource *Vedado::dataSource(const QString &id) const
{
    return m_def->dataSource(id);
}

void Vedado::addItemRenderingClass(VedadoGraphRenderer *renderer)
{
    addGraphItemRenderer(renderer);
}

void Vedado::addGraphItemRenderer(VedadoGraphRenderer *renderer)
{
    m_def->addGraphItemRenderer(renderer);
}

void Vedado::addStringList(const QStringList &list, const QString &id)
{
    addStringList(id, list);
}

void Vedado::addStringList(const QString &id, const QStringList &list)
{
    m_def->addStringList(id, list);
}

void Vedado::addItemModel(QAbstractItemModel *model, const QString &id)
{
    addItemModel(id, model);
}

void Vedado::addItemModel(const QString &id, QAbstractItemModel *model)
{
    m_def->addItemModel(id, model);
}

void Vedado::addItemView(const QString &id, QAbstractItemView *view)
{
    m_def->addItemView(id, view);
}

void Vedado::addUserFunction(const QString &id, VedadoUserFunction *function)
{
    m_def->addUserFunction(id, function);
}

void Vedado::setCustomDataSourceFactory(VedadoDataSourceFactory *factory)
{
    m_def->setDataSourceFactory(factory);
}

void Vedado::setConnectionID(const QString &id)
{
    m_def->setConnectionID(id);
}

QString Vedado::connectionID() const
{
    return m_def->connectionID();
}

void Vedado::setZintPath(const QString &path)
{
    m_def->setZintPath(path);
}

QString Vedado::zintPath() const
{
    return m_def->zintPath();
}

void Vedado::setCurrentLanguage(const QString &language)
{
    m_def->option()->setCurrentLanguage(language, false);
}

void Vedado::setPrintResolution(int dpi)
{
    m_def->option()->setPrintResolution(dpi);
}

int Vedado::printResolution() const
{
    return m_def->option()->printResolution();
}

void Vedado::setRootDir(const QString &dir)
{
    // Stored as a property of the application object, so reports in the process share one value.
    // Before that object exists the call does nothing.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->setProperty("VEDADO_ROOT_DIR", dir);
}

void Vedado::setOutput(VedadoOutput *output, bool deleteOld)
{
    // Passing the current output again must not delete it, or the line below would store a
    // dangling pointer. With deleteOld false the old output is merely forgotten, whatever its
    // mark.
    if (deleteOld && m_output && m_output != output && m_output->isAutoDelete())
        delete m_output;
    m_output = output;
}

VedadoOutput *Vedado::output() const
{
    return m_output;
}

bool Vedado::fileIsWritable(const QString &fileName)
{
    const QFileInfo file(fileName);
    return !file.exists() || file.isWritable();
}

void Vedado::setTextDocument(QTextDocument *document)
{
    m_textDocument = document;
}

QTextDocument *Vedado::textDocument() const
{
    return m_textDocument;
}

void Vedado::setParentWidget(QWidget *widget)
{
    m_parentWidget = widget;
}

QWidget *Vedado::parentWidget() const
{
    return m_parentWidget;
}

bool Vedado::hasError() const
{
    return m_def->error()->error();
}

QString Vedado::lastErrorMsg() const
{
    return m_def->error()->errorMsg();
}

void Vedado::setError(const QString &message)
{
    m_def->error()->setError(message);
}

void Vedado::setReportBatch(const QStringList &entries)
{
    // Clears the file entries and their parameters only. Report objects added to the batch stay
    // until clearBatch().
    m_batchReportFiles.clear();
    m_batchParameters.clear();
    for (const QString &entry : entries)
        addReportToBatch(entry);
}

void Vedado::addReportToBatch(const QString &entry)
{
    addReportToBatch(entry, {});
}

void Vedado::addReportToBatch(const QString &entry, const QHash<QString, QVariant> &parameters)
{
    // Both lists grow together: the parameters at index 2 belong to the entry at index 2. An entry
    // added twice is kept twice, each with its own parameters.
    m_batchReportFiles.append(entry);
    m_batchParameters.append(parameters);
}

void Vedado::addReportToBatch(Vedado *report)
{
    m_batchReports.append(report);
}

QList<Vedado *> Vedado::batchReports() const
{
    QList<Vedado *> reports;
    // The list holds guarded pointers, which turn null when a report is destroyed. After adding
    // three reports and destroying one, this returns two.
    for (Vedado *report : m_batchReports) {
        if (report)
            reports.append(report);
    }
    return reports;
}

void Vedado::clearBatch()
{
    setReportBatch({});
    m_batchReports.clear();
}

bool Vedado::isBatchMode() const
{
    return !m_batchReportFiles.isEmpty() || !m_batchReports.isEmpty();
}

bool Vedado::getParameters()
{
    const QStringList names = m_def->parameterIdList();
    for (const QString &name : names) {
        // The whole text must match, including case; a value that merely contains the marker is
        // left alone.
        if (m_def->parameter(name).toString() != QLatin1String("{GET}"))
            continue;
        bool accepted = false;
        // For a parameter "number", the default is read from "number_DEFAULT". If that holds the
        // integer 5, the user gets an integer field showing 5 with the label "number:". The return
        // value is not needed, since getParameter() stores the answer itself.
        getParameter(name, m_def->parameter(name + "_DEFAULT"), m_parentWidget, tr("Get parameter"), name + ':',
                     &accepted);
        // Answers given before the cancel are already stored. The cancelled parameter keeps its
        // marker, so a later call asks again from there.
        if (!accepted) {
            setError(tr("Parameter %1 input is cancelled by the user.").arg(name));
            return false;
        }
    }
    return true;
}

QVariant Vedado::getParameter(const QString &name, const QVariant &defaultValue, QWidget *parent, const QString &title,
                              const QString &label, bool *ok)
{
    constexpr int limit = std::numeric_limits<int>::max();
    // What QInputDialog's getInt, getDouble and getText ask, in a window of a fixed size. The dialog is held by a
    // guarded pointer, as theirs is: the parent may be destroyed while the question is open, and the dialog with it.
    const QPointer<QInputDialog> dialog = new QInputDialog(parent);
    // Deletes the dialog on each way out. If the parent has already destroyed it, the guarded
    // pointer is null and the delete does nothing.
    const auto deleteDialog = qScopeGuard([&dialog] { delete dialog; });
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    // The type of the default picks the input field: 5 gives an integer field, 2.5 a decimal one.
    // Anything else, such as the string "5" or an invalid value, is asked as text.
    if (defaultValue.userType() == QMetaType::Int) {
        // The range has to be set before the value. QInputDialog starts with 0 to 99, so a default
        // of 1042 would be cut to 99.
        dialog->setIntRange(-limit, limit);
        dialog->setIntValue(defaultValue.toInt());
        dialog->setIntStep(1);
    } else if (defaultValue.userType() == QMetaType::Double) {
        // One decimal is kept, so a default of 2.34 is shown, and returned if accepted unchanged,
        // as 2.3.
        dialog->setDoubleDecimals(1);
        dialog->setDoubleRange(-limit, limit);
        dialog->setDoubleValue(defaultValue.toDouble());
    } else {
        dialog->setTextValue(defaultValue.toString());
        dialog->setTextEchoMode(QLineEdit::Normal);
    }
    // Comes after the label and input field are set up, because the size depends on them.
    fitDialogToContent(dialog);
    // The pointer is tested after exec() returns, since the dialog may have been destroyed during
    // its event loop. That counts as not accepted.
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    // Set before the early return so that the caller also learns of a cancel. The invalid value
    // returned then differs from an accepted empty text, which is a valid string.
    if (ok)
        *ok = accepted;
    if (!accepted)
        return {};
    QVariant answer;
    // The setters above switched the dialog's mode, so the answer has the type of the field shown.
    if (dialog->inputMode() == QInputDialog::IntInput)
        answer = dialog->intValue();
    else if (dialog->inputMode() == QInputDialog::DoubleInput)
        answer = dialog->doubleValue();
    else
        answer = dialog->textValue();
    addParameter(name, answer);
    return answer;
}

void Vedado::runReportToPostScript(const QString &) {}

void Vedado::customizeReportDef(VedadoDef *) {}

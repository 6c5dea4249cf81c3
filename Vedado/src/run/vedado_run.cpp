#include "vedado.h"

#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadooutput.h"
#include "vedadoprinteroutput.h"
#include "vedadosource.h"
#include "vedadoutils.h"
#include "vedadoxmldefreader.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <optional>

namespace {

/// Makes the report's language that of the default locale while it lives.
class ReportLocale
{
    Q_DISABLE_COPY_MOVE(ReportLocale)
public:
    ReportLocale(const QString &language, QLocale::Country country)
    {
        const QLocale current;
        if (language.isEmpty() || language == QLatin1String("00") || current.name().startsWith(language))
            return;
        m_saved = current;
        QLocale::setDefault(QLocale(VedadoUtils::language(language.toLatin1().constData()), country));
    }

    ~ReportLocale()
    {
        if (m_saved)
            QLocale::setDefault(*m_saved);
    }

private:
    std::optional<QLocale> m_saved;
};

} // namespace

bool Vedado::runReport()
{
    // A run that processes events can be asked for again before it has ended.
    if (!m_output || m_director)
        return false;

    setError({});
    m_outputSetupFailed = false;
    if (!getParameters())
        return false;

    emit reportStarts();
    {
        const ReportLocale locale(m_def->option()->currentLanguage(), m_country);
        m_reportDone = false;
        createDirector();
        const bool done = isBatchMode() ? runReportBatch() : runReport(false, false, false);
        deleteDirector();
        m_reportDone = done;
        emit reportEnds();
    }

    if (m_output && m_output->hasError())
        setError(m_output->lastError());
    return m_reportDone;
}

bool Vedado::runInto(VedadoOutput *output)
{
    if (m_director) { // The running report still needs its output.
        delete output;
        return false;
    }
    setOutput(output, true);
    const bool done = runReport();
    setOutput(nullptr, true);
    return done;
}

void Vedado::cancel()
{
    if (m_director)
        m_director->cancel();
}

/// Starts a run: the director counts pages across all of its reports and copies.
void Vedado::createDirector()
{
    if (m_output) {
        m_output->setError({});
        m_output->setFlagPrintStarted(false);
    }

    m_director = new VedadoDirector(this);
    m_director->setProcessEvents(m_processEvents);
    m_director->setForceCopies(m_forceCopies);
    m_director->setReportDef(m_def.get());
    m_director->setReportCount(1);
    m_director->setReportNumber(1);

    connect(m_director, &VedadoDirector::dataSourceOpen, this,
            [this](const QString &id) { emit dataSourceOpen(tr("Opening data source: %1").arg(id)); });
    connect(m_director, &VedadoDirector::dataSourceOpened, this,
            [this](const QString &id, int size) { emit dataSourceOpened(tr("Data source opened: %1").arg(id), size); });
    connect(m_director, qOverload<const QString &, int>(&VedadoDirector::dataRowProgress), this,
            qOverload<const QString &, int>(&Vedado::dataRowProgress));
    connect(m_director, qOverload<int>(&VedadoDirector::dataRowProgress), this,
            qOverload<int>(&Vedado::dataRowProgress));
    connect(m_director, &VedadoDirector::dataRowCount, this, &Vedado::dataRowCount);
    connect(m_director, &VedadoDirector::sectionProgress, this, &Vedado::sectionProgress);
    connect(m_director, &VedadoDirector::pageProgress, this, [this](int page) {
        emit pageProgress(page);
        emit pageProgress(m_pageProgressText.arg(page));
    });
}

void Vedado::deleteDirector()
{
    m_pageCount = m_director->pageCount();
    delete m_director;
    m_director = nullptr;
}

bool Vedado::runReportBatch()
{
    if (m_batchReports.isEmpty())
        return runReportBatchV1();

    // The sources of the queued reports are only borrowed.
    const VedadoDef::DataSourceMap ownSources = m_def->dataSources();
    const QList<QPointer<Vedado>> reports = m_batchReports;
    const bool done = runBatchEntries(reports.size(), [&](int index) {
        const Vedado *report = reports.at(index);
        if (!report || !report->reportSource()) {
            setError(tr("Report %1 of the batch has no report source.").arg(index + 1));
            return false;
        }
        setReportSource(report->reportSource());
        m_def->setParameters(report->m_def->parameters());
        m_def->setItemModels(report->m_def->itemModels());
        m_def->setStringLists(report->m_def->stringLists());
        m_def->setDataSources(report->m_def->dataSources());
        m_director->resetImagesAll();
        return true;
    });
    m_def->setDataSources(ownSources);
    return done;
}

bool Vedado::runReportBatchV1()
{
    const QStringList entries = m_batchReportFiles;
    return runBatchEntries(entries.size(), [&](int index) {
        const QString &entry = entries.at(index);
        if (entry.endsWith(QLatin1String(".xml")) || entry.endsWith(QLatin1String(".rdx")))
            setReportFile(entry, true);
        else
            setReportDefXml(entry);
        m_def->addParameters(m_batchParameters.value(index), false);
        emit batchReportRunning(index + 1);
        return true;
    });
}

bool Vedado::runBatchEntries(int count, const std::function<bool(int)> &prepareEntry)
{
    m_director->setReportCount(count);
    bool done = true;
    for (int index = 0; index < count && done && !hasError(); ++index) {
        m_director->setReportNumber(index + 1);
        done = prepareEntry(index) && (hasError() || runReport(true, index == 0, index == count - 1));
    }

    // A batch that stopped between two reports has left the output waiting for its last one.
    if (m_output && (!done || hasError()))
        m_output->deletePainter();
    return done;
}

bool Vedado::runReport(bool batchMode, bool firstInBatch, bool lastInBatch)
{
    if (!m_output) {
        setError(tr("No report output defined."));
        return false;
    }
    const bool standsAlone = !m_director;
    if (standsAlone) {
        setError({});
        createDirector();
    }

    // Between runs the options hold only what the host has set, so no document's options reach the next.
    const VedadoPageOption hostOptions = *m_def->option();
    const bool done = loadDefinition() && produce(batchMode, firstInBatch, lastInBatch);
    m_def->resetForRun();
    *m_def->option() = hostOptions;

    if (standsAlone)
        deleteDirector();
    return done;
}

bool Vedado::loadDefinition()
{
    createReportSource();
    m_source->setReportDef(m_def.get());
    m_def->resetForRun();
    VedadoXMLDefReader reader(m_def.get());
    const bool loaded = m_source->load(reader);

    if (!m_customData.isEmpty())
        m_def->option()->setCustomData(m_customData);
    emit reportDefChange(m_def.get());
    if (!loaded)
        return false;

    for (VedadoDataSource *source : m_def->dataSources()) {
        if (!source)
            continue;
        connect(source, &VedadoDataSource::updateRequestFKey, this, &Vedado::dataSourceUpdateRequestFKey,
                Qt::UniqueConnection);
        connect(source, &VedadoDataSource::updateRequest, this, &Vedado::dataSourceUpdateRequest, Qt::UniqueConnection);
    }
    customizeReportDef(m_def.get());
    return true;
}

bool Vedado::produce(bool batchMode, bool firstInBatch, bool lastInBatch)
{
    m_output->setPageOption(*m_def->option());
    m_output->setBatchMode(batchMode);
    m_output->setFlagFirst(firstInBatch);
    m_output->setFlagLast(lastInBatch);
    m_output->setPageRanges({}); // Ranges add up, and the output may have served an earlier run.
    m_output->setPageRanges(m_pageRanges);
    m_output->setRunFailed(false);
    m_outputSetupFailed = !m_output->setup();
    // A paper or orientation that the user chose in the print dialog is the page that the report is laid out on:
    // laid out on its own page, the report would be cut by the sheet.
    const VedadoPageOption *chosen = m_output->option();
    VedadoPageOption *own = m_def->option();
    if (!m_outputSetupFailed && chosen->paperSize() != VedadoPrinter::Custom
        && (chosen->paperSize() != own->paperSize() || chosen->pageOrientation() != own->pageOrientation()))
        own->setPaperSize(chosen->paperSize(), chosen->pageOrientation());

    QElapsedTimer timer;
    timer.start();
    m_timeElapsed = 0;
    const bool done = !m_outputSetupFailed && produceCopies();
    if (!done || hasError())
        m_output->setRunFailed(true);
    if (batchMode && (!done || hasError()))
        m_output->setFlagLast(true);
    m_output->cleanup();
    m_timeElapsed = static_cast<int>(timer.elapsed());
    return done;
}

bool Vedado::produceCopies()
{
    const bool showsCursor = m_showWaitCursor;
    if (showsCursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Copies that the output's device cannot make, as in a PDF file, are produced whole one after the other, each
    // from the first page of the range: a page could come again or last only if every page were held to the end. A
    // batch makes its reports once.
    const auto *printer = qobject_cast<const VedadoPrinterOutput *>(m_output.data());
    const int outputCopies = printer && !printer->batchMode() ? printer->copiesToProduce() : 1;
    const int passes = m_forceCopies * outputCopies;
    bool done = true;
    for (int pass = 0; pass < passes && done && !hasError(); ++pass) {
        const int copy = pass % m_forceCopies;
        if (pass > 0 && copy == 0)
            m_director->resetGlobalPageNum();
        m_director->setCurrentForceCopy(copy);
        m_output->setFlagLastCopy(pass == passes - 1);
        done = m_director->reportProcess();
    }
    if (showsCursor)
        QGuiApplication::restoreOverrideCursor();
    return done;
}

/*
 * Runs the report into markup or plain text files. Each run sets up a new output completely before
 * handing it to runInto(), which makes it current.
 */
#include "vedado.h"

#include "vedadoexcelhtmloutput.h"
#include "vedadotextoutput.h"

void Vedado::runReportToHtml(const QString &fileName, int strategy, const QString &cssFile)
{
    auto *output = new VedadoHtmlOutput;
    // Only 0 selects one table per section; 1, 7 or -1 all give one per row.
    output->setStrategy(strategy == 0 ? VedadoHtmlOutput::TablePerSection : VedadoHtmlOutput::TablePerRow);
    output->setStyleSheetFile(cssFile);
    output->setFileName(fileName);
    runInto(output);
}

void Vedado::runReportToHTML(const QString &fileName, int strategy, const QString &cssFile)
{
    runReportToHtml(fileName, strategy, cssFile);
}

void Vedado::runReportToExcelHtml(const QString &fileName)
{
    auto *output = new VedadoExcelHtmlOutput;
    output->setFileName(fileName);
    runInto(output);
}

void Vedado::runReportToText(const QString &fileName, const QString &templateFile)
{
    auto *output = new VedadoTextOutput;
    output->setFileName(fileName);
    output->setTemplateFile(templateFile);
    // The flag is read after the run that sets it. Other failures keep their own message.
    if (!runInto(output) && m_outputSetupFailed)
        setError(tr("Invalid text output template."));
}

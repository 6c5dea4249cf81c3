/*
 * Gathers the choices for a report run and passes them to the main window. The constructor fills
 * the batch list and loads the parameter editor; runReport() saves the parameters before it starts
 * the run, and the destructor saves them again.
 */
#include "dizrunnerdialog.h"

#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizparametereditor.h"

#include <QPushButton>

DIZRunnerDialog::DIZRunnerDialog(DIZMainWindow *mainWindow, DIZDocument *document, QWidget *parent)
    : QDialog(parent), m_mainWindow(mainWindow), m_document(document), m_parameterEditor(nullptr)
{
    setupUi(this);
    m_parameterEditor =
        new DIZParameterEditor(mainWindow->dummyReportDef(), mainWindow->removedReportParameters(), tabParams);
    layParams->addWidget(m_parameterEditor);
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Run"));
    rbPreview->setChecked(true);

    m_documents = mainWindow->openedDocuments();
    for (const DIZDocument *opened : qAsConst(m_documents))
        batchListWidget->addItem(opened->fileName());
    if (document) {
        // The list knows documents by file name only, so the first of several equal names is
        // selected.
        const QList<QListWidgetItem *> current = batchListWidget->findItems(document->fileName(), Qt::MatchExactly);
        if (!current.isEmpty())
            batchListWidget->setCurrentItem(current.first());
    }
    // A batch of one report would be no different from a plain run.
    if (batchListWidget->count() == 1)
        cbBatchMode->setEnabled(false);

    m_parameterEditor->load();
    extend(false);
    connect(cbBatchMode, &QCheckBox::clicked, this, &DIZRunnerDialog::enableBatchMode);
}

DIZRunnerDialog::~DIZRunnerDialog()
{
    // The editor is a child widget, deleted later by the base class destructor, so it can still be
    // used here.
    m_parameterEditor->save();
}

void DIZRunnerDialog::runReport()
{
    const std::pair<QRadioButton *, VedadoOutput::OutputType> outputs[] = {
        {rbPreview, VedadoOutput::Preview}, {rbQtPreview, VedadoOutput::QtPreview},
        {rbPrinter, VedadoOutput::Printer}, {rbPdf, VedadoOutput::Pdf},
        {rbSvg, VedadoOutput::Svg},         {rbHtml, VedadoOutput::Html},
        {rbImage, VedadoOutput::Image},     {rbText, VedadoOutput::Text},
        {rbExcel, VedadoOutput::ExcelHtml}};
    // Preview is the fallback if no button is checked; otherwise the first checked one decides.
    VedadoOutput::OutputType type = VedadoOutput::Preview;
    for (const auto &[button, code] : outputs) {
        if (button->isChecked()) {
            type = code;
            break;
        }
    }
    // The list stays empty without batch mode. With it, each listed report goes in, whatever row
    // is selected.
    QStringList batch;
    if (cbBatchMode->isChecked())
        for (int row = 0; row < batchListWidget->count(); ++row)
            batch.append(batchListWidget->item(row)->text());
    // The run reads the parameters from the definition, so this run takes what the user typed.
    m_parameterEditor->save();
    m_mainWindow->runReport(type, m_document, batch, wPageRange->text());
}

void DIZRunnerDialog::extend(bool) {}

void DIZRunnerDialog::enableBatchMode(bool enable)
{
    batchListWidget->setEnabled(enable);
}

#pragma once

#include "vedadoprinter.h"

#include <QColor>
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class LMailSender;
class QAbstractItemModel;
class QAbstractItemView;
class QIODevice;
class QTextDocument;
class QWidget;
class VedadoDataSource;
class VedadoDataSourceFactory;
class VedadoDef;
class VedadoDirector;
class VedadoEvaluator;
class VedadoGraphRenderer;
class VedadoOutput;
class VedadoPreviewWindow;
class VedadoSource;
class VedadoSourceFactory;
class VedadoUserFunction;

/// A report: where its definition comes from, the inputs of a run and the output it runs into.
///
/// A run is synchronous. A report that was cancelled or cut short by an error still counts as run, so look at
/// hasError() after every run.
///
/// \code
/// Vedado report;
/// report.setReportFile("invoice.rdx");
/// report.addParameter("number", 1042);
/// report.runReportToPdf("invoice.pdf");
/// if (report.hasError())
///     qWarning() << report.lastErrorMsg();
/// \endcode
class Vedado : public QObject
{
    Q_OBJECT
public:
    enum ReportType : int { Report = 0, TextDocument = 1, Label = 2 };
    Q_ENUM(ReportType)

    /// The order in which labels fill a sheet.
    enum LabelDirection : int { Horizontal = 0, Vertical = 1 };
    Q_ENUM(LabelDirection)

    enum PdfVersion : int { PdfVersion_1_4 = 0, PdfVersion_A1b = 1, PdfVersion_1_6 = 2 };
    Q_ENUM(PdfVersion)

    explicit Vedado(QObject *parent = nullptr);
    ~Vedado() override;

    static QString version();
    static QString info();

    /// Holds the inputs at all times, but sections, groups and variables only during a run.
    VedadoDef *reportDef() const { return m_def.get(); }

    /// With \a savePath, relative file names in the report are looked for in the folder of this file.
    void setReportFile(const QString &fileName, bool savePath = true);
    QString reportFile() const;
    void setReportDefXml(const QString &xml);
    void setReportDef(const QString &xml);
    QString reportDefXml() const;
    /// Copies the settings of \a source into the report's own source.
    void setReportSource(VedadoSource *source);
    void setReportSourceType(int type);
    /// Null until a file, a text or a source has been set.
    VedadoSource *reportSource() const { return m_source.get(); }
    void setReportSourceFactory(VedadoSourceFactory *factory) { m_sourceFactory = factory; }
    VedadoSourceFactory *reportSourceFactory() const { return m_sourceFactory; }

    void reset(bool all = false);
    /// Empties the definition, the chosen inputs with it, and deletes an auto-delete output.
    /// Custom data sources survive with \a keepCustomDataSources.
    void reset(bool renderers, bool parameters, bool userFunctions, bool stringLists, bool clearBatch,
               bool keepCustomDataSources);

    /// A parameter with the value "{GET}" is asked from the user when the run starts.
    void addParameter(const QString &name, const QVariant &value);
    void addDataSource(VedadoDataSource *source);
    void addCustomDataSource(VedadoDataSource *source);
    VedadoDataSource *dataSource(const QString &id) const;
    void addItemRenderingClass(VedadoGraphRenderer *renderer);
    void addGraphItemRenderer(VedadoGraphRenderer *renderer);
    void addStringList(const QStringList &list, const QString &id);
    void addStringList(const QString &id, const QStringList &list);
    void addItemModel(QAbstractItemModel *model, const QString &id);
    void addItemModel(const QString &id, QAbstractItemModel *model);
    void addItemView(const QString &id, QAbstractItemView *view);
    void addUserFunction(const QString &id, VedadoUserFunction *function);
    void setCustomDataSourceFactory(VedadoDataSourceFactory *factory);

    void setConnectionID(const QString &id);
    QString connectionID() const;
    void setZintPath(const QString &path);
    QString zintPath() const;
    void setCurrentLanguage(const QString &language);
    void setPrintResolution(int dpi);
    int printResolution() const;
    /// The country of the locale that a run sets for the report's language.
    void setCountry(QLocale::Country country) { m_country = country; }
    void setCustomData(const QString &data) { m_customData = data; }
    QString customData() const { return m_customData; }
    /// Sets the root folder of file-name placeholders for the whole application.
    void setRootDir(const QString &dir);

    /// With \a deleteOld the current output is deleted first if it is marked auto-delete.
    void setOutput(VedadoOutput *output, bool deleteOld = true);
    VedadoOutput *output() const;
    /// A new output of a VedadoOutput::OutputType, or null for a code without an output class.
    VedadoOutput *createOutput(int type, QObject *parent = nullptr);
    /// True also for a file that does not exist yet.
    static bool fileIsWritable(const QString &fileName);

    /// How often one run produces the whole report into its output.
    void setForceCopies(int copies) { m_forceCopies = copies; }
    /// The pages to produce, such as "1,3-5"; empty for all.
    void setPageRanges(const QString &ranges) { m_pageRanges = ranges; }
    QString pageRanges() const { return m_pageRanges; }
    void setRotationAngle(int degrees) { m_rotationAngle = degrees; }
    int rotationAngle() const { return m_rotationAngle; }
    void setAlternateRowBackgroundColor(const QColor &color) { m_alternateRowBackgroundColor = color; }
    QColor alternateRowBackgroundColor() const { return m_alternateRowBackgroundColor; }
    void setPrintQuality(VedadoPrinter::PrinterMode quality) { m_printQuality = quality; }
    VedadoPrinter::PrinterMode printQuality() const { return m_printQuality; }
    void setShowWaitCursor(bool on) { m_showWaitCursor = on; }
    bool showWaitCursor() const { return m_showWaitCursor; }
    /// Lets the event loop run at every page and data source, so that cancel() can arrive from a button.
    void setProcessEvents(bool on) { m_processEvents = on; }
    bool isProcessEvents() const { return m_processEvents; }
    /// The evaluator stays the caller's. Without one, each run makes its own.
    void setEvaluator(VedadoEvaluator *evaluator) { m_evaluator = evaluator; }
    VedadoEvaluator *evaluator() const { return m_evaluator; }
    /// The document of text items with the internal source in a text-document report. It stays the caller's.
    void setTextDocument(QTextDocument *document);
    QTextDocument *textDocument() const;
    /// The text of pageProgress(QString), with %1 for the page number.
    void setPageProgressText(const QString &text) { m_pageProgressText = text; }
    QString pageProgressText() const { return m_pageProgressText; }

    bool hasError() const;
    QString lastErrorMsg() const;
    /// Known after a double-pass run and after a text document; 0 otherwise.
    int pageCount() const { return m_pageCount; }
    bool reportDone() const { return m_reportDone; }
    /// Milliseconds.
    int runTimeElapsed() const { return m_timeElapsed; }

    /// An entry that ends in ".xml" or ".rdx" is a file name, any other the text of a definition.
    void setReportBatch(const QStringList &entries);
    void addReportToBatch(const QString &entry);
    void addReportToBatch(const QString &entry, const QHash<QString, QVariant> &parameters);
    /// The report stays the caller's. A batch that holds report objects ignores its file entries.
    void addReportToBatch(Vedado *report);
    QList<Vedado *> batchReports() const;
    QStringList batchReportFiles() const { return m_batchReportFiles; }
    void clearBatch();
    bool isBatchMode() const;

    /// Loads the definition and produces it into the current output: one step of runReport().
    bool runReport(bool batchMode, bool firstInBatch, bool lastInBatch);

    /// Asks the user for a value of the default's type. An accepted answer is stored as the parameter.
    QVariant getParameter(const QString &name, const QVariant &defaultValue, QWidget *parent, const QString &title,
                          const QString &label, bool *ok = nullptr);

    /// A window for this report, application-modal and deleted when closed.
    VedadoPreviewWindow *createPreviewWindow(QWidget *parent = nullptr);
    /// Shows a preview output, which the window takes over, until the user closes the window.
    /// The window that is returned lives until control returns to the event loop.
    VedadoPreviewWindow *execPreview(VedadoOutput *output, QWidget *parent = nullptr, bool maximized = false);

public slots:
    /// Runs the report, or the batch, into the current output. False when the run did not start or was refused.
    bool runReport();
    /// Asks for every parameter whose value is "{GET}". False when the user cancels.
    bool getParameters();
    /// Stops the running report; does nothing between runs.
    void cancel();

    void runReportToPrinter(int copies = 1, bool showDialog = true, QWidget *parent = nullptr,
                            const QString &printerName = QString());
    void runReportToPrinterNoDialog(int copies = 1, const QString &printerName = QString());
    /// The preview output stays the current one, and the caller's to show and delete.
    void runReportToPreview();
    void runReportToShowPreview(QWidget *parent = nullptr, bool maximized = false);
    /// Whether the user printed from the preview window.
    bool runReportToShowPreviewDonePrint();
    void runReportToQtPreview();
    void runReportToPdf(const QString &fileName, bool overwrite = true, Vedado::PdfVersion pdfVersion = PdfVersion_1_4,
                        const QString &creator = QString());
    void runReportToPdfWriter(const QString &fileName, int dpi = 600, bool overwrite = true,
                              Vedado::PdfVersion pdfVersion = PdfVersion_1_4, const QString &creator = QString());
    void runReportToPdfWriter(QIODevice *device, int dpi = 600, bool overwrite = true,
                              Vedado::PdfVersion pdfVersion = PdfVersion_1_4, const QString &creator = QString());
    /// Attaches the PDF to \a sender, which the caller has set up, and sends it.
    void runReportToPdfSendMail(const QString &fileName, LMailSender *sender);
    /// PostScript output is not offered: this does nothing.
    void runReportToPostScript(const QString &fileName);
    void runReportToSVG(const QString &fileName);
    void runReportToImage(const QString &fileName);
    void runReportToHtml(const QString &fileName, int strategy = 0, const QString &cssFile = QString());
    void runReportToHTML(const QString &fileName, int strategy = 0, const QString &cssFile = QString());
    void runReportToExcelHtml(const QString &fileName);
    void runReportToText(const QString &fileName, const QString &templateFile);

    /// The parent of the parameter dialogs.
    void setParentWidget(QWidget *widget);
    QWidget *parentWidget() const;
    void setLastPagePositionMM(const QPointF &position) { m_lastPagePositionMM = position; }
    /// Where the paint position stood when the last page ended.
    QPointF lastPagePositionMM() const { return m_lastPagePositionMM; }

signals:
    void reportStarts();
    void reportEnds();
    /// \a dsID is a text for the user that names the source.
    void dataSourceOpen(const QString &dsID);
    /// \a dsID is a text for the user that names the source.
    void dataSourceOpened(const QString &dsID, int totalRows);
    void dataRowProgress(const QString &dsID, int row);
    void dataRowProgress(int row);
    void dataRowCount(int numRows);
    void sectionProgress(const QString &sectionID);
    void pageProgress(int page);
    void pageProgress(const QString &text);
    void showQtPreviewDialog();
    void dataSourceUpdateRequestFKey(const QString &dataSourceID, const QString &foreignKeyValue);
    void dataSourceUpdateRequest(const QString &dataSourceID, const QString &data);
    /// After each load for a run, whether or not it succeeded.
    void reportDefChange(VedadoDef *def);
    void batchReportRunning(int reportNumber);

protected:
    /// Lets a subclass adjust the loaded definition before it is run.
    virtual void customizeReportDef(VedadoDef *def);

    /// Creates the report source unless there is one.
    void createReportSource();
    bool runReportBatch();
    bool runReportBatchV1();

private:
    void setError(const QString &message);
    /// Makes \a output the current one, runs the report into it and drops it again.
    bool runInto(VedadoOutput *output);
    /// Whether a run may write the file. If not, the reason is the report's error.
    bool checkTargetFile(const QString &fileName, bool overwrite);
    /// Runs the report and shows its pages. Returns the closed window, or null after an error.
    VedadoPreviewWindow *runAndShowPreview(QWidget *parent, bool maximized);

    void createDirector();
    void deleteDirector();
    /// Runs one report for each index, after \a prepareEntry has set it up, until one fails or leaves an error.
    bool runBatchEntries(int count, const std::function<bool(int)> &prepareEntry);
    bool loadDefinition();
    bool produce(bool batchMode, bool firstInBatch, bool lastInBatch);
    bool produceCopies();

    std::unique_ptr<VedadoDef> m_def;
    std::unique_ptr<VedadoSource> m_source;
    VedadoDirector *m_director = nullptr;
    QPointer<VedadoOutput> m_output;
    VedadoSourceFactory *m_sourceFactory = nullptr;
    VedadoEvaluator *m_evaluator = nullptr;
    QPointer<QTextDocument> m_textDocument;
    QPointer<QWidget> m_parentWidget;

    int m_forceCopies = 1;
    int m_rotationAngle = 0;
    bool m_showWaitCursor = false;
    bool m_processEvents = false;
    VedadoPrinter::PrinterMode m_printQuality;
    QColor m_alternateRowBackgroundColor{220, 220, 220};
    QLocale::Country m_country = QLocale::AnyCountry;
    QString m_pageProgressText;
    QString m_customData;
    QString m_pageRanges;

    QStringList m_batchReportFiles;
    QList<QHash<QString, QVariant>> m_batchParameters;
    QList<QPointer<Vedado>> m_batchReports;

    int m_timeElapsed = 0;
    int m_pageCount = 0;
    bool m_reportDone = false;
    /// The last run ended because the output's setup() returned false.
    bool m_outputSetupFailed = false;
    QPointF m_lastPagePositionMM;
};

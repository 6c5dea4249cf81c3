#pragma once

#include "vedadodatasource.h"
#include "vedadovariable.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QSizeF>
#include <QVector>

#include <array>
#include <memory>
#include <optional>

class QTextDocument;
class QTextStream;
class Vedado;
class VedadoDataSourceRelation;
class VedadoDef;
class VedadoEvaluator;
class VedadoGroup;
class VedadoOutput;
class VedadoPageOption;
class VedadoRectItem;
class VedadoSection;

/// Carries out one run of a report: opens the data sources, walks the details record by record, opens and closes
/// groups, and begins and ends pages. It is also the run-time state that the evaluator, the items and the outputs read.
class VedadoDirector : public QObject
{
    Q_OBJECT
public:
    enum ProcessState { Started = 0, Stopped = 1, PageBegun = 2, DetailPrinted = 3, InPageFooter = 4 };
    /// On a page outside the output's range items are measured but not painted.
    enum PageStatus { PageInRange = 0, PageOutOfRange = 1 };
    enum PassState { SinglePass = 0, FirstPass = 1, SecondPass = 2 };

    enum Flags {
        Finished = 0, ///< End of the data or of the page range, a cancel or a fatal error.
        ReportHeaderPending = 1,
        ReportFooterPending = 2,
        NoSpace = 3,          ///< The last space check failed.
        FirstRecord = 4,      ///< The variables already include the first record.
        VariablesUpdated = 5, ///< The variables include a record that then failed to print.
        DataExhausted = 6     ///< The current detail's source has no next record.
    };

    enum VariableResetMode { AllVariables = 0, CurrentDataSourceVariables = 1 };

    /// A page of the first pass.
    struct PageInfo
    {
        bool blank = false;
        int sectionsBefore = 0; ///< The section counter at the break that led to the page.
    };

    /// A rendered section, recorded for the second pass and for the table of contents.
    struct SectionInfo
    {
        int index = 0;
        double height = 0;
        bool lastOnPage = false;
        int groupLevel = 0; ///< The group's nested level + 1; 0 without a group.
        int pageNumber = 0;
        int globalPageNumber = 0;
        QString description;
        int sectionType = 0;
        int reportNumber = 0;
        VedadoSection *section = nullptr;
    };

    /// The report object supplies the output and, if it has one, the evaluator. It becomes the parent.
    explicit VedadoDirector(Vedado *report);
    ~VedadoDirector() override;

    Vedado *report() const { return m_report; }
    void setReportDef(VedadoDef *def);
    VedadoDef *reportDef() const { return m_def; }
    VedadoEvaluator *evaluator() const { return m_evaluator; }
    /// The report's output; in a counting pass the null output that stands for it.
    VedadoOutput *output() const;

    void setForceCopies(int copies) { m_numForceCopies = copies; }
    int numForceCopies() const { return m_numForceCopies; }
    void setCurrentForceCopy(int copy) { m_currentForceCopy = copy; }
    int currentForceCopy() const { return m_currentForceCopy; }
    void setReportNumber(int number) { m_reportNumber = number; }
    int reportNumber() const { return m_reportNumber; }
    void setReportCount(int count) { m_reportCount = count; }
    int reportCount() const { return m_reportCount; }
    void setProcessEvents(bool on) { m_processEvents = on; }
    bool isProcessEvents() const { return m_processEvents; }

    /// Produces the whole report once. A banded report that was cut short still gives true, and leaves an error.
    bool reportProcess();
    bool reportSubProcess(bool beginPage, bool endPage);
    bool normalReportProcess(bool beginPage, bool endPage);
    bool documentReportProcess();
    /// Adds a section's HTML to a text document. The first text item with a geometry of its own sets \a xOffset and
    /// the width of \a size.
    void documentReportProcess_Items(VedadoSection *section, QTextStream &html, double &xOffset, QSizeF &size,
                                     bool &sizeTaken, QTextDocument *document, VedadoDataSource *source = nullptr);
    bool labelProcess();
    /// Keeps what the table-of-contents file holds before this run first writes it, so that a run that fails can put
    /// it back. False, with the error set, when the file holds more than a report reads.
    bool backUpTableOfContents();
    bool writeTableOfContents();

    void finish() { setFlag(Finished, true); }
    bool isFinished() const { return flag(Finished); }
    /// Finished early: by a cancel, a fatal error or the end of the page range. The end of the data is no stop, for
    /// the report footer is still to come.
    bool isStopped() const { return m_stopped; }
    void fatalError(const QString &message);
    bool flag(Flags flag) const { return m_flags[flag]; }
    void setFlag(Flags flag, bool on) { m_flags[flag] = on; }
    ProcessState currentProcessState() const { return m_processState; }
    PassState currentPassState() const { return m_passState; }

    VedadoSection *currentDetail() const { return m_currentDetail; }
    /// The section being rendered, or between sections the last one.
    VedadoSection *currentSection() const { return m_currentSection; }
    VedadoDataSource *currentDataSource() const { return m_currentDataSource; }
    /// The number of records of the current detail before this one.
    int currentRow() const { return m_currentRow; }

    /// Moves a source, by default the current one, together with the sources related to it.
    bool nextRecord(VedadoDataSource *source = nullptr);
    bool previousRecord(VedadoDataSource *source = nullptr);
    bool firstRecord(VedadoDataSource *source = nullptr);
    bool lastRecord(VedadoDataSource *source = nullptr);
    /// Progress counts the rows of both passes of a double-pass run.
    int progressRowCount(VedadoDataSource *source) const;
    int progressCurrentRow(VedadoDataSource *source) const;

    bool openDataSources();
    bool openDataSources(VedadoDataSource::OpenRoles role);
    bool openDataSource(VedadoDataSource *source);
    void closeDataSources(bool all, VedadoDataSource::OpenRoles role = VedadoDataSource::Begin);
    bool updateDataSource(VedadoDataSource *source);
    bool updateGroupDataSources(const QString &groupId);

    void updateVariables();
    void resetVariables(VariableResetMode mode);
    void resetVariablesByScope(VedadoVariable::ResetScope scope);
    /// Lets every hidden repeated value print again.
    void resetFields();
    void updateCurrentDetailItems();
    /// Drops the cached picture of the section's first image.
    void resetImages(VedadoSection *section);
    void resetImagesAll();

    /// Renders a section at the paint position; when it does not fit, on the next page.
    bool renderSection(VedadoSection *section, VedadoGroup *group = nullptr);
    void setGroupHeaderPrintLocks(bool locked);

    void pageBegin();
    void pageEnd();
    /// Does nothing on an endless output, on a blank page and during another break. With \a trim the page footer and
    /// the next header see the previous record, if the page options ask for data trimming.
    void pageBreak(bool trim = false, bool reprintHeaders = false);
    /// The next page break that is asked for is ignored.
    void setPageBreakStop() { m_pageBreakStop = true; }
    void setPageIsBlank(bool blank);
    bool pageBreakRunning() const { return m_pageBreakRunning; }
    /// Whether a page inside the range has been begun on the output.
    bool outputPageBegun() const { return m_outputPageBegun; }
    /// Whether the page footer prints on this page, as decided when the page began.
    bool printPageFooter() const { return m_printPageFooter; }
    PageStatus currentPageStatus() const { return m_pageStatus; }
    int pageNum() const { return m_pageNum; }
    void resetPageNum() { m_pageNum = 0; }
    int globalPageNum() const { return m_globalPageNum; }
    void resetGlobalPageNum() { m_globalPageNum = 0; }
    /// Known in the second pass and for text documents; 0 otherwise.
    int pageCount() const { return m_pageCount; }

    /// Where the next section starts, in millimetres from the page's corner.
    QPointF paintPosMM() const { return m_paintPos; }
    void setPaintPosX(double x) { m_paintPos.setX(x); }
    void setPaintPosY(double y) { m_paintPos.setY(y); }
    void translatePaintPosY(double dy) { m_paintPos.ry() += dy; }
    /// The lowest y that sections may reach; -1 on an endless output.
    double bottomYPosMM() const;
    /// The space below \a y, or below the paint position when \a y is negative.
    double spaceToBottomMM(double y = -1) const;
    double sectionWidthMM() const;

    VedadoSection *lastPrintedSection() const { return m_lastPrintedSection; }
    void setLastPrintedSection(VedadoSection *section) { m_lastPrintedSection = section; }
    int sectionCounter() const { return m_sectionCounter; }
    /// The sections of this pass that are needed later: those of the table of contents, and the last one.
    /// Keeping all would take memory for every row.
    const QList<SectionInfo> &sectionInfoList() const { return m_sectionInfoList; }
    const QVector<PageInfo> &pageInfoList() const { return m_pageInfoList; }
    /// The pages of the first pass that were not blank.
    int countPages() const;
    bool getPageInfo(int index, PageInfo &info) const;

    // Reserved: these have no effect, and a page break is always allowed.
    void updateDynamicItems() {}
    void updateSectionDynamicItems(VedadoSection *) {}
    void reprintGroupProtection(bool, VedadoSection *) {}
    void benchmark(const QString &) {}
    bool pageBreakIsAllowed(VedadoGroup *) const { return true; }

public slots:
    void cancel();

signals:
    void dataSourceOpen(const QString &dsID);
    void dataSourceOpened(const QString &dsID, int size);
    void dataRowProgress(const QString &dsID, int row);
    void dataRowProgress(int row);
    void dataRowCount(int numRows);
    void sectionProgress(const QString &sectionID);
    void pageProgress(int page);

protected:
    virtual void beforePageBreak();
    /// Lets the hidden repeated values of the current detail print again on the new page.
    virtual void afterPageBreak();

private:
    friend class VedadoSectionDirector;

    /// Who has taken the current record back out of the variables, and alone may put it in again.
    enum CorrectionTag { NoCorrection = -1, ReportHeaderTag = 100, GroupHeaderTag = 200, PageBreakTag = 300 };

    /// A "notAlone" group header of the first pass below which nothing has been painted so far.
    struct LoneHeader
    {
        SectionInfo info;
        double extent = 0; ///< How far it moved the paint position.
    };

    const VedadoPageOption &option() const;
    bool hasError() const;
    void setError(const QString &message);
    void stop();
    void processEvents() const;

    // The process
    bool runCountingPass();
    bool runPass();
    void resetPass();
    void beginOutput();
    void endOutput();
    void finishPass();
    void rewindDetails();
    void prepareFirstRecord();
    bool runSubReports();
    bool checkRecordCount(int records);
    void renderReportHeader(bool keepBlank);
    void renderReportFooter();
    void placeLabels(int &placed);
    void paintDocument(QTextDocument &document, const QRectF &contentMM);

    // Records and groups
    void setCurrentDetailIndex(int index);
    bool renderDetailsAndGroups();
    bool renderRecord(VedadoSection *detail);
    bool advanceRecord(VedadoSection *detail);
    bool activateNextDetail();
    void emitRowProgress(VedadoDataSource *source);
    void initGroupStacks();
    void updateGroups(VedadoSection *detail);
    bool groupOut(bool atEnd);
    bool groupIn();
    bool renderGroupHeader(VedadoGroup *group);
    bool groupBreaksPage(const VedadoGroup *group, bool alreadyBroken);
    void resetGroup(VedadoGroup *group);
    bool renderRepeatedGroupHeaders(const VedadoSection *except);
    void variableCorrections(bool undo, CorrectionTag tag);
    bool holds(const QString &condition);

    // Sections and pages
    bool renderAtPaintPos(VedadoSection *section, VedadoGroup *group, bool lastAttempt);
    bool renderOnNextPage(VedadoSection *section, VedadoGroup *group);
    void reportSectionFailure(const VedadoSection *section);
    void anchorBottomPaintPosY(const VedadoSection *section);
    void renderPageFooter(VedadoSection *footer);
    bool skipBlankPage();
    void turnPage(bool trim);
    void insertEvenOddPage(bool atEnd);
    bool isContentsEntry(const SectionInfo &info) const;
    QString contentsFilePath() const;
    void restoreContentsFiles();
    void recordSection(const SectionInfo &info);
    std::optional<LoneHeader> takeBackLoneHeader();
    void placeLoneHeader(LoneHeader header);
    bool stoodAloneInFirstPass(const VedadoSection *header) const;
    void breakBeforeLoneHeader();

    void updateParameterItems();
    void refreshSourcesForSubReport();

    Vedado *m_report;
    VedadoDef *m_def = nullptr;
    VedadoEvaluator *m_evaluator = nullptr;
    std::unique_ptr<VedadoEvaluator> m_ownEvaluator;
    std::unique_ptr<VedadoDataSourceRelation> m_sourceTree;
    QPointer<VedadoDataSource> m_subReportDataSource;

    ProcessState m_processState = Started;
    PageStatus m_pageStatus = PageInRange;
    PassState m_passState = SinglePass;
    std::array<bool, DataExhausted + 1> m_flags{};
    bool m_stopped = false;
    bool m_processEvents = false;
    int m_reportNumber = 0;
    int m_reportCount = 0;
    int m_numForceCopies = 0;
    int m_currentForceCopy = 0;

    QPointF m_paintPos;
    double m_contentTop = 0; ///< Below the page header and the repeated group headers.
    int m_pageNum = 0;
    int m_globalPageNum = 0;
    int m_pageCount = 0;
    int m_pagesBegun = 0; ///< In this pass, with the skipped ones: the next page's index in the page info list.
    int m_sectionsBeforeBreak = 0;
    bool m_pageIsOpen = false;
    bool m_pageIsBlank = true;
    bool m_pageHoldsOnlyHeaders = false; ///< It counts as blank until the record that the headers belong to is done.
    /// Nothing has been painted under the page header, so the next page would have no more room.
    bool m_pageHoldsOnlyItsHeader = false;
    bool m_restartPageNumbers = false;
    bool m_blankPageSkipped = false;
    bool m_pageBreakStop = false;
    bool m_pageBreakRunning = false;
    bool m_outputPageBegun = false;
    bool m_jobPageBegun = false; ///< In any pass of this run.
    bool m_printPageFooter = true;

    int m_currentDetailIndex = -1;
    VedadoSection *m_currentDetail = nullptr;
    QPointer<VedadoDataSource> m_currentDataSource;
    QPointer<VedadoDataSource> m_secondaryDataSource;
    int m_currentRow = 0;
    CorrectionTag m_variableCorrectionTag = NoCorrection;
    QVector<VedadoGroup *> m_groupStackIn;  ///< Waiting to open; the last is the outermost.
    QVector<VedadoGroup *> m_groupStackOut; ///< Open; the last is the innermost.

    VedadoSection *m_currentSection = nullptr;
    VedadoSection *m_lastPrintedSection = nullptr;
    int m_sectionCounter = 0;
    QList<SectionInfo> m_sectionInfoList;
    QVector<PageInfo> m_pageInfoList;
    std::optional<LoneHeader> m_loneHeader;
    QHash<int, const VedadoSection *> m_headersToMove; ///< Found by the first pass, by the section counter before them.
    /// The details that insertEvenOddPage() puts on pages of their own, found once a pass.
    std::optional<QList<VedadoSection *>> m_pageInsertions;

    /// A table-of-contents file of this run: what it held before the run, none where there was no file, and whether
    /// the run has written it yet.
    struct ContentsFile
    {
        std::optional<QByteArray> before;
        bool written = false;
    };
    QHash<QString, ContentsFile> m_contentsFiles;
    std::optional<qint64> m_firstPassContentsAt; ///< Where the lines begin that the second pass replaces.

    std::unique_ptr<VedadoRectItem> m_rowBackground; ///< Made at the first alternate row, and used for every other.
};

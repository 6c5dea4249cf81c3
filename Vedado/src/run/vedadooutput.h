#pragma once

#include "vedadopageoption.h"
#include "vedadoscale.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QVector>

class QImage;
class QPaintDevice;
class QPainter;
class QPixmap;
class QRectF;
class QWidget;
class VedadoEvaluator;
class VedadoItem;
class VedadoSection;

/// The destination of a report run.
///
/// setup() and cleanup() enclose a report, begin() and end() each pass over it. Within a pass newPage() comes before
/// every produced page but the first, and sectionStarts() and sectionEnds() enclose each section. Items draw with
/// painter() and then hand themselves to renderItem().
class VedadoOutput : public QObject
{
    Q_OBJECT
public:
    enum OutputType {
        Preview = 0,
        QtPreview = 1,
        Printer = 2,
        Pdf = 3,
        Svg = 5,
        Image = 6,
        Text = 7,
        Html = 9,
        ExcelHtml = 11,
        Null = 14,
        PdfWriter = 16
    };

    enum GeneratingMode {
        Normal = 0,   ///< Sections are laid out with zones and space checks.
        ItemsOnly = 1 ///< Items are rendered without either.
    };

    /// The last page of the default page range.
    static constexpr int DefaultLastPage = 99999;

    explicit VedadoOutput(QObject *parent = nullptr);
    ~VedadoOutput() override;

    /// False aborts the run; cleanup() is called all the same.
    virtual bool setup() = 0;
    virtual void cleanup() = 0;
    virtual void begin() = 0;
    virtual void end() = 0;
    virtual void newPage() = 0;
    /// Comes before end() when no page of the pass lay in the range: a sheet that begin() has opened is not wanted.
    virtual void discardSheet();
    /// Comes when the first page of a pass that lies in the page range begins, before anything is painted on it.
    /// An output whose pages leave it as one job can wait for it to start the job: a range without pages sends nothing.
    virtual void firstPageBegins();

    /// Called by every item after it painted itself, with its rectangle in output pixels.
    virtual bool renderItem(VedadoItem *item, const QRectF &rect);
    /// Renders a whole section; called in place of the items for a document-template based output.
    virtual bool renderSection(VedadoSection *section, VedadoEvaluator *evaluator);
    virtual bool sectionStarts(VedadoSection *section, VedadoEvaluator *evaluator);
    virtual bool sectionEnds(VedadoSection *section, VedadoEvaluator *evaluator);
    /// Lets an endless output fit its page to the height, in millimetres, that the counting pass found.
    virtual void adjustEndlessHeight(double heightMM);

    virtual void setOutput(OutputType type);
    OutputType outputType() const { return m_outputType; }
    /// Whether items draw with painter() on an output of this type.
    bool isPainting() const { return m_outputType <= Image || m_outputType == PdfWriter; }
    /// Whether the pages go to a printer or into files, rather than to a preview or a text.
    bool writesPages() const { return isPainting() && m_outputType != Preview && m_outputType != QtPreview; }
    /// The error of a run into such an output over a page range that holds none of the report's pages.
    static QString noPageInRangeError();

    void setGeneratingMode(GeneratingMode mode) { m_generatingMode = mode; }
    GeneratingMode generatingMode() const { return m_generatingMode; }
    void setDocumentTemplateBased(bool on) { m_documentTemplateBased = on; }
    bool isDocumentTemplateBased() const { return m_documentTemplateBased; }
    /// Makes every report endless, whatever its options say.
    void setEndless(bool on) { m_endless = on; }
    bool isEndless() const { return m_endless || m_option.isEndless(); }

    /// Takes a copy of the options, and from them, except for previews, the print resolution.
    void setPageOption(const VedadoPageOption &option);
    VedadoPageOption *option() { return &m_option; }
    const VedadoPageOption *option() const { return &m_option; }

    virtual int resolution() const;
    virtual void setResolution(int dpi);
    virtual QPaintDevice *device() const;
    /// The dots per inch, across and down, at which rich text is laid out: the device's, or else the scale's.
    QSize textResolution() const;
    /// A device that is good for nothing but measuring text at this resolution.
    static QImage measuringDevice(const QSize &dpi);
    VedadoScale *scale() { return &m_scale; }
    const VedadoScale *scale() const { return &m_scale; }

    /// Scales the font for the screen when this is the preview output.
    virtual void adjustFont(QFont &font) const;
    static void adjustFont(QFont &font, const VedadoScale &scale);

    /// The output owns the painter from then on.
    virtual void setPainter(QPainter *painter);
    QPainter *painter() const { return m_painter; }
    /// Gives painter() the font unless it holds it already. Items set their font through this for every value.
    void setPainterFont(const QFont &font);
    /// Gives painter() a plain pen of the colour unless it holds one already.
    void setPainterPen(const QColor &color);
    bool beginPainter(QPaintDevice *device);
    bool endPainter();
    virtual void deletePainter();
    /// Draws the whole pixmap with painter(). Items do it here so that an output can make use of repeated pictures.
    virtual void drawPixmap(const QRectF &target, const QPixmap &pixmap);
    virtual void customizePainter(QPainter *painter);
    /// Replaces the painter's transform by one that turns the page by the rotation angle.
    virtual void rotatePainter(QPainter *painter);
    virtual bool hasValidRotationAngle();
    void setRotationAngle(int degrees) { m_rotationAngle = degrees; }
    int rotationAngle() const { return m_rotationAngle; }

    void setPageFrom(int page) { m_pageRangeFrom = page; }
    void setPageTo(int page) { m_pageRangeTo = page; }
    void setPageFromTo(int from, int to);
    void setPageRange(int from, int to) { setPageFromTo(from, to); }
    int pageRangeFrom() const { return m_pageRangeFrom; }
    int pageRangeTo() const { return m_pageRangeTo; }

    /// Adds the pages of a text such as "1,3-5" to the page list. An empty text clears the list.
    void setPageRanges(const QString &ranges);
    void setPageRangeList(const QList<int> &pages);
    void addToPageRangeList(int page);
    /// The listed pages. A span is spelt out no further than the last page that can be produced.
    QList<int> pageRangeList() const;
    /// Whether the page lies between the first and the last page and, if there is a page list, is on it.
    bool isPageInRange(int page) const;

    virtual void setCopies(int copies);
    int copies() const { return m_copies; }
    virtual void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }
    void setParentWidget(QWidget *widget);
    QWidget *parentWidget() const;
    void setShowPrintDialog(bool on) { m_showPrintDialog = on; }
    bool showPrintDialog() const { return m_showPrintDialog; }
    /// Whether the report object deletes the output when it lets go of it.
    void setAutoDelete(bool on) { m_autoDelete = on; }
    bool isAutoDelete() const { return m_autoDelete; }

    void setBatchMode(bool on) { m_batchMode = on; }
    bool batchMode() const { return m_batchMode; }
    void setFlagFirst(bool on) { m_flagFirst = on; }
    bool flagFirst() const { return m_flagFirst; }
    void setFlagLast(bool on) { m_flagLast = on; }
    bool flagLast() const { return m_flagLast; }
    /// Off while further forced copies of the current report are still to come.
    void setFlagLastCopy(bool on) { m_flagLastCopy = on; }
    bool flagLastCopy() const { return m_flagLastCopy; }
    void setFlagPrintStarted(bool on) { m_flagPrintStarted = on; }
    bool flagPrintStarted() const { return m_flagPrintStarted; }
    /// Set when the report being run has failed. A file output then leaves the file as it was: the old one, or none.
    /// In a batch the reports before the failed one stay in the document.
    void setRunFailed(bool failed) { m_runFailed = failed; }
    bool runFailed() const { return m_runFailed; }
    /// Whether the document that is being written is to be dropped: its run failed, and no report of it is done, or
    /// none has painted a page of it.
    bool dropsDocument() const
    {
        return m_runFailed && (!m_batchMode || m_flagFirst || (writesPages() && !m_flagPrintStarted));
    }
    void setReportNum(int number) { m_reportNum = number; }
    int reportNum() const { return m_reportNum; }
    void setFinalPosMM(const QPointF &position) { m_finalPosMM = position; }
    QPointF finalPosMM() const { return m_finalPosMM; }

    void setError(const QString &message) { m_lastError = message; }
    QString lastError() const { return m_lastError; }
    bool hasError() const { return !m_lastError.isEmpty(); }

private:
    struct PageSpan
    {
        int first;
        int last;
    };

    OutputType m_outputType = Preview;
    GeneratingMode m_generatingMode = Normal;
    QPainter *m_painter = nullptr;
    QFont m_givenFont;      ///< The last font given to setPainterFont().
    QFont m_painterFont;    ///< What the painter made of it.
    QColor m_givenPenColor; ///< The last colour given to setPainterPen().
    QPen m_painterPen;      ///< The pen that the painter made of it.
    QPointer<QObject> m_parentWidget;
    int m_copies = 1;
    int m_pageRangeFrom = 1;
    int m_pageRangeTo = DefaultLastPage;
    int m_reportNum = 0;
    int m_rotationAngle = 0;
    bool m_showPrintDialog = false;
    bool m_autoDelete = true;
    bool m_documentTemplateBased = false;
    bool m_endless = false;
    bool m_batchMode = false;
    bool m_flagFirst = false;
    bool m_flagLast = false;
    bool m_flagLastCopy = true;
    bool m_flagPrintStarted = false;
    bool m_runFailed = false;
    QString m_fileName;
    QPointF m_finalPosMM;
    VedadoPageOption m_option;
    VedadoScale m_scale;
    QVector<PageSpan> m_pageSpans;
    QString m_lastError;
};

#pragma once

#include "vedadoitemdata.h"

#include <QGraphicsItem>
#include <QLineF>

#include <memory>

class VedadoEvaluator;
class VedadoOutput;
class VedadoXMLReader;
class VedadoXMLWriter;

/// The base of all report items. The run updates, measures and paints an item into an output, in millimetres;
/// the designer moves and resizes the same object on a section's scene, in screen pixels.
///
/// Everything an item stores is in its data record, which the constructor of each kind hands to setItemData().
class VedadoItem : public QGraphicsItem
{
public:
    /// What type() returns. No class has NoItem or Chart.
    enum ObjectType : int {
        NoItem = 0x20000,
        Label = 0x20001,
        Field = 0x20002,
        Text = 0x20003,
        Line = 0x20004,
        Rectangle = 0x20005,
        Ellipse = 0x20006,
        Image = 0x20007,
        Barcode = 0x20008,
        Graph = 0x20009,
        CrossTab = 0x2000A,
        Table = 0x2000B,
        Chart = 0x2000C,
        GraphicsView = 0x2000D
    };

    /// Where the content comes from, and so what text() names.
    enum SourceType : int {
        Static = 0,
        DataSource = 1,
        File = 2,
        FileFromDataSource = 3,
        Parameter = 4,
        Url = 5,
        UrlFromDataSource = 6,
        InternalDocument = 7,
        Variable = 8,
        SystemVariable = 9,
        Expression = 10,
        Template = 11,
        FieldDisplayValue = 12 ///< Only in expression tokens; never stored.
    };

    /// How far down a shape with automatic height reaches.
    enum FitTarget : int { FitNone = 0, FitSection = 1, FitZone = 2, FitPageFooter = 3 };

    /// The selection handles. Only lines have LineStart and LineEnd.
    enum SelectionDirection : int {
        TopLeft = 0,
        TopMiddle = 1,
        TopRight = 2,
        RightMiddle = 3,
        BottomRight = 4,
        BottomMiddle = 5,
        BottomLeft = 6,
        LeftMiddle = 7,
        LineStart = 8,
        LineEnd = 9,
        NoHandle = 10
    };

    explicit VedadoItem(QGraphicsItem *parent = nullptr);
    ~VedadoItem() override;

    VedadoItemData *itemData() { return m_data.get(); }
    const VedadoItemData *itemData() const { return m_data.get(); }

    int type() const override { return objectType(); }
    ObjectType objectType() const { return m_data ? static_cast<ObjectType>(m_data->objectType) : NoItem; }
    /// The name of the item's element in documents.
    QString tag() const { return m_data->tag; }
    void setTag(const QString &tag) { m_data->tag = tag; }
    QString id() const { return m_data->id(); }
    void setID(const QString &id) { m_data->setID(id); }
    VedadoDef *reportDef() const;
    virtual void setReportDef(VedadoDef *def);
    /// The section that holds the item for the run.
    VedadoSection *engineSection() const;

    /// Here these handle the common attributes of the current element; each kind adds the rest of the element.
    virtual bool read(VedadoXMLReader *reader);
    virtual bool write(VedadoXMLWriter *writer);
    /// Whether the position and the size are among the common attributes.
    virtual bool hasSizeAndPosition() const;

    // Content

    virtual QString text() const;
    /// The language counts only for kinds that have a text for each; empty means the current one.
    virtual void setText(const QString &text, const QString &language = QString());
    SourceType sourceType() const { return static_cast<SourceType>(m_data->sourceType); }
    void setSourceType(SourceType type) { m_data->sourceType = type; }
    virtual QList<int> availableSourceTypes() const;
    /// Whether the text has embedded expressions.
    bool isTemplate() const { return m_data->isTemplate; }
    void setTemplate(bool on) { m_data->isTemplate = on; }
    /// Whether the content depends on data or parameters.
    virtual bool isDynamic() const;
    virtual bool isEmpty() const;

    QVariant value() const { return m_data->value(); }
    QVariant &valueRef() { return m_data->valueRef(); }
    void setValue(const QVariant &value) { m_data->setValue(value); }
    VedadoData::DataType dataType() const { return m_data->dataType(); }
    void setDataType(VedadoData::DataType type) { m_data->setDataType(type); }

    QHash<QString, QVariant> parameters() const { return m_data->parameters; }
    QHash<QString, QVariant> &parametersRef() { return m_data->parameters; }
    QVariant parameter(const QString &name) const { return m_data->parameters.value(name); }
    bool hasParameter() const { return !m_data->parameters.isEmpty(); }

    QString description() const { return m_data->description; }
    void setDescription(const QString &description) { m_data->description = description; }
    QString printWhen() const { return m_data->printWhen; }
    void setPrintWhen(const QString &expression) { m_data->printWhen = expression; }
    QString htmlOptions() const { return m_data->htmlOptions; }
    void setHtmlOptions(const QString &options) { m_data->htmlOptions = options; }
    /// Names the user function that is called at every update.
    QString functionId() const { return m_data->functionId; }
    void setFunctionId(const QString &id) { m_data->functionId = id; }
    /// The designer's custom tool that created the item; 0 for none.
    int customToolId() const { return m_data->customToolId; }
    void setCustomToolId(int id) { m_data->customToolId = id; }
    bool isClickable() const { return m_data->clickable; }
    void setClickable(bool on) { m_data->clickable = on; }

    // Layout, in millimetres

    /// The designed place inside the section.
    QPointF metricPosition() const { return m_data->position; }
    /// Bounded by VedadoScale::boundedLength(), as everything that sets the position and size is.
    void setMetricPosition(const QPointF &position);
    QSizeF metricSize() const { return m_data->size; }
    void setMetricSize(const QSizeF &size);
    /// 0 is no zone.
    int zoneId() const { return m_data->zoneId; }
    void setZoneId(int id) { m_data->zoneId = id; }
    bool isAutoHeight() const { return m_data->autoHeight; }
    void setAutoHeight(bool on) { m_data->autoHeight = on; }
    FitTarget fitTarget() const { return static_cast<FitTarget>(m_data->fitTarget); }
    void setFitTarget(FitTarget target) { m_data->fitTarget = target; }
    /// A pin stretches that edge to the page margin.
    virtual bool pinToLeft() const;
    virtual void setPinToLeft(bool on);
    virtual bool pinToRight() const;
    virtual void setPinToRight(bool on);
    bool pageBreakAfter() const { return m_data->pageBreakAfter; }
    void setPageBreakAfter(bool on) { m_data->pageBreakAfter = on; }
    virtual bool isAbleToBreak() const;
    virtual void setAbleToBreak(bool on);
    /// Whether the item may be placed in a section of that VedadoSection::Type.
    virtual bool isValidLocation(int sectionType) const;

    /// Expressions for the position and the size, evaluated at every update.
    QString dynamicX() const { return m_data->dynamicX; }
    void setDynamicX(const QString &expression) { m_data->dynamicX = expression; }
    QString dynamicY() const { return m_data->dynamicY; }
    void setDynamicY(const QString &expression) { m_data->dynamicY = expression; }
    QString dynamicWidth() const { return m_data->dynamicWidth; }
    void setDynamicWidth(const QString &expression) { m_data->dynamicWidth = expression; }
    QString dynamicHeight() const { return m_data->dynamicHeight; }
    void setDynamicHeight(const QString &expression) { m_data->dynamicHeight = expression; }
    bool hasDynamicPosition() const { return !m_data->dynamicX.isEmpty() || !m_data->dynamicY.isEmpty(); }
    bool hasDynamicSize() const { return !m_data->dynamicWidth.isEmpty() || !m_data->dynamicHeight.isEmpty(); }
    /// Whether their values are added to the designed ones instead of replacing them.
    bool isDynamicOffset() const { return m_data->dynamicOffset; }
    void setDynamicOffset(bool on) { m_data->dynamicOffset = on; }
    QPointF dynamicPosition() const { return m_data->dynamicPosition; }
    void setDynamicPosition(const QPointF &position) { m_data->dynamicPosition = position; }
    QSizeF dynamicSize() const { return m_data->dynamicSize; }
    void setDynamicSize(const QSizeF &size) { m_data->dynamicSize = size; }

    // The run: updateValue(), printWhenTrueAction(), adjustSize(), then paint() or dummyPaint()

    /// Evaluates the dynamic geometry and calls the user function. The output may be null.
    virtual void updateValue(VedadoOutput *output, VedadoEvaluator *evaluator);
    virtual void updateContent();
    /// Called each time the item's print-when test passes.
    virtual void printWhenTrueAction(VedadoEvaluator *evaluator);
    /// False for an empty expression and for one that fails.
    virtual bool evaluateProperty(VedadoEvaluator *evaluator, const QString &expression, QString &result);
    /// Measures the item for the output.
    virtual void adjustSize(VedadoOutput *output);
    virtual void adjustFont(QFont &font, VedadoOutput *output) const;
    /// The size that the run lays out: the designed or measured one, with the dynamic size applied.
    virtual QSizeF realMetricSize() const;
    /// In the output's pixels. The origin is the section's top left on the page, in millimetres.
    virtual QRectF itemRect(VedadoOutput *output, const QPointF &origin);
    using QGraphicsItem::paint;
    virtual void paint(VedadoOutput *output, const QPointF &origin) = 0;
    /// Takes the place of paint() on pages that are not output.
    virtual void dummyPaint(VedadoOutput *output, const QPointF &origin);
    /// For kinds that split across pages: the height of the next part when that many millimetres are left.
    virtual double breakTo(double height, VedadoOutput *output);
    virtual bool isBroken() const;

    /// The measured size, which counts with automatic height or a pin.
    QSizeF realSize() const { return m_data->realSize; }
    void setRealSize(const QSizeF &size) { m_data->realSize = size; }
    /// The measured size has been computed and is still valid.
    bool isSizeAdjusted() const { return m_data->sizeAdjusted; }
    void setSizeAdjusted(bool adjusted) { m_data->sizeAdjusted = adjusted; }
    virtual QSizeF sectionMetricSize() const;
    void setSectionMetricSize(const QSizeF &size) { m_data->sectionSize = size; }
    /// -1 x -1 outside zones.
    virtual QSizeF zoneMetricSize() const;
    void setZoneMetricSize(const QSizeF &size) { m_data->zoneSize = size; }
    /// Between enableOffsetPosition() and disableOffsetPosition() the position is relative to this point.
    QPointF zoneOffset() const { return m_data->zoneOffset; }
    void setZoneOffset(const QPointF &offset) { m_data->zoneOffset = offset; }
    virtual void enableOffsetPosition();
    virtual void disableOffsetPosition();
    bool printWhenResult() const { return m_data->printWhenResult; }
    void setPrintWhenResult(bool printed) { m_data->printWhenResult = printed; }
    /// The value is that of a parameter without tokens, and need not be fetched again.
    bool isValueConstant() const { return m_data->valueConstant; }
    void setValueConstant(bool constant) { m_data->valueConstant = constant; }
    VedadoDirector *director() const { return m_data->director; }
    void setDirector(VedadoDirector *director) { m_data->director = director; }
    /// Where a markup output has placed the item, in its pixels.
    QRectF paintRect() const { return m_data->paintRect; }
    void setPaintRect(const QRectF &rect) { m_data->paintRect = rect; }
    /// The last painted part of a broken item, in output pixels; the shapes beside it take its height.
    QRectF breakRect() const { return m_data->breakRect; }
    void setBreakRect(const QRectF &rect) { m_data->breakRect = rect; }

    // The designer, in screen pixels

    /// Gives a new item its default size and content.
    virtual void setDefaultForEditor() = 0;
    /// From millimetres to pixels.
    virtual void updateForEditor();
    virtual void updateSize();
    virtual void updatePosition();
    /// From pixels to millimetres.
    virtual void updateForSave();

    virtual QSizeF currentSize() const;
    /// The smallest size that resize() gives.
    virtual QSizeF sizeHint() const;
    /// Sets the designed size too, which resizeInMM() does not.
    virtual void resize(const QSizeF &pixels);
    virtual void resizeInMM(const QSizeF &mm);
    /// Fits the item to its content.
    virtual void adjustSize();
    virtual void setSnapPos(const QPointF &position);
    /// Moves the item one grid step right and down.
    virtual void offsetPastePos();

    /// The section whose scene the item is on, or null.
    VedadoSection *sectionScene() const;
    bool isInDesigner() const { return m_data->inDesigner; }
    void setInDesigner(bool on) { m_data->inDesigner = on; }
    /// A locked item is neither moved nor resized by the user.
    bool isLocked() const { return m_data && m_data->locked; }
    void setLocked(bool locked);

    /// The whole designed geometry, in pixels and in millimetres. A line has its end points in line and in
    /// metricPosition and metricPosition2.
    struct Placement
    {
        QPointF position;
        QSizeF size;
        QPointF metricPosition;
        QSizeF metricSize;
        QLineF line;
        QPointF metricPosition2;

        bool operator==(const Placement &other) const;
        bool operator!=(const Placement &other) const { return !(*this == other); }
    };
    virtual Placement placement() const;
    /// Puts the item exactly there, past the grid and the lock: what undo, redo and alignment need.
    virtual void setPlacement(const Placement &placement);
    /// Moves the item exactly there, past the grid and the lock.
    void setExactPos(const QPointF &position);

    /// Remembers the geometry that the next move or resize command starts from.
    virtual void saveSelectState();
    QPointF selectPos() const { return m_selectPos; }
    QSizeF selectSize() const { return m_selectSize; }
    /// The whole geometry at the last saveSelectState(), with the position at selectPos().
    Placement selectPlacement() const;
    SelectionDirection selectionHoverState() const { return m_hoverHandle; }
    virtual QRectF selectionRect(SelectionDirection direction, const QSizeF &size) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

protected:
    void setItemData(std::unique_ptr<VedadoItemData> data) { m_data = std::move(data); }

    virtual void preparePaintSelection(QPainter *painter);
    /// Draws the handles of a selected item; each kind ends its painting in the designer with it.
    virtual void paintSelection(QPainter *painter);
    virtual void updateCursor(SelectionDirection direction);
    /// Called with the snapped position when the item is about to move on a section's scene.
    virtual void itemPositionChange(QPointF &position);

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void dragHandle(VedadoSection *section, const QPointF &mouse);

    std::unique_ptr<VedadoItemData> m_data;
    QPointF m_positionBeforeOffset;
    SelectionDirection m_hoverHandle = NoHandle;
    QPointF m_selectPos;
    QSizeF m_selectSize{-1, -1};
    Placement m_selectPlacement;
    bool m_placingExactly = false;
};

#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class VedadoDataSource;
class VedadoGraphItem;
class VedadoOutput;

/// The host's drawing code behind a graph item. An item finds its renderer in the report definition by the
/// renderer's id; the definition does not own it.
class VedadoGraphRenderer
{
public:
    VedadoGraphRenderer();
    virtual ~VedadoGraphRenderer();

    /// `rect` is in output pixels; `text` is the item's static definition or the value of its column.
    virtual void paintItem(QPainter *painter, VedadoOutput *output, const QRectF &rect, const QString &text) = 0;
    /// Paints on the designer surface; by default the item's placeholder.
    virtual void paintEditorItem(QPainter *painter, const QRectF &rect, const QString &text);

    /// An item with automatic height asks for its size with the text, then without it, then for the height alone,
    /// until it gets an answer that is not negative.
    virtual qreal calculateHeightMM(VedadoOutput *output) const;
    virtual QSizeF calculateSizeMM(VedadoOutput *output, const QSizeF &sizeMM) const;
    virtual QSizeF calculateSizeMM(VedadoOutput *output, const QSizeF &sizeMM, const QString &text) const;

    /// The id of the source that dataSource() is to be during paintItem().
    virtual QString dataSourceID() const;
    /// Whether the designer may put the item into a section of this type.
    virtual bool isValidLocation(int sectionType) const;

    QString id() const { return m_id; }
    int intId() const { return m_id.toInt(); }
    void setID(const QString &id) { m_id = id; }
    void setId(const QString &id) { m_id = id; }
    void setId(int id) { m_id = QString::number(id); }

    /// The item sets these two before a call; they are valid for that call only.
    VedadoDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(VedadoDataSource *source) { m_dataSource = source; }
    VedadoGraphItem *item() const { return m_item; }
    void setItem(VedadoGraphItem *item) { m_item = item; }

private:
    VedadoDataSource *m_dataSource = nullptr;
    VedadoGraphItem *m_item = nullptr;
    QString m_id;
};

/// A second name for VedadoGraphRenderer.
class VedadoAbstractItemRendering : public VedadoGraphRenderer
{
};

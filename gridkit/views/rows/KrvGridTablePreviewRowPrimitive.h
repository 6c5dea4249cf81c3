#pragma once

#include "KrvGridShadeButtonPrimitive.h"
#include "KrvGridTableCellPrimitive.h"

class QTextDocument;

#include <memory>

namespace Korvan {

class GridPreviewExpandButtonPrimitive;

/// The preview area of a data row: rich text of the record from the controller's preview binding, or a widget that
/// a handler of the view's `previewRowChanged` puts there. Links in the text emit `previewLinkActivated`.
class GridTablePreviewRowPrimitive : public GridTableCellPrimitiveAbstract
{
public:
    GridTablePreviewRowPrimitive(GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item);
    ~GridTablePreviewRowPrimitive() override;

    GridPreviewExpandButtonPrimitive *expandButton() const { return m_expandButton; }
    bool isExpanded() const;
    void setExpanded(bool expanded);
    QPoint translateMouseToTextDocument(const QPoint &point) const;
    /// The preview length of a row with lines of `lineWidth` between rows; 0 without a preview.
    static int calculateSize(GridViewBase *view, const GridRow &row, int lineWidth);

    void updateLayout() override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    void loadData() override;
    void initEditorOption(GridEditorStyleOption &option) const override;
    void handler_mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void doPaintContent(QPainter &painter, GridEditorStyleOption &option) override;

private:
    QString anchorAt(const QPoint &point) const;
    /// Made when a preview first loads, since most rows of most grids never show one.
    QTextDocument *document();

    GridPreviewExpandButtonPrimitive *m_expandButton;
    std::unique_ptr<QTextDocument> m_document;
    QRect m_textRect;
};

/// The button that expands and collapses one row's preview.
class GridPreviewExpandButtonPrimitive : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    GridPreviewExpandButtonPrimitive(GridTablePreviewRowPrimitive *previewRow, GraphicPrimitive *parent);

    GridTablePreviewRowPrimitive *previewRow() const { return m_previewRow; }

    QSize sizeHint() override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void paintEvent(QPainter &painter) override;
    void paintTexture(QPainter &painter, const QColor &color, const QRect &rect) override;
    QPalette getButtonPalette() const override;

private:
    GridTablePreviewRowPrimitive *m_previewRow;
};

} // namespace Korvan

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
    /// Gives the document what of its text shows in \a area.
    void showText(const QRect &area, const QFont &font);
    void showRichText(const QSize &size);

    GridPreviewExpandButtonPrimitive *m_expandButton;
    std::unique_ptr<QTextDocument> m_document;
    // A text without markup goes into the document at the paint, cut to what an area of m_textAsked shows;
    // m_shownLength is how much of it the document holds, -1 before the paint, and the document holds something else
    // while m_text is null.
    QString m_text;
    int m_shownLength = -1;
    QSize m_textAsked;
    // A text with markup goes into the document at the paint, cut to what an area of m_richShown shows; it is not given
    // yet while m_richShown is empty, and the document holds all of it once m_richWhole is set.
    QString m_richText;
    QSize m_richShown;
    bool m_richWhole = false;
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

/*
 * Shows and edits texts of several lines, plain or HTML. An idle cell draws a text document that
 * the editor keeps, while edit mode puts a text widget in its place; the repository holds the
 * settings and writes the same ones into both. For an idle cell updateContext() only stores the
 * text, and paintEvent() later fills the document with as much of it as the cell's size calls for.
 * Members such as m_plainShown, m_richShown and m_insideKnown record what the document holds and
 * for which size, so a change of value, setting or font must reset those that depend on it.
 */
#include "KrvGridMemoEditor.h"

#include "KrvGridEditorView_p.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridTextEdit.h"
#include "KrvRichText_p.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextObjectInterface>

#include <cmath>

namespace Korvan {

GridMemoEditorRepository::GridMemoEditorRepository()
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // A variant that holds an empty string is still valid, so initialize() offers new rows a blank
    // text and not an invalid value.
    m_defaultDisplayValue = QString();
    m_defaultEditValue = QString();
}

GridMemoEditorRepository::~GridMemoEditorRepository() = default;

GridEditor *GridMemoEditorRepository::createEditor()
{
    return new GridMemoEditor;
}

QFont GridMemoEditorRepository::zoomedFont() const
{
    return krv_view_zoomed_font(view());
}

// Wrapping at words inside a rectangle of no width breaks the text wherever it can, so the result
// is about the width of the widest piece that cannot be broken, not that of the whole line. An
// empty text states no preference.
int GridMemoEditorRepository::widthForHeight(int height, const QVariant &value)
{
    const QString text = valueToText(value);
    if (text.isEmpty())
        return -1;
    const QFontMetrics metrics(zoomedFont());
    return metrics.boundingRect(QRect(0, 0, 0, height), Qt::TextWordWrap, text).width();
}

int GridMemoEditorRepository::heightForWidth(int width, const QVariant &value)
{
    // One document serves every measurement and is made at the first. It gets the same settings,
    // font and width as a cell before the text goes in, so that the text is laid out for the final
    // width. Unlike a painted cell, it takes the whole text, because the full height is wanted.
    if (!m_measureDocument)
        m_measureDocument = std::make_unique<GridTextDocument>();
    QTextDocument *document = m_measureDocument.get();
    setProperties(document);
    const QFont font = zoomedFont();
    if (document->defaultFont() != font)
        document->setDefaultFont(font);
    document->setTextWidth(width);
    if (m_html)
        krv_set_document_html(document, valueToText(value));
    else
        krv_set_document_plain_text(document, valueToText(value));
    const int height = int(document->size().height());
    // The pictures are not drawn from here, so the cells that show may decode theirs.
    krv_set_document_plain_text(document, QString());
    return height;
}

// Neither this setter nor the ones below test for an equal value, so each call makes the visible
// cells refresh, even when nothing differs.
void GridMemoEditorRepository::setCurrentCharFormat(const QTextCharFormat &format)
{
    m_currentCharFormat = format;
    changed();
}

void GridMemoEditorRepository::setAutoFormatting(QTextEdit::AutoFormatting formatting)
{
    m_autoFormatting = formatting;
    changed();
}

void GridMemoEditorRepository::setTabChangesFocus(bool changes)
{
    m_tabChangesFocus = changes;
    changed();
}

void GridMemoEditorRepository::setDocumentTitle(const QString &title)
{
    m_documentTitle = title;
    changed();
}

void GridMemoEditorRepository::setUndoRedoEnabled(bool enabled)
{
    m_undoRedoEnabled = enabled;
    changed();
}

void GridMemoEditorRepository::setLineWrapMode(QTextEdit::LineWrapMode mode)
{
    m_lineWrapMode = mode;
    changed();
}

void GridMemoEditorRepository::setLineWrapColumnOrWidth(int width)
{
    m_lineWrapColumnOrWidth = width;
    changed();
}

void GridMemoEditorRepository::setWordWrapMode(QTextOption::WrapMode mode)
{
    m_wordWrapMode = mode;
    changed();
}

void GridMemoEditorRepository::setOverwriteMode(bool overwrite)
{
    m_overwriteMode = overwrite;
    changed();
}

void GridMemoEditorRepository::setTabStopWidth(int width)
{
    m_tabStopWidth = width;
    changed();
}

void GridMemoEditorRepository::setCursorWidth(int width)
{
    m_cursorWidth = width;
    changed();
}

void GridMemoEditorRepository::setAcceptRichText(bool accept)
{
    m_acceptRichText = accept;
    changed();
}

// An idle editor chooses between its plain and its rich path in updateContext(), not in
// repositoryUpdated(), so the new mode shows once the cell is given its value again.
void GridMemoEditorRepository::setHTML(bool html)
{
    m_html = html;
    changed();
}

// Setting a default text option makes Qt lay out the whole document again, so the option is
// written back only when a part of it differs. This matters because each refresh and each
// measurement comes through here.
void GridMemoEditorRepository::setProperties(QTextDocument *document) const
{
    QTextOption option = document->defaultTextOption();
    bool optionChanged = false;
    if (option.alignment() != alignment()) {
        option.setAlignment(alignment());
        optionChanged = true;
    }
    // Switching line wrapping off overrules the word wrap mode: NoWrap together with WrapAnywhere
    // gives the document NoWrap.
    const QTextOption::WrapMode wrap = m_lineWrapMode == QTextEdit::NoWrap ? QTextOption::NoWrap : m_wordWrapMode;
    if (option.wrapMode() != wrap) {
        option.setWrapMode(wrap);
        optionChanged = true;
    }
    if (optionChanged)
        document->setDefaultTextOption(option);
    if (document->metaInformation(QTextDocument::DocumentTitle) != m_documentTitle)
        document->setMetaInformation(QTextDocument::DocumentTitle, m_documentTitle);
}

void GridMemoEditorRepository::setProperties(QTextEdit *textEdit) const
{
    if (textEdit->currentCharFormat() != m_currentCharFormat)
        textEdit->setCurrentCharFormat(m_currentCharFormat);
    if (textEdit->autoFormatting() != m_autoFormatting)
        textEdit->setAutoFormatting(m_autoFormatting);
    if (textEdit->tabChangesFocus() != m_tabChangesFocus)
        textEdit->setTabChangesFocus(m_tabChangesFocus);
    if (textEdit->document()->isUndoRedoEnabled() != m_undoRedoEnabled)
        textEdit->document()->setUndoRedoEnabled(m_undoRedoEnabled);
    if (textEdit->lineWrapColumnOrWidth() != m_lineWrapColumnOrWidth)
        textEdit->setLineWrapColumnOrWidth(m_lineWrapColumnOrWidth);
    if (textEdit->wordWrapMode() != m_wordWrapMode)
        textEdit->setWordWrapMode(m_wordWrapMode);
    if (textEdit->overwriteMode() != m_overwriteMode)
        textEdit->setOverwriteMode(m_overwriteMode);
    // The widget keeps a fractional distance and the setting is in whole pixels, so 79.6 counts as
    // equal to 80 and is left alone.
    if (qRound(textEdit->tabStopDistance()) != m_tabStopWidth)
        textEdit->setTabStopDistance(m_tabStopWidth);
    if (textEdit->cursorWidth() != m_cursorWidth)
        textEdit->setCursorWidth(m_cursorWidth);
    if (textEdit->acceptRichText() != m_acceptRichText)
        textEdit->setAcceptRichText(m_acceptRichText);
    // The document comes last because QTextEdit writes its own wrap mode into the same text
    // option. Done earlier, setWordWrapMode() above could undo a NoWrap that comes from the line
    // wrap mode.
    setProperties(textEdit->document());
}

GridMemoEditor::GridMemoEditor() : m_displayDocument(new GridTextDocument(this)) {}

GridMemoEditor::~GridMemoEditor()
{
    // The widget has to go here: once this destructor has finished, a call from the base class
    // would no longer reach this class's override.
    destroyEditModeContext();
    // A QObject deleted before its parent leaves the parent's list of children, so it is not
    // deleted a second time.
    delete m_displayDocument;
}

GridMemoEditorRepository *GridMemoEditor::repository() const
{
    // The cast is not checked, so initEditor() must be given a repository of this kind. Null stays
    // null, and several callers test for it.
    return static_cast<GridMemoEditorRepository *>(editorRepository());
}

void GridMemoEditor::initEditor(GridEditorRepository *repository, GridEditorSite *site)
{
    GridEditorBase::initEditor(repository, site);
    // Idle cells wrap and align like the editor from the first paint.
    if (this->repository())
        this->repository()->setProperties(m_displayDocument);
    // A default QSize is -1 by -1 and matches no cell, so the next paint has to fill in rich text
    // again and test anew whether the text stays inside.
    m_insideKnown = false;
    m_richShown = QSize();
}

QWidget *GridMemoEditor::getCellWidget()
{
    return m_textEdit;
}

void GridMemoEditor::createEditModeContext()
{
    m_textEdit = new GridTextEdit(site() ? site()->parent() : nullptr);
    connect(m_textEdit, &QTextEdit::textChanged, this, &GridMemoEditor::textChanged);
    // The widget must exist by now, since repositoryUpdated() returns early without one and the
    // settings would never reach it.
    repositoryUpdated();
}

void GridMemoEditor::destroyEditModeContext()
{
    // Deleting null does nothing, so the destructor may call this after edit mode has already
    // ended. The null pointer is also how the other methods know that there is no widget to fill
    // or read.
    delete m_textEdit;
    m_textEdit = nullptr;
}

void GridMemoEditor::setValueToWidget(const QVariant &value)
{
    if (!m_textEdit)
        return;
    GridEditorContextUpdate update(this);
    GridWidgetUpdatesDisabled disabled(m_textEdit);
    m_textEdit->setValueText(repository()->valueToText(value), repository()->isHTML());
}

// In edit mode the value goes to the widget alone and the display document keeps its earlier text,
// so an idle cell shows the new value only after a call made outside edit mode. The other two
// branches each clear what the opposite one stores, so that only one kind of text can reach the
// document.
void GridMemoEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    if (isEditMode()) {
        setValueToWidget(value);
    } else if (repository() && repository()->isHTML()) {
        m_plainText.clear();
        // This mark makes showPlainText() return at once, so that it cannot overwrite the HTML in
        // the shared document. For plain text, m_rich being false holds back showRichText() and
        // fitTallPictures() in the same way.
        m_plainShown = NotPlain;
        m_plainCut = QSize();
        // So does HTML: Qt lays out at once what a document that has been drawn is given.
        m_rich = true;
        m_richWhole = false;
        m_richText = repository()->valueToText(value);
        m_richShown = QSize();
    } else if (repository()) {
        // Plain text goes into the document at the paint, cut to what the cell can show.
        m_rich = false;
        m_richText.clear();
        m_plainText = repository()->valueToText(value);
        m_plainShown = NotShown;
        m_plainCut = QSize();
    }
    m_insideKnown = false;
    GridEditorBase::updateContext(value);
}

void GridMemoEditor::repositoryUpdated()
{
    if (!repository())
        return;
    GridEditorContextUpdate update(this);
    repository()->setProperties(m_displayDocument);
    m_insideKnown = false;
    m_richShown = QSize();
    // A new wrap mode can change how much of a plain text shows, so its length is worked out again
    // even for an unchanged cell size. The text itself has to be given again only where lines were
    // cut to fit the old layout, which a non-empty m_plainCut tells.
    m_plainAsked = QSize();
    if (!m_plainCut.isEmpty())
        m_plainShown = NotShown;
    if (!m_textEdit)
        return;
    const GridEditorStyleOption option = siteOption();
    applyTransparentBackground(m_textEdit);
    repository()->setProperties(m_textEdit);
    // The site's option may carry another alignment than the repository, so it is applied after
    // the repository's settings. QTextEdit::setAlignment() acts on the current paragraph, while
    // the document's text option is the default for all paragraphs.
    if (m_textEdit->alignment() != option.decorationAlignment)
        m_textEdit->setAlignment(option.decorationAlignment);
}

// The steps build on one another: the font comes first, as it decides how much text fits, then
// rich text, the document's width, plain text, and last the pictures, which need the finished
// content. Each step returns early when its recorded size still holds, so repainting an unchanged
// cell comes down to drawing.
void GridMemoEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    // The palette is made again only when the cell's palette or state changes.
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    if (!m_paletteReady || m_paletteSource != option.palette || m_paletteGroup != group
        || m_paletteSelected != selected) {
        m_paletteReady = true;
        m_paletteSource = option.palette;
        m_paletteGroup = group;
        m_paletteSelected = selected;
        m_palette = option.palette;
        m_palette.setCurrentColorGroup(group);
        // The document draws its text in the palette's Text colour and knows nothing of selection,
        // so a selected cell puts its HighlightedText colour there.
        m_palette.setColor(QPalette::All, QPalette::Text,
                           m_palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    }

    setPainterFont(painter, option.font);
    if (m_displayDocument->defaultFont() != option.font) {
        m_displayDocument->setDefaultFont(option.font);
        m_insideKnown = false;
        m_richShown = QSize();
        m_plainAsked = QSize();
        if (!m_plainCut.isEmpty())
            m_plainShown = NotShown;
    }
    showRichText(option.rect.size());
    if (m_displayDocument->textWidth() != option.rect.width()) {
        m_displayDocument->setTextWidth(option.rect.width());
        m_insideKnown = false;
    }
    // The mouse methods need this to turn a point in the cell into one in the document, so links
    // are found where the last paint put them.
    m_paintRect = option.rect;
    showPlainText(option.rect.size());
    fitTallPictures(option.rect.size());

    // A clip costs the painter a saved state and a clip region of its own on every paint. Text that stays inside
    // the cell needs none, and that is found out once for each text, font and cell size.
    const bool translated = painter.worldTransform().type() <= QTransform::TxTranslate;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // The answer depends on the cell's size and the device's pixel ratio but not on its position,
    // so scrolling reuses it while a move to a screen of another ratio tests again. Under a scaled
    // or rotated painter the test would prove nothing, and the clipping path below is taken.
    if (translated && (!m_insideKnown || m_insideSize != option.rect.size() || m_insideRatio != ratio)) {
        m_inside = textStaysInside(painter, option.rect.size());
        m_insideKnown = true;
        m_insideSize = option.rect.size();
        m_insideRatio = ratio;
    }
    if (!translated || !m_inside) {
        krv_QTextDocument_draw(painter, m_displayDocument, m_palette, m_paintRect);
        return;
    }
    const QTransform transform = painter.worldTransform();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = m_palette;
    // This rectangle only lets the layout skip blocks that lie wholly outside it. It cuts no
    // pixels, which is why this path needs the test above.
    context.clip = QRectF(0, 0, m_paintRect.width(), m_paintRect.height());
    painter.translate(m_paintRect.topLeft());
    m_displayDocument->documentLayout()->draw(&painter, context);
    // Putting back the transform alone avoids the saved painter state that this path exists to
    // spare.
    painter.setWorldTransform(transform);
}

// How many leading characters have to go into the document for a cell of this size. If 300 of
// 10,000 characters are enough, the answer is 300 where lines may break anywhere, but all 10,000
// with word wrapping, since a long unbroken line that is centred or aligned right may show a part
// beyond the first 300.
int GridMemoEditor::plainLengthShown(const QSize &size) const
{
    const int length = krv_wrapped_text_shown_length(m_plainText, size, m_displayDocument->defaultFont(), false);
    if (length == m_plainText.size())
        return length;
    // Without wrapping, or wrapping at words only, a long line may show its middle or its end.
    const QTextOption::WrapMode wrap = m_displayDocument->defaultTextOption().wrapMode();
    if (wrap != QTextOption::WrapAnywhere && wrap != QTextOption::WrapAtWordBoundaryOrAnywhere)
        return int(m_plainText.size());
    return length;
}

void GridMemoEditor::showPlainText(const QSize &size)
{
    // Finding the length reads the whole paragraph that it ends in.
    if (m_plainShown == NotPlain || (m_plainShown != NotShown && size == m_plainAsked))
        return;
    m_plainAsked = size;
    const int length = plainLengthShown(size);
    // What is cut for a cell shows the same in a lower one of the same width.
    const bool cutShows =
        m_plainCut.isEmpty() || (m_plainCut.width() == size.width() && m_plainCut.height() >= size.height());
    // A text cut for 100×40 still serves 100×30 if the length is the same, but 100×60 or 120×40
    // has it filled in again.
    if (length == m_plainShown && cutShows)
        return;
    krv_set_document_plain_text(m_displayDocument,
                                length < m_plainText.size() ? m_plainText.left(length) : m_plainText);
    // This records the length before any line is cut below; m_plainCut records that separately,
    // and stays empty when no line was cut.
    m_plainShown = length;
    m_plainCut = QSize();
    m_insideKnown = false;
    const QTextOption::WrapMode wrap = m_displayDocument->defaultTextOption().wrapMode();
    if (length < m_plainText.size() || wrap == QTextOption::WrapAnywhere
        || wrap == QTextOption::WrapAtWordBoundaryOrAnywhere)
        return;
    // Only a whole text that may not break inside a word gets this far, as only its lines can run
    // on past the cell's side. The helper is handed a way to put the whole text back into the
    // document.
    const auto giveWhole = [this] { krv_set_document_plain_text(m_displayDocument, m_plainText); };
    if (krv_cut_lines_past_the_edge(m_displayDocument, size, giveWhole))
        m_plainCut = size;
}

void GridMemoEditor::showRichText(const QSize &size)
{
    // What is cut for a cell shows the same in a lower one of the same width.
    if (!m_rich || m_richWhole || (m_richShown.width() == size.width() && m_richShown.height() >= size.height()))
        return;
    // Once the whole text is in the document, m_richWhole ends these calls for every later size.
    // Until then, text filled in for 200×60 serves 200×40, while 200×80 has it filled in again.
    m_richWhole = krv_set_document_html_shown(m_displayDocument, m_richText, size);
    m_richShown = size;
    m_insideKnown = false;
    // The document now has its pictures at their own sizes again, so the earlier fitting no longer
    // counts; -1 matches no cell height.
    m_picturesFittedFor = -1;
    m_picturesFitted = false;
}

namespace {

/// A floating picture names the frame that places it.
bool isFloating(const QTextDocument &document, const QTextCharFormat &format)
{
    // A picture that stands in the line belongs to no frame, so the cast gives null and it counts
    // as not floating.
    const auto *frame = qobject_cast<const QTextFrame *>(document.object(format.objectIndex()));
    return frame && frame->frameFormat().position() != QTextFrameFormat::InFlow;
}

} // namespace

void GridMemoEditor::fitTallPictures(const QSize &size)
{
    // A picture stands on the line's base, and the text beside it with it: beside one taller than the cell, the text
    // is drawn below the cell's edge, and the cell shows only the picture's top. Such a picture is shown at the
    // cell's height instead, whole, with the text beside it.
    if (!m_rich || size.height() == m_picturesFittedFor)
        return;
    // Fitting overwrites a picture's size, so a taller cell must start again from the stored HTML.
    // Both marks have to be reset, or showRichText() would return early. A lower cell needs none
    // of this: the pictures shrink further from their present size, and their proportions hold.
    if (m_picturesFitted && size.height() > m_picturesFittedFor) {
        // A taller cell fits the pictures at their own size again.
        m_richWhole = false;
        m_richShown = QSize();
        showRichText(size);
    }
    m_picturesFittedFor = size.height();
    QTextObjectInterface *pictures = m_displayDocument->documentLayout()->handlerForObject(QTextFormat::ImageObject);
    if (!pictures)
        return;
    struct Fitted
    {
        int position;
        QSizeF size;
    };
    // The pictures are gathered first and changed afterwards, because changing a format can split
    // or join the fragments that this loop is walking through.
    QVector<Fitted> fitted;
    for (QTextBlock block = m_displayDocument->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A block's length counts its paragraph separator. A paragraph holding one picture has
            // length 2 and a fragment of 1, so it is skipped; with two letters beside the picture
            // the length is 4, and the picture is looked at.
            const QTextCharFormat format = fragment.charFormat();
            // A picture alone in its paragraph hides nothing, a floating one stands beside the text's lines, and
            // one in a table's cell gives the cell its size.
            if (!format.isImageFormat() || fragment.length() >= block.length() - 1
                || isFloating(*m_displayDocument, format) || QTextCursor(block).currentTable())
                continue;
            // The font's descent lies below the line's base and is not available to the picture.
            // In a cell 20 high with a descent of 4 the room is 16, so a picture of 64×32 becomes
            // 32×16.
            const qreal room = size.height() - QFontMetricsF(format.font()).descent();
            const QSizeF shown = pictures->intrinsicSize(m_displayDocument, fragment.position(), format);
            if (room < 1 || shown.height() <= room)
                continue;
            // Neighbouring pictures of equal format share one fragment, one character for each, so
            // every position gets its own entry.
            for (int at = fragment.position(); at < fragment.position() + fragment.length(); ++at)
                fitted.append({at, QSizeF(shown.width() * room / shown.height(), room)});
        }
    }
    if (fitted.isEmpty())
        return;
    QTextCursor cursor(m_displayDocument);
    for (const Fitted &picture : qAsConst(fitted)) {
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        // Only the width and height are set here, so merging leaves the picture's name and other
        // properties as they were. No characters are added or removed, so the positions gathered
        // above stay right.
        QTextImageFormat format;
        format.setWidth(picture.size.width());
        format.setHeight(picture.size.height());
        cursor.mergeCharFormat(format);
    }
    m_picturesFitted = true;
    m_insideKnown = false;
}

// Draws the text into a transparent image with a margin around the cell, and looks for any pixel
// outside the cell's area. Every case that it cannot judge answers false, which costs a clip but
// never lets text spill into a neighbouring cell.
bool GridMemoEditor::textStaysInside(const QPainter &painter, const QSize &size) const
{
    // Rich text can hold larger fonts, pictures and frames; only plain text in the cell's font is judged here.
    const QPaintDevice *device = painter.device();
    if (!device || (repository() && repository()->isHTML()))
        return false;
    const int type = device->devType();
    if (type != QInternal::Widget && type != QInternal::Image && type != QInternal::Pixmap)
        return false;
    // No glyph reaches a line height beyond its line, so the text is drawn with that much room around the cell.
    const int room = QFontMetrics(m_displayDocument->defaultFont()).height();
    // Text larger than the cell and its margin is turned away before an image is made, which also
    // keeps that image small.
    const QSizeF content = m_displayDocument->size();
    if (content.width() > size.width() + room || content.height() > size.height() + room)
        return false;

    const qreal ratio = device->devicePixelRatioF();
    const QSize inkSize = size + QSize(2 * room, 2 * room);
    // For a cell of 100×20 with a room of 15 at ratio 2, the image is 260×100 device pixels. The
    // cell starts at 30,30 in it and measures 200×40, of which the inner 198×38 may hold ink.
    QImage ink((QSizeF(inkSize) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(ratio);
    ink.fill(Qt::transparent);
    QPainter inkPainter(&ink);
    // Antialiasing changes which pixels a glyph touches, so the trial uses the hints of the real
    // painter.
    inkPainter.setRenderHints(painter.renderHints());
    inkPainter.translate(room, room);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = m_palette;
    // Opaque black makes every glyph leave a mark in the alpha channel, even where the cell's own
    // text colour is transparent.
    context.palette.setColor(QPalette::Text, Qt::black);
    m_displayDocument->documentLayout()->draw(&inkPainter, context);
    inkPainter.end();

    // Glyphs may fall a device pixel apart where the cell's corner is not on a device pixel.
    const QRect inside =
        QRect(QPointF(room * ratio, room * ratio).toPoint(), (QSizeF(size) * ratio).toSize()).adjusted(1, 1, -1, -1);
    for (int y = 0; y < ink.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(line[x]) && !inside.contains(x, y))
                return false;
        }
    }
    return true;
}

QPoint GridMemoEditor::translateMouseToTextDocument(const QPoint &point)
{
    return point - m_paintRect.topLeft();
}

void GridMemoEditor::mouseMoveEvent(const QPoint &point)
{
    if (!site())
        return;
    // The display document is asked, not the widget, and gives an empty anchor where there is no
    // link; the default cursor then returns.
    const QString anchor = m_displayDocument->documentLayout()->anchorAt(translateMouseToTextDocument(point));
    site()->updateCursor(anchor.isEmpty() ? QCursor() : QCursor(Qt::PointingHandCursor));
}

void GridMemoEditor::mouseClickEvent(const QPoint &point)
{
    const QString anchor = m_displayDocument->documentLayout()->anchorAt(translateMouseToTextDocument(point));
    if (!anchor.isEmpty() && site())
        site()->linkActivated(anchor);
}

void GridMemoEditor::focusInEvent(QFocusEvent *event)
{
    if (m_textEdit && wantsAutoSelect(event))
        m_textEdit->selectAll();
}

void GridMemoEditor::textChanged()
{
    if (!m_textEdit)
        return;
    // The text is read back in the form in which setValueToWidget() put it in. QTextEdit::toHtml()
    // returns a complete HTML document, so a value such as <b>a</b> comes back much longer after
    // an edit.
    editingValueUpdated(repository()->isHTML() ? m_textEdit->toHtml() : m_textEdit->toPlainText(), true);
}

} // namespace Korvan

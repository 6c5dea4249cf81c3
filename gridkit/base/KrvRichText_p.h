#pragma once

#include <QPoint>
#include <QSet>
#include <QTextDocument>
#include <QUrl>

#include <functional>

namespace Korvan {

/// Why the grid does not lay this HTML out, in the grid's language; empty when it can. Qt's parser takes time in the
/// square of the depth of the elements, its table layout in two to the power of the depth of the tables, and a table
/// whose spacing passes its fixed-point numbers is never laid out at all. A cell, a preview or a caption is read
/// again whenever its row or column is, so the text is refused once, when it is given to a document.
QString krv_rich_text_problem(const QString &html);

/// Gives the document the plain text, and counts its pictures from none again where it is a grid document.
void krv_set_document_plain_text(QTextDocument *document, const QString &text);

/// Gives the document the HTML, or the reason why it is refused as plain text in its place. False when refused.
bool krv_set_document_html(QTextDocument *document, const QString &html);

/// A tool tip as QToolTip may show it at \a pos: rich text that the grid does not lay out gives way to the reason,
/// and a picture too large to decode to Qt's sign of a missing picture; plain text is cut to what the screen holds.
QString krv_shown_tool_tip(const QString &text, const QPoint &pos);

/// The size that the header of a picture claims, read where Qt's document finds the picture: in the URL itself, or in
/// a file. The grid's documents have no address of their own, so a relative name is a file's.
QSize krv_picture_claimed_size(const QUrl &name);

/// Whether the picture of that name is not to be read: it claims more than KrvMostDecodedPixels, its file is a pipe or
/// a device, or it is a drawing that krv_drawing_refused() refuses.
bool krv_picture_refused(const QUrl &name);

/// The name in HTML of Qt's sign of a picture that it cannot show.
QString krv_missing_picture_name();

/// A plain tool tip shown at \a pos as much as the screen there can hold. Qt's tool tip lays out the whole text
/// several times to find its size, and grows a window past the screen for a long one: a value of a few hundred
/// kilobytes takes a second or two at each hover. A text that fits is given back as it stands; one that does not
/// keeps the lines that fit, wrapped as Qt's tool tip wraps them, and ends in an ellipsis.
QString krv_tool_tip_within_screen(const QString &text, const QPoint &pos);

/// How many characters from the start of a text, wrapped at words or anywhere into lines of \a size in \a font, draw
/// the same as the whole text in a rectangle of that size: the lines that show and a few beyond. Qt lays out a long
/// unbroken word in time that grows with its square, so a value of a few hundred kilobytes takes seconds where only
/// its first lines can ever show. As HTML only a text without markup or entities is cut, its white space collapsed
/// as the parser collapses it; other HTML is laid out whole.
int krv_wrapped_text_shown_length(const QString &text, const QSize &size, const QFont &font, bool html);

/// Gives the document the HTML as krv_set_document_html does, laid out \a shown wide, after taking from each long
/// paragraph the text that lies below the top \a shown height at the document's font. Qt parses markup in time in
/// proportion to it, but lays a long unbroken word out in time that grows with its square, lays out a paragraph whole
/// even where only its first lines show, and lays out a document that has a layout as soon as it is given a text.
/// What is kept is each paragraph's first lines and a few beyond, as the layout of the cut document confirms, so the
/// top of the document draws as the whole one; where that cannot be confirmed the document is given the whole HTML.
/// A table's columns take their widths from all of their text, so a cell's paragraph is cut only where what is
/// dropped cannot change them, in the tables inside a cell too. Text wrapped at words only or not at all is laid
/// out whole, and each line that shows loses what it holds far past the right edge, since Qt draws every glyph of a
/// line that shows. True when the document holds all of the HTML.
bool krv_set_document_html_shown(QTextDocument *document, const QString &html, const QSize &shown);

/// Drops from each line that shows in the top \a shown height of the document's paragraphs in its root frame and in
/// its tables' cells what it holds far past the right edge, where the text wraps at words only or not at all; true
/// when any was dropped. Qt draws each glyph of a line that shows, so a line of some hundred kilobytes takes a good
/// part of a second at each paint, and a justified one far longer. A line in a table's cell that is not aligned
/// at its left is cut only where its column keeps the rounding of its width. Where the lines of a cut paragraph or
/// of the cells beside it do not keep their places, \a giveWhole gives the document its whole text again.
bool krv_cut_lines_past_the_edge(QTextDocument *document, const QSize &shown, const std::function<void()> &giveWhole);

/// A text document that reads no picture that krv_picture_refused() refuses, nor more pictures than claim
/// KrvMostDecodedPixels in all the grid's documents together. Qt decodes each picture that an image element
/// names, from the text itself or from a file, when the text is laid out, and keeps it until the document is given
/// another text; a few pictures of a few kilobytes each can claim gigabytes, and so can one such picture in each of
/// the cells that show. One that is not decoded shows as Qt's sign of a missing picture.
class GridTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    using QTextDocument::QTextDocument;
    ~GridTextDocument() override;

    /// Counts the pixels of this document's pictures from none again, and gives the others what it held; called
    /// before the document is given a new text.
    void restartPictureCount();

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QSet<QUrl> m_decoded;
    qint64 m_decodedPixels = 0;
};

} // namespace Korvan

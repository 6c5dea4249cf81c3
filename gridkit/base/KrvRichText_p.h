#pragma once

#include <QHash>
#include <QPoint>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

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
/// and each picture that Qt's label would read by its name is named as krv_picture_address() gives it; plain text is
/// cut to what the screen holds.
QString krv_shown_tool_tip(const QString &text, const QPoint &pos);

/// What Qt's label is to read for the picture of that name, as Qt's parser gives it, in place of the name: the name
/// itself where Qt reads nothing by it, as for a resource or a raster picture in a data URL that claims at most
/// KrvMostDecodedPixels; a data URL of the bytes read from the file that was checked, or of a drawing with its pictures
/// in it (krv_checked_drawing()); or the name of the sign of a missing picture, where the picture is refused, its file
/// is a pipe or a device or is not found. Qt would read a file by its name again after any check, and a name that
/// finds no file with each suffix of a format it knows. The grid's documents have no address of their own, so a
/// relative name is a file's in the current folder.
QString krv_picture_address(const QString &name);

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

/// A text document that decodes its pictures itself, from the text or from the file that it checked, as
/// krv_read_picture() reads them, and no more pictures than claim KrvMostDecodedPixels in all the grid's documents
/// together. Qt would read a file that an image element names by its name, and then once more with each suffix of a
/// format it knows, when the text is laid out; and it keeps what it decodes until the document is given another
/// text, where a few pictures of a few kilobytes each can claim gigabytes, and so can one such picture in each of the
/// cells that show. One that is not decoded shows as Qt's sign of a missing picture. A style sheet that the text
/// links or imports from a file is read only from a regular file, as pictures are.
class GridTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    using QTextDocument::QTextDocument;
    ~GridTextDocument() override;

    /// Counts the pixels of this document's pictures from none again, and gives the others what it held; called
    /// before the document is given a new text.
    void restartPictureCount();

    /// Whether the text named a style sheet in a file, which the document read from the regular file that it opened;
    /// Qt's own documents would read it by its name.
    bool readStyleSheet() const { return m_readStyleSheet; }

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHash<QUrl, QVariant> m_pictures;
    qint64 m_decodedPixels = 0;
    bool m_readStyleSheet = false;
};

} // namespace Korvan

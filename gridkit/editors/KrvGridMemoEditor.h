#pragma once

#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

#include <QTextCharFormat>
#include <QTextEdit>
#include <QTextOption>

#include <memory>

class QTextDocument;

namespace Korvan {

class GridTextEdit;

/// Multi-line text, plain or HTML. Idle cells paint from a text document of their editor, so wrapped lines, rich
/// text and live links show without a widget.
class GridMemoEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridMemoEditorRepository();
    ~GridMemoEditorRepository() override;

    GridEditor *createEditor() override;
    int widthForHeight(int height, const QVariant &value) override;
    int heightForWidth(int width, const QVariant &value) override;

    QTextCharFormat currentCharFormat() const { return m_currentCharFormat; }
    void setCurrentCharFormat(const QTextCharFormat &format);
    QTextEdit::AutoFormatting autoFormatting() const { return m_autoFormatting; }
    void setAutoFormatting(QTextEdit::AutoFormatting formatting);
    bool tabChangesFocus() const { return m_tabChangesFocus; }
    void setTabChangesFocus(bool changes);
    QString documentTitle() const { return m_documentTitle; }
    void setDocumentTitle(const QString &title);
    bool isUndoRedoEnabled() const { return m_undoRedoEnabled; }
    void setUndoRedoEnabled(bool enabled);
    QTextEdit::LineWrapMode lineWrapMode() const { return m_lineWrapMode; }
    void setLineWrapMode(QTextEdit::LineWrapMode mode);
    int lineWrapColumnOrWidth() const { return m_lineWrapColumnOrWidth; }
    void setLineWrapColumnOrWidth(int width);
    QTextOption::WrapMode wordWrapMode() const { return m_wordWrapMode; }
    void setWordWrapMode(QTextOption::WrapMode mode);
    bool overwriteMode() const { return m_overwriteMode; }
    void setOverwriteMode(bool overwrite);
    int tabStopWidth() const { return m_tabStopWidth; }
    void setTabStopWidth(int width);
    int cursorWidth() const { return m_cursorWidth; }
    void setCursorWidth(int width);
    bool acceptRichText() const { return m_acceptRichText; }
    void setAcceptRichText(bool accept);
    /// The value is HTML rather than plain text.
    bool isHTML() const { return m_html; }
    void setHTML(bool html);

    /// Gives a text edit, and a document, the settings that differ from the repository's.
    void setProperties(QTextEdit *textEdit) const;
    void setProperties(QTextDocument *document) const;

private:
    QFont zoomedFont() const;
    // Measures heights; kept so that measuring many rows lays out in one document.
    std::unique_ptr<QTextDocument> m_measureDocument;

    QTextCharFormat m_currentCharFormat;
    QTextEdit::AutoFormatting m_autoFormatting = QTextEdit::AutoNone;
    bool m_tabChangesFocus = false;
    QString m_documentTitle;
    bool m_undoRedoEnabled = true;
    QTextEdit::LineWrapMode m_lineWrapMode = QTextEdit::WidgetWidth;
    int m_lineWrapColumnOrWidth = 0;
    QTextOption::WrapMode m_wordWrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    bool m_overwriteMode = false;
    int m_tabStopWidth = -1;
    int m_cursorWidth = 1;
    bool m_acceptRichText = true;
    bool m_html = false;
};

class GridMemoEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridMemoEditor();
    ~GridMemoEditor() override;

    void initEditor(GridEditorRepository *repository, GridEditorSite *site) override;
    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void mouseMoveEvent(const QPoint &point) override;
    void mouseClickEvent(const QPoint &point) override;
    void focusInEvent(QFocusEvent *event) override;

    QPoint translateMouseToTextDocument(const QPoint &point);

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void textChanged();

private:
    GridMemoEditorRepository *repository() const;
    bool textStaysInside(const QPainter &painter, const QSize &size) const;
    int plainLengthShown(const QSize &size) const;
    void showPlainText(const QSize &size);
    void showRichText(const QSize &size);
    void fitTallPictures(const QSize &size);

    // What m_plainShown holds besides the length of plain text in the display document.
    enum PlainState { NotPlain = -2, NotShown = -1 };

    GridTextEdit *m_textEdit = nullptr;
    QTextDocument *m_displayDocument;
    QRect m_paintRect;
    // An idle plain value; the display document holds its first m_plainShown characters, as a cell of m_plainAsked
    // shows them. Where the text wraps at words only or not at all, its lines lose what they hold past the right edge
    // of a cell of m_plainCut.
    QString m_plainText;
    int m_plainShown = NotPlain;
    QSize m_plainAsked;
    QSize m_plainCut;
    // An idle HTML value goes into the document at the paint, cut to what a cell of m_richShown shows; it is not given
    // yet while m_richShown is empty, and the document holds all of it once m_richWhole is set.
    bool m_rich = false;
    bool m_richWhole = false;
    QString m_richText;
    QSize m_richShown;
    // The cell height that the pictures beside text were last fitted to; -1 for new content. m_picturesFitted says
    // whether one of them was shrunk.
    int m_picturesFittedFor = -1;
    bool m_picturesFitted = false;
    bool m_paletteReady = false;
    QPalette m_paletteSource;
    QPalette::ColorGroup m_paletteGroup = QPalette::Active;
    bool m_paletteSelected = false;
    QPalette m_palette;
    // Whether the idle text lies inside a cell of m_insideSize at m_insideRatio, where it needs no clip.
    bool m_insideKnown = false;
    bool m_inside = false;
    QSize m_insideSize;
    qreal m_insideRatio = 0;
};

} // namespace Korvan

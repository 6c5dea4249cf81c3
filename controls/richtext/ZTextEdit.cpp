/*
 * Keeps a rich text editor and its tools in step, in both directions. A user's click on an action
 * or combo box runs an OnText slot, which merges a format into the editor or changes its
 * paragraphs. The editor's signals for format, cursor and selection come back through slots that
 * only update the tools. This makes no loop, because the tools are connected by signals that a
 * user's choice sends and a change from code does not. The read-only state is kept in the editor
 * alone, and the slots ask for it each time.
 */
#include "ZTextEdit.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextList>
#include <QToolBar>

namespace {

constexpr int SwatchSize = 16;

// Merging a format cannot do this: an object index of -1 is no property at all.
void removeSelectionFromLists(const QTextCursor &cursor)
{
    // Works on whole blocks. Without a selection, start and end are equal and just the cursor's
    // block is changed.
    QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
    for (; block.isValid() && block.position() <= cursor.selectionEnd(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setObjectIndex(-1);
        // The full format is written back, so the block keeps its alignment, margins and indent.
        QTextCursor(block).setBlockFormat(format);
    }
}

// Inside a list the new one takes over its format and changes just the style. Elsewhere the
// block's indent moves to the list: a paragraph with indent 1 gets a list with indent 2 and its
// own indent becomes 0. Without that reset the two indents would add up.
void makeList(QTextCursor &cursor, QTextListFormat::Style style)
{
    QTextListFormat format;
    if (const QTextList *list = cursor.currentList()) {
        format = list->format();
    } else {
        format.setIndent(cursor.blockFormat().indent() + 1);
        QTextBlockFormat unindented;
        unindented.setIndent(0);
        cursor.mergeBlockFormat(unindented);
    }
    format.setStyle(style);
    cursor.createList(format);
}

} // namespace

ZTextEdit::ZTextEdit(QWidget *pParent) : QMainWindow(pParent), m_editor(new ZCTextEdit(this))
{
    // Focus given to this window goes on to the editor, so a form can treat the whole as one
    // field.
    setFocusPolicy(m_editor->focusPolicy());
    setFocusProxy(m_editor);
    m_editor->installEventFilter(this);

    createEditActions();
    createStyleActions();
    createParagraphActions();
    createContextMenu();
    createToolBars();
    setCentralWidget(m_editor);
    m_editor->setFocus();

    // The signals are connected further down and report changes only, so the first state is set by
    // hand. The tools must exist by now, as these calls use them without a check.
    fontChanged(m_editor->font());
    colorChanged(m_editor->textColor());
    alignmentChanged(m_editor->alignment());
    onCopyAvailable(false);
    clipboardDataChanged();

    connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &ZTextEdit::currentCharFormatChanged);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &ZTextEdit::cursorPositionChanged);
    connect(m_editor, &QTextEdit::copyAvailable, this, &ZTextEdit::onCopyAvailable);
    connect(m_editor, &QTextEdit::textChanged, this, &ZTextEdit::textChanged);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &ZTextEdit::clipboardDataChanged);
}

ZTextEdit::~ZTextEdit()
{
    // The editor is a child, so it outlives this part of the window.
    m_editor->disconnect(this);
}

QString ZTextEdit::GetText() const
{
    if (!acceptRichText())
        return m_editor->toPlainText();
    return m_editor->document()->isEmpty() ? QString() : m_editor->toHtml();
}

void ZTextEdit::SetText(const QString &szText)
{
    if (acceptRichText()) {
        m_editor->setHtml(szText);
        // Shows the format of the text at the top left corner in the tools, without waiting for a
        // signal from the editor.
        currentCharFormatChanged(m_editor->cursorForPosition(QPoint(0, 0)).charFormat());
    } else {
        m_editor->setPlainText(szText);
    }
    setModified(false);
}

void ZTextEdit::SetAceptaTextoEnriquecido(bool bRich)
{
    m_editor->setAcceptRichText(bRich);
    showTools(m_styleBar, m_styles, bRich);
    showTools(m_formatBar, nullptr, bRich);
    showTools(m_alignBar, m_alignments, bRich);
    showTools(m_listBar, m_lists, bRich);
}

void ZTextEdit::SetReadOnly(bool bReadOnly)
{
    if (bReadOnly == isReadOnly())
        return;
    // Comes before the updates below, since onCopyAvailable() and clipboardDataChanged() ask the
    // editor whether it is read-only.
    m_editor->setReadOnly(bReadOnly);

    for (QAction *action : m_styles->actions() + m_alignments->actions() + m_lists->actions())
        action->setEnabled(!bReadOnly);
    m_undo->setEnabled(!bReadOnly);
    m_redo->setEnabled(!bReadOnly);
    // The copy action's state tells whether there is a selection, because onCopyAvailable() alone
    // sets it. Passing it in again recomputes the cut action.
    onCopyAvailable(m_copy->isEnabled());
    clipboardDataChanged();
    m_family->setEnabled(!bReadOnly);
    m_size->setEnabled(!bReadOnly);
}

void ZTextEdit::setContextMenuEnabled(bool bEnabled)
{
    m_editor->setContextMenuPolicy(bEnabled ? Qt::ActionsContextMenu : Qt::NoContextMenu);
}

void ZTextEdit::showAllToolBars()
{
    m_toolBarsShown = true;
    m_editBar->show();
}

void ZTextEdit::hideAllToolBars()
{
    m_toolBarsShown = false;
    m_editBar->hide();
}

void ZTextEdit::showTools(QToolBar *pToolBar, QActionGroup *pGroup, bool bShow)
{
    // Hiding the group also takes its actions out of the context menu and stops their shortcuts.
    // The group ignores m_toolBarsShown: after hideAllToolBars(), showStyleToolBar() brings the
    // style actions back to the menu while their bar stays hidden.
    if (pGroup)
        pGroup->setVisible(bShow);
    pToolBar->setVisible(bShow && m_toolBarsShown);
}

bool ZTextEdit::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == m_editor && pEvent->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(pEvent);
        if ((press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
            && press->modifiers().testFlag(Qt::ControlModifier)) {
            // The copy has no Ctrl and goes to this window, not to the editor, so it does not pass
            // this filter again. A key press that the window leaves unaccepted is handed by Qt to
            // its parent. Returning true keeps the editor from acting on the original.
            QKeyEvent plain(QEvent::KeyPress, press->key(), Qt::NoModifier);
            QCoreApplication::sendEvent(this, &plain);
            return true;
        }
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

// Only the properties set in `format` change. With a selection they apply to the selected text,
// without one to what is typed next.
void ZTextEdit::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    m_editor->mergeCurrentCharFormat(format);
}

void ZTextEdit::OnTextNegrita()
{
    QTextCharFormat format;
    // A checkable action flips before it sends triggered(), so isChecked() is already the wanted
    // state.
    format.setFontWeight(m_bold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void ZTextEdit::OnTextCursiva()
{
    QTextCharFormat format;
    format.setFontItalic(m_italic->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void ZTextEdit::OnTextSubrayado()
{
    QTextCharFormat format;
    format.setFontUnderline(m_underline->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void ZTextEdit::OnTextFamily(const QString &f)
{
    QTextCharFormat format;
    format.setFontFamily(f);
    // Text read from HTML also has a list of families, which outranks the single one.
    format.setFontFamilies({f});
    mergeFormatOnWordOrSelection(format);
}

void ZTextEdit::OnTextSize(const QString &p)
{
    const double size = p.toDouble();
    // The box is editable. Text that is no number converts to 0 and is dropped here, while "inf"
    // and "nan" do convert and need the finite check. "10.5" is accepted.
    if (!qIsFinite(size) || size <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeFormatOnWordOrSelection(format);
}

void ZTextEdit::OnTextColor()
{
    const QColor color = QColorDialog::getColor(m_editor->textColor(), this);
    // A cancelled dialog returns an invalid colour.
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormatOnWordOrSelection(format);
    colorChanged(color);
}

void ZTextEdit::OnTextAlign(QAction *pAction)
{
    if (m_alignments->actions().contains(pAction))
        m_editor->setAlignment(Qt::Alignment(pAction->data().toInt()));
}

void ZTextEdit::OnTextLista(QAction *)
{
    QTextCursor cursor = m_editor->textCursor();
    // The edit block makes one undo step of all the changes below, which may touch many
    // paragraphs.
    cursor.beginEditBlock();
    // The slot runs after the group has updated its checks. Clicking the checked action leaves
    // both unchecked, which means that the list is to be removed.
    if (m_bulleted->isChecked())
        makeList(cursor, QTextListFormat::ListCircle);
    else if (m_numbered->isChecked())
        makeList(cursor, QTextListFormat::ListDecimal);
    else
        removeSelectionFromLists(cursor);
    cursor.endEditBlock();
}

void ZTextEdit::currentCharFormatChanged(const QTextCharFormat &format)
{
    fontChanged(format.font());
    // A format without a foreground gives black, the colour of a default brush.
    colorChanged(format.foreground().color());
}

void ZTextEdit::fontChanged(const QFont &font)
{
    // QFontInfo names the family really in use, which can differ from the one asked for. In both
    // boxes a value that is not listed gives index -1 and so no selection, as with a size of 13,
    // which is not among Qt's standard ones.
    m_family->setCurrentIndex(m_family->findText(QFontInfo(font).family(), Qt::MatchFixedString));
    m_size->setCurrentIndex(m_size->findText(QString::number(font.pointSize()), Qt::MatchFixedString));
    // Weights between medium and bold also count as bold.
    m_bold->setChecked(font.weight() > QFont::Medium);
    m_italic->setChecked(font.style() != QFont::StyleNormal);
    m_underline->setChecked(font.underline());
}

void ZTextEdit::colorChanged(const QColor &color)
{
    QPixmap swatch(SwatchSize, SwatchSize);
    swatch.fill(color);
    m_color->setIcon(swatch);
}

void ZTextEdit::cursorPositionChanged()
{
    alignmentChanged(m_editor->alignment());

    const QTextList *list = m_editor->textCursor().currentList();
    const bool numbered = list && list->format().style() == QTextListFormat::ListDecimal;
    m_numbered->setChecked(numbered);
    // Every style other than decimal shows as bulleted, such as the discs or letters of a list
    // read from HTML.
    m_bulleted->setChecked(list && !numbered);
}

void ZTextEdit::alignmentChanged(Qt::Alignment alignment)
{
    for (QAction *action : m_alignments->actions()) {
        // A bit test, because the value may carry other flags besides the horizontal one. The
        // group is exclusive, so checking the match unchecks the rest.
        if (alignment & action->data().toInt()) {
            action->setChecked(true);
            return;
        }
    }
}

void ZTextEdit::clipboardDataChanged()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // The clipboard may have no data object at all, hence the null test.
    m_paste->setEnabled(!isReadOnly() && data && data->hasText());
}

void ZTextEdit::onCopyAvailable(bool bAvail)
{
    m_copy->setEnabled(bAvail);
    m_cut->setEnabled(bAvail && !isReadOnly());
}

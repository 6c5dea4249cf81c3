/*
 * Shows and edits one line of text in a grid cell. The repository turns values into the text a
 * cell shows and text back into values, hiding them where the echo mode asks for it. The editor
 * paints the cell's text itself and uses a QLineEdit for editing: updateContext() fills it in edit
 * mode, and textEdited() passes on what the user types. Link cells also set the application's
 * override cursor, which has to be given back exactly once for each time it was set.
 */
#include "KrvGridStringEditor.h"

#include "KrvGridEditorView_p.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QStyle>

#include <algorithm>

namespace Korvan {

GridStringEditorRepository::GridStringEditorRepository()
{
    m_defaultDisplayValue = QString();
    m_defaultEditValue = QString();
}

GridEditor *GridStringEditorRepository::createEditor()
{
    return new GridStringEditor;
}

void GridStringEditorRepository::setInputMask(const QString &mask)
{
    m_inputMask = mask;
    changed();
}

void GridStringEditorRepository::setEchoMode(QLineEdit::EchoMode mode)
{
    m_echoMode = mode;
    changed();
}

void GridStringEditorRepository::setMaxLength(int length)
{
    m_maxLength = length;
    changed();
}

void GridStringEditorRepository::setHLink(bool hLink)
{
    m_hLink = hLink;
    changed();
}

bool GridStringEditorRepository::textToValue(const QString &text, QVariant &value)
{
    // A hidden column's cells give out only what they show, its mask or nothing: that text is no value and leaves
    // the cell as it is. Any other text is a value written in the clear, as the user typed it.
    if (m_echoMode != QLineEdit::Normal && isMask(text))
        value = QVariant();
    else
        value = m_maxLength > 0 ? text.left(m_maxLength) : text;
    // True is answered for a mask too, so only the invalid value tells the caller that there is
    // nothing to store.
    return true;
}

// Finds the mask character by masking the text's first character, so it follows the style in use:
// three mask characters match, a mask character followed by a letter does not. With normal echo,
// "aaa" would pass as well, so the echo mode has to be checked before calling this.
bool GridStringEditorRepository::isMask(const QString &text)
{
    if (text.isEmpty())
        return true;
    // Without echo a cell shows nothing, so that only the empty text is its mask.
    const QString shown = valueToDisplayText(text.left(1));
    return !shown.isEmpty() && std::all_of(text.begin(), text.end(), [&](QChar c) { return c == shown.front(); });
}

bool GridStringEditorRepository::masksValues(const GridEditorRepository *repository)
{
    const auto *strings = qobject_cast<const GridStringEditorRepository *>(repository);
    // A null repository or one of another kind fails the cast and counts as not masked.
    return strings && strings->echoMode() != QLineEdit::Normal;
}

QString GridStringEditorRepository::valueToDisplayText(const QVariant &value)
{
    return valueToDisplayText(value, nullptr);
}

QString GridStringEditorRepository::valueToDisplayText(const QVariant &value, const QWidget *widget)
{
    QString text = valueToText(value);
    switch (m_echoMode) {
    case QLineEdit::Normal:
        break;
    case QLineEdit::NoEcho:
        return QString();
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit: {
        if (!widget)
            widget = krv_view_widget(view());
        const QStyle *style = widget ? widget->style() : QApplication::style();
        QStyleOption option;
        if (widget)
            option.initFrom(widget);
        // The style chooses the mask character and may look at the widget, so the view's widget
        // stands in when the caller gives none.
        const QChar mask(style->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, widget));
        // fill() keeps the length, so "secret" becomes six mask characters, or four after the cut
        // below with a maximum length of 4.
        text.fill(mask);
        break;
    }
    }
    if (m_maxLength > 0 && text.size() > m_maxLength)
        text.truncate(m_maxLength);
    return text;
}

GridStringEditor::~GridStringEditor()
{
    restoreLinkCursor();
    destroyEditModeContext();
}

GridStringEditorRepository *GridStringEditor::repository() const
{
    return static_cast<GridStringEditorRepository *>(editorRepository());
}

void GridStringEditor::createEditModeContext()
{
    m_lineEdit = new QLineEdit(site() ? site()->parent() : nullptr);
    // QLineEdit emits textEdited() for the user's edits but not for setText(), so filling the
    // editor does not come back as an edit.
    connect(m_lineEdit, &QLineEdit::textEdited, this, &GridStringEditor::textEdited);
    repositoryUpdated();
}

void GridStringEditor::destroyEditModeContext()
{
    delete m_lineEdit;
    m_lineEdit = nullptr;
}

void GridStringEditor::setValueToWidget(const QVariant &value)
{
    if (!m_lineEdit)
        return;
    GridEditorContextUpdate update(this);
    // This is the plain text, not the display text: the line edit does its own masking, and a mask
    // put in here would be edited as the value.
    const QString text = repository()->valueToText(value);
    // setText() moves the cursor to the end and drops the selection and undo history, so the same
    // text is not written again while the user types.
    if (text == m_lineEdit->text())
        return;
    GridWidgetUpdatesDisabled disabled(m_lineEdit);
    m_lineEdit->setText(text);
}

void GridStringEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    // An idle cell is painted from the context text and needs no widget.
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridStringEditor::repositoryUpdated()
{
    if (!m_lineEdit)
        return;
    GridEditorContextUpdate update(this);
    const GridEditorStyleOption option = siteOption();
    applyTransparentBackground(m_lineEdit);
    GridStringEditorRepository *repository = this->repository();
    // Settings are compared first because some setters disturb an edit in progress;
    // setMaxLength(), for one, clears the selection and moves the cursor.
    if (m_lineEdit->validator() != repository->validator())
        m_lineEdit->setValidator(repository->validator());
    if (m_lineEdit->inputMask() != repository->inputMask())
        m_lineEdit->setInputMask(repository->inputMask());
    if (m_lineEdit->echoMode() != repository->echoMode())
        m_lineEdit->setEchoMode(repository->echoMode());
    if (m_lineEdit->maxLength() != repository->maxLength())
        m_lineEdit->setMaxLength(repository->maxLength());
    if (m_lineEdit->alignment() != option.decorationAlignment)
        m_lineEdit->setAlignment(option.decorationAlignment);
}

void GridStringEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridStringEditorRepository *repository = this->repository();
    const QString &text = contextText();
    if (repository->isHLink()) {
        // The link's font and palette are made once for the cell's own.
        if (!m_linkReady || m_linkSourceFont != option.font || m_linkSourcePalette != option.palette) {
            // The flag forces the first build, since a default font and palette could already
            // equal the cell's. Later paints reuse the copies until either source changes.
            m_linkReady = true;
            m_linkSourceFont = option.font;
            m_linkSourcePalette = option.palette;
            m_linkFont = option.font;
            m_linkFont.setUnderline(true);
            m_linkPalette = option.palette;
            m_linkPalette.setColor(QPalette::All, QPalette::Text, Qt::blue);
        }
        GridEditorStyleOption link = option;
        link.font = m_linkFont;
        link.palette = m_linkPalette;
        paintSimpleText(painter, link, text);
    } else {
        paintSimpleText(painter, option, text);
    }
    // The hidden text must never come back as a tooltip.
    if (repository->echoMode() == QLineEdit::Password || repository->echoMode() == QLineEdit::PasswordEchoOnEdit
        || repository->echoMode() == QLineEdit::NoEcho)
        m_textElided = false;
}

void GridStringEditor::mouseOverEvent(const QPoint &)
{
    if (isEditMode() || !repository()->isHLink() || m_linkCursorSet)
        return;
    // Override cursors form a stack shared by the whole application. The flag lets repeated
    // mouse-over events push only one entry, which restoreLinkCursor() pops.
    QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    m_linkCursorSet = true;
}

void GridStringEditor::mouseOutEvent()
{
    restoreLinkCursor();
}

void GridStringEditor::setEditMode(bool editMode)
{
    // An override cursor hides the cursors of all widgets, so the hand would otherwise stay over
    // the line edit.
    if (editMode)
        restoreLinkCursor();
    GridEditorBase::setEditMode(editMode);
}

void GridStringEditor::restoreLinkCursor()
{
    // Without this check, a second call would pop an override cursor that other code had set.
    if (!m_linkCursorSet)
        return;
    m_linkCursorSet = false;
    QGuiApplication::restoreOverrideCursor();
}

void GridStringEditor::focusInEvent(QFocusEvent *event)
{
    if (m_lineEdit && wantsAutoSelect(event))
        m_lineEdit->selectAll();
}

void GridStringEditor::textEdited(const QString &text)
{
    editingValueUpdated(text, true);
}

} // namespace Korvan

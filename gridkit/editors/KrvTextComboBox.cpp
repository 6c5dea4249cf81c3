/*
 * Links a text editor in a drop-down popup to the modified state of its field. Typing marks the
 * field modified through textChanged(), and hidePopup() emits dataChanged() only in that state.
 * saveDefaultState() takes a copy of the text, which undoModified() puts back.
 */
#include "KrvTextComboBox.h"

namespace Korvan {

namespace {

constexpr QSize popupSize(290, 170);

} // namespace

TextComboBox::TextComboBox(QWidget *parent) : CustomComboBox(parent), m_unparentedTextEdit(new GridTextEdit)
{
    // This pointer stays in use after createPopup() has released the owning one.
    m_textEdit = m_unparentedTextEdit.get();
    connect(m_textEdit, &QTextEdit::textChanged, this, &TextComboBox::textChanged);
}

TextComboBox::~TextComboBox() = default;

QTextEdit *TextComboBox::textEdit() const
{
    return m_textEdit;
}

QString TextComboBox::text() const
{
    return m_html ? m_textEdit->toHtml() : m_textEdit->toPlainText();
}

void TextComboBox::setText(const QString &text)
{
    {
        // With signals blocked, textChanged() does not run, so a value set by code does not count
        // as an edit.
        const QSignalBlocker blocker(m_textEdit);
        m_textEdit->setValueText(text, m_html);
    }
    setModified(false);
}

QWidget *TextComboBox::editorWidget()
{
    return m_textEdit;
}

void TextComboBox::showPopup()
{
    CustomComboBox::showPopup();
    m_textEdit->document()->setModified(false);
    m_textEdit->setFocus(Qt::OtherFocusReason);
}

void TextComboBox::hidePopup()
{
    if (isModified())
        emit dataChanged();
}

void TextComboBox::undoModified()
{
    const QSignalBlocker blocker(m_textEdit);
    m_textEdit->setValueText(m_savedText, m_html);
}

void TextComboBox::saveDefaultState()
{
    m_savedText = text();
}

void TextComboBox::createPopup()
{
    // A second call would find the owning pointer already released and install a null editor.
    if (popup())
        return;
    auto *popup = new TextComboBoxPopup(this);
    installPopup(popup, m_unparentedTextEdit.release(), popupSize);
}

void TextComboBox::textChanged()
{
    setModified(true);
}

TextComboBoxPopup::TextComboBoxPopup(CustomComboBox *box) : CustomComboBoxPopup(box, true, true, true) {}

} // namespace Korvan

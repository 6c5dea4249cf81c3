/*
 * Opens a drop-down text editor on a cell value that is either text or bytes, and paints just a
 * centred icon while the cell is not edited. updateContext() first notes the type to post back,
 * then setValueToWidget() decodes the value and settles whether it can be edited. Changes in the
 * drop-down arrive in textChanged(), which relies on both of those flags. The combo box exists
 * only between createEditModeContext() and destroyEditModeContext(), so the other methods test it
 * for null.
 */
#include "KrvGridBlobEditor.h"

#include "KrvGridPictureComboBoxEditor.h"
#include "KrvTextComboBox.h"

#include <QFocusEvent>
#include <QTextEdit>

namespace Korvan {

namespace {

/// Whether bytes come back unchanged through the text editor: valid UTF-8 without NUL characters, which a text
/// document does not keep.
bool isEditableText(const QByteArray &bytes, QString &text)
{
    // The round trip exposes any loss: the single byte FF decodes to the replacement character,
    // which encodes as EF BF BD, so the comparison fails. The text is filled in even when the
    // answer is false.
    text = QString::fromUtf8(bytes);
    return !bytes.contains('\0') && text.toUtf8() == bytes;
}

} // namespace

GridBlobEditorRepository::GridBlobEditorRepository()
{
    setIcon(krv_masked_icon(QStringLiteral(":/res/Grid/combobox_text_icon.png")));
    m_defaultDisplayValue = QByteArray();
    m_defaultEditValue = QByteArray();
}

GridEditor *GridBlobEditorRepository::createEditor()
{
    return new GridBlobEditor;
}

GridBlobEditor::~GridBlobEditor()
{
    // The base destructor could no longer reach this override, so the combo box is deleted here.
    destroyEditModeContext();
}

GridBlobEditorRepository *GridBlobEditor::repository() const
{
    return static_cast<GridBlobEditorRepository *>(editorRepository());
}

QWidget *GridBlobEditor::getCellWidget()
{
    return m_comboBox;
}

void GridBlobEditor::createEditModeContext()
{
    m_comboBox = new TextComboBox(site() ? site()->parent() : nullptr);
    m_comboBox->setPopupButtons(EditorPopup::OkButton | EditorPopup::CancelButton);
    connect(m_comboBox, &CustomComboBox::dataChanged, this, &GridBlobEditor::textChanged);
    repositoryUpdated();
}

void GridBlobEditor::destroyEditModeContext()
{
    delete m_comboBox;
    m_comboBox = nullptr;
}

void GridBlobEditor::setValueToWidget(const QVariant &value)
{
    if (!m_comboBox)
        return;
    GridEditorContextUpdate update(this);
    GridWidgetUpdatesDisabled disabled(m_comboBox);
    QString text;
    // Cleared first, because a value that is not bytes never sets it and would otherwise inherit
    // the flag of the value before.
    m_readOnly = false;
    if (value.userType() == QMetaType::QByteArray)
        m_readOnly = !isEditableText(value.toByteArray(), text);
    else
        text = repository()->valueToText(value);
    m_comboBox->textEdit()->setReadOnly(m_readOnly);
    m_comboBox->setText(text);
}

void GridBlobEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    // Bytes go back as bytes, so that a binary column keeps its type; so does a new cell of a column whose
    // default is bytes.
    m_postBytes = value.userType() == QMetaType::QByteArray
                  || ((!value.isValid() || value.isNull()) && repository()
                      && repository()->defaultValue(Qt::EditRole).userType() == QMetaType::QByteArray);
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridBlobEditor::repositoryUpdated()
{
    if (!m_comboBox)
        return;
    GridEditorContextUpdate update(this);
    const GridEditorStyleOption option = siteOption();
    m_comboBox->setIcon(repository()->icon());
    applyTransparentBackground(m_comboBox);
    QTextEdit *textEdit = m_comboBox->textEdit();
    if (textEdit->alignment() != option.decorationAlignment)
        textEdit->setAlignment(option.decorationAlignment);
    if (m_comboBox->isHTML() != repository()->isHTML())
        m_comboBox->setHTML(repository()->isHTML());
    repository()->setProperties(textEdit);
}

void GridBlobEditor::focusInEvent(QFocusEvent *event)
{
    if (m_comboBox && wantsAutoSelect(event))
        m_comboBox->textEdit()->selectAll();
}

void GridBlobEditor::textChanged()
{
    // Text decoded with loss must not be posted, as it would replace the original bytes with
    // different ones.
    if (!m_comboBox || m_readOnly)
        return;
    const QString text = m_comboBox->text();
    if (m_postBytes)
        editingValueUpdated(text.toUtf8(), true);
    else
        editingValueUpdated(text, true);
}

void GridBlobEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    krv_paint_centred_icon(painter, option, centredIconPixmap(option, repository()->icon()));
}

} // namespace Korvan

#include "diztextpropdialog.h"

#include "dizdocument.h"
#include "dizeditorframe.h"
#include "dizformgeometry.h"
#include "dizhtmlhighlighter.h"
#include "dizitemsourcepanel.h"
#include "vedadohttpclient.h"
#include "vedadorichtext_p.h"
#include "vedadotextdocument_p.h"
#include "vedadotextitem.h"
#include "vedadoutils.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPushButton>
#include <QRegularExpression>

namespace {

constexpr int swatchSide = 16;
// QFont::Medium lies between the two weights that the bold button sets.
constexpr int boldThreshold = 57;

/// The source types whose content the editors show and the item keeps as its document template.
bool editsContent(int type)
{
    return type == VedadoItem::Static || type == VedadoItem::File || type == VedadoItem::Url;
}

/// The bytes up to the first zero byte, read as UTF-8.
QString textUpToNul(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

/// The HTML of the text editor. For an item that gives the text its own font, without the font that Qt writes into the
/// body's style: that is the editor's default font, which there stands for the item's. Left in the body it would
/// outrank the item's font in the report, now and after the item's font changes.
QString editorHtml(const QTextEdit *editor, bool itemFont)
{
    QString html = editor->toHtml();
    if (!itemFont)
        return html;
    static const QRegularExpression bodyStyle(QStringLiteral(R"re(<body style="([^"]*)")re"));
    static const QRegularExpression fontDeclaration(QStringLiteral(R"re(\s*font-(family|size|weight|style):[^;]*;)re"));
    const QRegularExpressionMatch body = bodyStyle.match(html);
    if (!body.hasMatch())
        return html;
    QString style = body.captured(1);
    style.remove(fontDeclaration);
    return html.replace(body.capturedStart(1), body.capturedLength(1), style);
}

} // namespace

DIZTextPropDialog::DIZTextPropDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_item(static_cast<VedadoTextItem *>(item)), m_document(document)
{
    setupUi(this);
    textEdit->setDocument(new VedadoTextDocument(textEdit));
    if (m_item->isUsedDefaultFont()) {
        // The editor shows the text in the font and colour the item gives it in the report.
        textEdit->setFont(m_item->font());
        QPalette palette = textEdit->palette();
        palette.setColor(QPalette::Text, m_item->foreColor());
        textEdit->setPalette(palette);
    }
    for (QAbstractScrollArea *editor :
         {static_cast<QAbstractScrollArea *>(textEdit), static_cast<QAbstractScrollArea *>(htmlEdit)})
        dizKeepEditorFrame(editor);
    new DIZHtmlHighlighter(htmlEdit->document());
    for (int size : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(size));

    connect(isPanel->buttonSelect(), &QPushButton::clicked, this, &DIZTextPropDialog::selectFile);
    connect(isPanel->buttonPreview(), &QPushButton::clicked, this, &DIZTextPropDialog::loadContent);
    connect(isPanel, &DIZItemSourcePanel::sourceTypeChanged, this, &DIZTextPropDialog::sourceTypeChanged);
    connect(tab, &QTabWidget::currentChanged, this, &DIZTextPropDialog::tabChanged);
    connect(textEdit, &QTextEdit::currentCharFormatChanged, this, &DIZTextPropDialog::currentCharFormatChanged);
    connect(textEdit, &QTextEdit::cursorPositionChanged, this, &DIZTextPropDialog::cursorPositionChanged);
    connect(tbBold, &QToolButton::clicked, this, &DIZTextPropDialog::textBold);
    connect(tbUnderline, &QToolButton::clicked, this, &DIZTextPropDialog::textUnderline);
    connect(tbItalic, &QToolButton::clicked, this, &DIZTextPropDialog::textItalic);
    for (QToolButton *button : {tbLeft, tbCenter, tbRight, tbJusti})
        connect(button, &QToolButton::clicked, this, &DIZTextPropDialog::textAlign);
    connect(tbColor, &QToolButton::clicked, this, &DIZTextPropDialog::textColor);
    connect(comboFont, &QComboBox::textActivated, this, &DIZTextPropDialog::textFamily);
    connect(comboSize, &QComboBox::textActivated, this, &DIZTextPropDialog::textSize);
    connect(cbAutoHeight, &QCheckBox::stateChanged, this, &DIZTextPropDialog::cbAutoHeightChanged);
    connect(cbPlain, &QCheckBox::stateChanged, this, &DIZTextPropDialog::cbPlainTextChanged);
    connect(cbMarkdown, &QCheckBox::stateChanged, this, &DIZTextPropDialog::cbMarkdownChanged);
    cbMarkdown->hide();

    isPanel->setSourceType(m_item->sourceType());
    isPanel->setSourceText(m_item->text());
    isPanel->setItem(item);
    isPanel->setDocument(document);
    sourceTypeChanged(m_item->sourceType());
    printWhenPanel->setOptions(item, document);

    cbAutoHeight->setChecked(m_item->isAutoHeight());
    cbFix->setChecked(m_item->isSizeFix());
    cbDefaultFont->setChecked(m_item->isUsedDefaultFont());
    cbTemplate->setChecked(m_item->isTemplate());
    cbDefault->setChecked(m_item->isDefaultPosAndSize());
    cbBreakToPage->setChecked(m_item->isAbleToBreak());
    cbPlain->setChecked(m_item->isPlainText());
    cbPinToRight->setChecked(m_item->pinToRight());
    cbMarkdown->setChecked(m_item->isMarkdown());
    cbUseDsAppearance->setChecked(m_item->useDataSourceAppearanceRoles());

    const QString storedTemplate = m_item->documentTemplate();
    if (m_item->sourceType() == VedadoItem::Static) {
        if (storedTemplate.isEmpty()) {
            const QString html = m_item->document()->toHtml();
            loadEditors(html, html);
        } else {
            loadEditors(storedTemplate, storedTemplate);
        }
        textEdit->setFocus();
    } else if (editsContent(m_item->sourceType())) {
        // What the file or URL gave when the report was read, so that a reading that fails now loses nothing.
        loadEditors(storedTemplate, storedTemplate);
    }

    fontChanged(textEdit->font());
    colorChanged(textEdit->textColor());
    alignmentChanged(textEdit->alignment());
    cbAutoHeightChanged(-1);

    htmlEditDirty = false;
    textEditDirty = false;
    connect(textEdit, &QTextEdit::textChanged, this, &DIZTextPropDialog::textEditChanged);
    connect(htmlEdit, &QPlainTextEdit::textChanged, this, &DIZTextPropDialog::htmlEditChanged);

    m_http = new VedadoHttpClient(this);
    connect(m_http, &VedadoHttpClient::finished, this, &DIZTextPropDialog::httpFinished);

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();

    // A Static item's content is its own: it is read from a file only when the user asks for it.
    if (m_item->sourceType() == VedadoItem::File || m_item->sourceType() == VedadoItem::Url)
        loadContent();
}

void DIZTextPropDialog::loadEditors(const QString &html, const QString &code)
{
    showInTextEditor(html);
    htmlEdit->setPlainText(code);
}

/// A text that Qt would take seconds to lay out is refused there, as the report does; the HTML editor keeps it whole,
/// and the text editor, which shows the refusal, cannot be edited until the HTML mends it.
void DIZTextPropDialog::showInTextEditor(const QString &html)
{
    const QString problem = richTextProblem(html);
    textEdit->setReadOnly(!problem.isEmpty());
    if (problem.isEmpty())
        textEdit->setHtml(html);
    else
        textEdit->setPlainText(problem);
}

void DIZTextPropDialog::setContent(const QString &text)
{
    loadEditors(text, text);
    m_contentEdited = true;
    htmlEditDirty = false;
    textEditDirty = false;
}

void DIZTextPropDialog::setDefaultFont(const QFont &font)
{
    if (!textEdit->document()->isEmpty())
        return;
    fontChanged(font);
    QTextCharFormat format;
    format.setFont(font);
    mergeFormatOnWordOrSelection(format);
}

// Formatting tools

void DIZTextPropDialog::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    QTextCursor cursor = textEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    textEdit->mergeCurrentCharFormat(format);
}

void DIZTextPropDialog::textBold()
{
    QTextCharFormat format;
    format.setFontWeight(tbBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void DIZTextPropDialog::textUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(tbUnderline->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void DIZTextPropDialog::textItalic()
{
    QTextCharFormat format;
    format.setFontItalic(tbItalic->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void DIZTextPropDialog::textFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    // Text read from HTML also has a list of families, which outranks the single one.
    format.setFontFamilies({family});
    mergeFormatOnWordOrSelection(format);
}

void DIZTextPropDialog::textSize(const QString &size)
{
    bool ok = false;
    const double points = size.toDouble(&ok);
    if (!ok || points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormatOnWordOrSelection(format);
}

void DIZTextPropDialog::textStyle(int) {}

void DIZTextPropDialog::textColor()
{
    const QColor color = QColorDialog::getColor(textEdit->textColor(), this);
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormatOnWordOrSelection(format);
    colorChanged(color);
}

void DIZTextPropDialog::textAlign()
{
    const std::pair<QToolButton *, Qt::Alignment> buttons[] = {
        {tbLeft, Qt::AlignLeft}, {tbCenter, Qt::AlignHCenter}, {tbRight, Qt::AlignRight}, {tbJusti, Qt::AlignJustify}};
    QObject *pressed = sender();
    for (const auto &[button, alignment] : buttons) {
        if (button == pressed)
            textEdit->setAlignment(alignment);
        button->setChecked(button == pressed);
    }
}

void DIZTextPropDialog::currentCharFormatChanged(const QTextCharFormat &format)
{
    fontChanged(format.font());
    colorChanged(format.foreground().color());
}

void DIZTextPropDialog::cursorPositionChanged() {}

void DIZTextPropDialog::fontChanged(const QFont &font)
{
    comboFont->setCurrentIndex(
        comboFont->findText(QFontInfo(font).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    comboSize->setCurrentIndex(
        comboSize->findText(QString::number(font.pointSizeF()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    tbBold->setChecked(font.weight() > boldThreshold);
    tbItalic->setChecked(font.style() != QFont::StyleNormal);
    tbUnderline->setChecked(font.underline());
}

void DIZTextPropDialog::colorChanged(const QColor &color)
{
    QPixmap swatch(swatchSide, swatchSide);
    swatch.fill(color);
    tbColor->setIcon(swatch);
}

void DIZTextPropDialog::alignmentChanged(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        tbLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        tbCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        tbRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        tbJusti->setChecked(true);
}

// The two editors

void DIZTextPropDialog::htmlEditChanged()
{
    htmlEditDirty = true;
}

void DIZTextPropDialog::textEditChanged()
{
    // What the text editor shows in place of a refused text is never the item's.
    textEditDirty = !textEdit->isReadOnly();
}

void DIZTextPropDialog::tabChanged(int index)
{
    if (index == TextTab && htmlEditDirty)
        showInTextEditor(htmlEdit->toPlainText());
    else if (index == HtmlTab && textEditDirty)
        htmlEdit->setPlainText(editorHtml(textEdit, cbDefaultFont->isChecked()));
    if (htmlEditDirty || textEditDirty)
        m_contentEdited = true;
    htmlEditDirty = false;
    textEditDirty = false;
}

// Enable rules

void DIZTextPropDialog::cbAutoHeightChanged(int state)
{
    if (state == Qt::Checked)
        cbFix->setChecked(false);
    cbFix->setEnabled(state != Qt::Checked);
}

void DIZTextPropDialog::cbPlainTextChanged(int state)
{
    if (state == Qt::Checked) {
        tab->setCurrentIndex(HtmlTab);
        tab->setTabEnabled(TextTab, false);
    } else {
        tab->setTabEnabled(TextTab, true);
    }
}

void DIZTextPropDialog::cbMarkdownChanged(int state)
{
    if (state == Qt::Checked)
        cbPlain->setChecked(true);
}

void DIZTextPropDialog::sourceTypeChanged(int type)
{
    tab->setEnabled(editsContent(type));
}

// Loading

void DIZTextPropDialog::loadContent()
{
    switch (isPanel->sourceType()) {
    case VedadoItem::Static:
    case VedadoItem::File:
    case VedadoItem::Template: {
        // Read as the report reads it: a pipe or a device in the file's place would be waited for or read without end.
        QString content;
        if (!VedadoUtils::fileToStringAll(isPanel->sourceText(), content))
            return;
        setContent(content);
        break;
    }
    case VedadoItem::Url:
        m_http->downloadContent(isPanel->sourceText());
        break;
    default:
        break;
    }
}

void DIZTextPropDialog::httpFinished()
{
    if (m_http->error() != VedadoHttpClient::NoError)
        return;
    setContent(textUpToNul(m_http->content()));
}

void DIZTextPropDialog::selectFile()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Select html file"), QFileInfo(isPanel->sourceText()).absoluteFilePath(),
                                     tr("Text files (*.html *.txt *.xml *.csv)"));
    if (fileName.isEmpty())
        return;
    isPanel->setSourceText(fileName);
    loadContent();
}

// The dialog protocol

void DIZTextPropDialog::applyChanges()
{
    const bool edited = m_contentEdited || textEditDirty || htmlEditDirty;
    if (textEditDirty)
        htmlEdit->setPlainText(editorHtml(textEdit, cbDefaultFont->isChecked()));
    const QString code = htmlEdit->toPlainText();
    const VedadoItem::SourceType type = isPanel->sourceType();
    m_item->setSourceType(type);
    m_item->setText(isPanel->sourceText(), QString());

    // The options first, for they decide how setHtml() reads the code.
    m_item->setAutoHeight(cbAutoHeight->isChecked());
    m_item->setSizeFix(cbFix->isChecked());
    m_item->setUseDefaultFont(cbDefaultFont->isChecked());
    m_item->setTemplate(cbTemplate->isChecked());
    m_item->setDefaultPosAndSize(cbDefault->isChecked());
    printWhenPanel->getOptions(m_item);
    m_item->setAbleToBreak(cbBreakToPage->isChecked());
    m_item->setPlainText(cbPlain->isChecked());
    m_item->setPinToRight(cbPinToRight->isChecked());
    m_item->setMarkdown(cbMarkdown->isChecked());
    m_item->setUseDatasourceAppearanceRoles(cbUseDsAppearance->isChecked());

    m_item->setHtml(code);
    // Untouched editors may show what the item does not store, such as the HTML of an empty document.
    if (editsContent(type) && edited)
        m_item->setDocumentTemplate(code);

    m_item->update();
    if (cbAdjust->isChecked())
        m_item->adjustSize();
    m_document->setDocumentModified();
}

void DIZTextPropDialog::discardChanges() {}

void DIZTextPropDialog::accept()
{
    applyChanges();
    QDialog::accept();
}

void DIZTextPropDialog::reject()
{
    discardChanges();
    QDialog::reject();
}

#pragma once

#include "ui_diztextpropdialog.h"

#include <QDialog>
#include <QTextCharFormat>

class DIZDocument;
class VedadoHttpClient;
class VedadoItem;
class VedadoTextItem;

/// The property dialog of a rich text item: where its content comes from, the content itself in two editors kept
/// in step (formatted text with its tools, and the HTML code), the text options and the common item options. OK
/// writes the form into the item and marks the document modified; Cancel leaves the item as it was.
///
/// The editors are synchronised when the other tab is shown and on OK: code typed in the HTML tab stays as typed
/// until the formatted text is edited again. A file or a URL fills both editors; a Static item reads a file only
/// when asked to by the source panel's buttons, and a file or download that fails leaves the editors as they were.
class DIZTextPropDialog : public QDialog, public Ui::DIZTextPropDialogUI
{
    Q_OBJECT
public:
    /// The item must be a text item; the document's widget becomes the parent.
    DIZTextPropDialog(VedadoItem *item, DIZDocument *document);

    void applyChanges();
    void discardChanges();
    /// Only while the formatted text is empty: shows the font in the tools and makes it the typing format.
    void setDefaultFont(const QFont &font);
    VedadoHttpClient *httpClient() const { return m_http; }

public slots:
    void accept() override;
    void reject() override;

protected slots:
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &family);
    /// A size that is not a positive number is ignored.
    void textSize(const QString &size);
    void textStyle(int style);
    void textColor();
    void textAlign();
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void htmlEditChanged();
    void textEditChanged();
    void selectFile();
    void cbAutoHeightChanged(int state);
    void cbPlainTextChanged(int state);
    void cbMarkdownChanged(int state);
    void tabChanged(int index);
    void sourceTypeChanged(int type);
    /// Reads the file or starts the download that the source panel names.
    void loadContent();
    void httpFinished();

protected:
    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    void fontChanged(const QFont &font);
    void colorChanged(const QColor &color);
    void alignmentChanged(Qt::Alignment alignment);

private:
    enum Tab : int { TextTab = 0, HtmlTab = 1 };

    void loadEditors(const QString &html, const QString &code);
    void showInTextEditor(const QString &html);
    void setContent(const QString &text);

    VedadoTextItem *m_item;
    DIZDocument *m_document;
    bool htmlEditDirty = false;
    bool textEditDirty = false;
    /// The content was edited or loaded since the dialog opened.
    bool m_contentEdited = false;
    VedadoHttpClient *m_http = nullptr;
};

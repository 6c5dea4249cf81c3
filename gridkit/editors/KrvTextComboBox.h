#pragma once

#include "KrvCustomComboBox.h"
#include "KrvGridTextEdit.h"

#include <memory>

namespace Korvan {

/// A drop-down field whose popup holds a text editor, for plain text or HTML.
class TextComboBox : public CustomComboBox
{
    Q_OBJECT
public:
    explicit TextComboBox(QWidget *parent = nullptr);
    ~TextComboBox() override;

    /// HTML or plain text, by the HTML flag.
    QString text() const;
    void setText(const QString &text);
    bool isHTML() const { return m_html; }
    /// Does not convert what the editor holds.
    void setHTML(bool html) { m_html = html; }
    QTextEdit *textEdit() const;

    void showPopup() override;
    void hidePopup() override;
    QWidget *editorWidget() override;
    void undoModified() override;

protected:
    void createPopup() override;
    void saveDefaultState() override;

private Q_SLOTS:
    void textChanged();

private:
    // Owned here until the popup is built, then by the popup.
    QPointer<GridTextEdit> m_textEdit;
    std::unique_ptr<GridTextEdit> m_unparentedTextEdit;
    bool m_html = false;
    QString m_savedText;
};

class TextComboBoxPopup : public CustomComboBoxPopup
{
    Q_OBJECT
public:
    explicit TextComboBoxPopup(CustomComboBox *box);
};

} // namespace Korvan

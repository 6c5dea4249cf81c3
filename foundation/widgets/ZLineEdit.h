#pragma once

#include "ZFont.h"

#include <QLineEdit>

/// A line edit for scripts, which remembers the text that it was last given.
class ZLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZLineEdit(QWidget *pParent = nullptr);
    /// Shows the text without recording it as the original one.
    explicit ZLineEdit(const QString &szText, QWidget *pParent = nullptr);

    /// Also records the text as the original one. It replaces QLineEdit's, so call it on the ZLineEdit itself.
    void setText(const QString &szText);
    /// The text last given to setText(), whatever has been typed since.
    QString originalText() const { return m_originalText; }

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

public slots:
    void backspace() { QLineEdit::backspace(); }
    void del() { QLineEdit::del(); }
    void deselect() { QLineEdit::deselect(); }
    void home(bool bMark) { QLineEdit::home(bMark); }
    void end(bool bMark) { QLineEdit::end(bMark); }
    void insert(const QString &szNewText) { QLineEdit::insert(szNewText); }

private:
    QString m_originalText;
};

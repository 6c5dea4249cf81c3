/*
 * Wraps a line edit in a composite widget and lets code use the whole as if it were the line edit.
 * Accessors and slots forward inline to one inner ZLineEdit, and no copy of its text, mask or
 * cursor is kept here, so a change made directly on the widget from getLineEdit() shows at once
 * through the properties. The signals are declared again because listeners connect to the outer
 * object, and a signal of the inner widget is not one of the outer.
 */
#pragma once

#include "ZAbstractBrowser.h"
#include "ZLineEdit.h"

/// A line edit with a browse button, to which a subclass gives a meaning. The properties, slots and signals are
/// those of the inner line edit.
class ZLineEditBrowser : public ZAbstractBrowser
{
    Q_OBJECT
    Q_PROPERTY(QString inputMask READ inputMask WRITE setInputMask)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool frame READ hasFrame WRITE setFrame)
    Q_PROPERTY(QLineEdit::EchoMode echoMode READ echoMode WRITE setEchoMode)
    Q_PROPERTY(QString displayText READ displayText)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool modified READ isModified WRITE setModified)
    Q_PROPERTY(bool hasSelectedText READ hasSelectedText)
    Q_PROPERTY(QString selectedText READ selectedText)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool undoAvailable READ isUndoAvailable)
    Q_PROPERTY(bool redoAvailable READ isRedoAvailable)
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(Qt::CursorMoveStyle cursorMoveStyle READ cursorMoveStyle WRITE setCursorMoveStyle)
    Q_PROPERTY(bool focus READ editorHasFocus)
public:
    explicit ZLineEditBrowser(QWidget *pParent = nullptr, bool bFocusOnButton = false);

    // Q_INVOKABLE makes this callable by name through the meta-object. The accessors go on using
    // the same widget, so a caller must not delete it.
    Q_INVOKABLE ZLineEdit *getLineEdit() const { return m_lineEdit; }

    using ZAbstractBrowser::setRebotarEventos;
    using ZAbstractBrowser::setSizePolicyFullExpanding;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

    QString inputMask() const { return m_lineEdit->inputMask(); }
    // In a QLineEdit an active mask also decides the length, so setMaxLength() has effect only
    // without one.
    void setInputMask(const QString &szMask) { m_lineEdit->setInputMask(szMask); }
    QString text() const { return m_lineEdit->text(); }
    // In a QLineEdit this clears the undo history and the modified mark, and textChanged follows
    // but textEdited does not.
    void setText(const QString &szText) { m_lineEdit->setText(szText); }
    int maxLength() const { return m_lineEdit->maxLength(); }
    // A text already longer is cut: a limit of 3 turns "12345" into "123".
    void setMaxLength(int nLength) { m_lineEdit->setMaxLength(nLength); }
    bool hasFrame() const { return m_lineEdit->hasFrame(); }
    void setFrame(bool bFrame) { m_lineEdit->setFrame(bFrame); }
    QLineEdit::EchoMode echoMode() const { return m_lineEdit->echoMode(); }
    void setEchoMode(QLineEdit::EchoMode mode) { m_lineEdit->setEchoMode(mode); }
    // Differs from text() under a password echo mode, where this gives the masking characters and
    // text() the real ones.
    QString displayText() const { return m_lineEdit->displayText(); }
    int cursorPosition() const { return m_lineEdit->cursorPosition(); }
    void setCursorPosition(int nPosition) { m_lineEdit->setCursorPosition(nPosition); }
    Qt::Alignment alignment() const { return m_lineEdit->alignment(); }
    void setAlignment(Qt::Alignment alignment) { m_lineEdit->setAlignment(alignment); }
    bool isModified() const { return m_lineEdit->isModified(); }
    void setModified(bool bModified) { m_lineEdit->setModified(bModified); }
    bool hasSelectedText() const { return m_lineEdit->hasSelectedText(); }
    QString selectedText() const { return m_lineEdit->selectedText(); }
    bool dragEnabled() const { return m_lineEdit->dragEnabled(); }
    void setDragEnabled(bool bEnable) { m_lineEdit->setDragEnabled(bEnable); }
    // Read-only stops editing, but the user can still select and copy the text.
    bool isReadOnly() const { return m_lineEdit->isReadOnly(); }
    void setReadOnly(bool bReadOnly);
    bool isUndoAvailable() const { return m_lineEdit->isUndoAvailable(); }
    bool isRedoAvailable() const { return m_lineEdit->isRedoAvailable(); }
    bool hasAcceptableInput() const { return m_lineEdit->hasAcceptableInput(); }
    QString placeholderText() const { return m_lineEdit->placeholderText(); }
    void setPlaceholderText(const QString &szText) { m_lineEdit->setPlaceholderText(szText); }
    Qt::CursorMoveStyle cursorMoveStyle() const { return m_lineEdit->cursorMoveStyle(); }
    void setCursorMoveStyle(Qt::CursorMoveStyle style) { m_lineEdit->setCursorMoveStyle(style); }
    // Looks at the line edit alone, so focus held by the button reads as false.
    bool editorHasFocus() const { return m_lineEdit->hasFocus(); }

public slots:
    // With a selection, this and del() remove the selected text instead of one character.
    void backspace() { m_lineEdit->backspace(); }
    void del() { m_lineEdit->del(); }
    void deselect() { m_lineEdit->deselect(); }
    // With bMark true the text passed over is selected: from position 5 the first five characters
    // are.
    void home(bool bMark) { m_lineEdit->home(bMark); }
    void end(bool bMark) { m_lineEdit->end(bMark); }
    void insert(const QString &szNewText) { m_lineEdit->insert(szNewText); }

signals:
    void cursorPositionChanged(int nOld, int nNuevo);
    void editingFinished();
    void returnPressed();
    void selectionChanged();
    void textChanged(const QString &text);
    void textEdited(const QString &text);

private:
    // Has no initialiser, so the constructor must set it before an accessor runs; none of the
    // inline ones tests it for null.
    ZLineEdit *m_lineEdit;
};

#pragma once

#include "ZCTextEdit.h"

#include <QMainWindow>

class QActionGroup;
class QComboBox;
class QFontComboBox;

/// The platform's text editor with its tool bars. Rich text goes in and out as HTML. Ctrl+Return is passed to the
/// parent as Return, so it presses a dialog's default button.
class ZTextEdit : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool modified READ isModified WRITE setModified)
    Q_PROPERTY(bool acceptRichText READ acceptRichText)
    Q_PROPERTY(bool focus READ editorHasFocus)
public:
    explicit ZTextEdit(QWidget *pParent = nullptr);
    ~ZTextEdit() override;

    /// An empty rich text is an empty string, not an HTML page.
    QString GetText() const;
    /// Leaves the document unmodified.
    void SetText(const QString &szText);

    /// Plain text leaves only the undo and clipboard actions.
    void SetAceptaTextoEnriquecido(bool bRich);
    bool acceptRichText() const { return m_editor->acceptRichText(); }
    void SetReadOnly(bool bReadOnly);
    bool isReadOnly() const { return m_editor->isReadOnly(); }
    bool isModified() const { return m_editor->document()->isModified(); }
    void setModified(bool bModified) { m_editor->document()->setModified(bModified); }
    bool editorHasFocus() const { return m_editor->hasFocus(); }

    /// The tool bars have no context menu.
    QMenu *createPopupMenu() override { return nullptr; }
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

public slots:
    QString text() const { return GetText(); }
    void setText(const QString &szText) { SetText(szText); }
    void append(const QString &szText) { m_editor->append(szText); }
    void clear() { m_editor->clear(); }
    void selectAll() { m_editor->selectAll(); }
    void cut() { m_editor->cut(); }
    void copy() { m_editor->copy(); }
    void paste() { m_editor->paste(); }
    void redo() { m_editor->redo(); }
    void undo() { m_editor->undo(); }
    bool canPaste() const { return m_editor->canPaste(); }
    void zoomIn(int nRange = 1) { m_editor->zoomIn(nRange); }
    void zoomOut(int nRange = 1) { m_editor->zoomOut(nRange); }

    void setContextMenuEnabled(bool bEnabled);

    /// These two show and hide the edit tool bar alone. After hiding, the slots below show no tool bar either.
    void showAllToolBars();
    void hideAllToolBars();
    void showStyleToolBar() { showTools(m_styleBar, m_styles, true); }
    void hideStyleToolBar() { showTools(m_styleBar, m_styles, false); }
    void showFormatToolBar() { showTools(m_formatBar, nullptr, true); }
    void hideFormatToolBar() { showTools(m_formatBar, nullptr, false); }
    void showAlignToolBar() { showTools(m_alignBar, m_alignments, true); }
    void hideAlignToolBar() { showTools(m_alignBar, m_alignments, false); }
    void showListToolBar() { showTools(m_listBar, m_lists, true); }
    void hideListToolBar() { showTools(m_listBar, m_lists, false); }

signals:
    void textChanged();

private slots:
    void OnTextNegrita();
    void OnTextSubrayado();
    void OnTextCursiva();
    void OnTextFamily(const QString &f);
    void OnTextSize(const QString &p);
    void OnTextLista(QAction *pAction);
    void OnTextColor();
    void OnTextAlign(QAction *pAction);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();
    void onCopyAvailable(bool bAvail);

private:
    QAction *createAction(QObject *pOwner, const QString &szText, const QString &szIcon, const QKeySequence &keys);
    void createEditActions();
    void createStyleActions();
    void createParagraphActions();
    void createContextMenu();
    void createToolBars();
    void createFormatToolBar();
    QList<QAction *> editActions() const { return {m_undo, m_redo, m_cut, m_copy, m_paste}; }
    void showTools(QToolBar *pToolBar, QActionGroup *pGroup, bool bShow);

    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    void fontChanged(const QFont &font);
    void colorChanged(const QColor &color);
    void alignmentChanged(Qt::Alignment alignment);

    ZCTextEdit *m_editor;
    bool m_toolBarsShown = true;

    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_bold = nullptr;
    QAction *m_italic = nullptr;
    QAction *m_underline = nullptr;
    QAction *m_color = nullptr;
    QAction *m_numbered = nullptr;
    QAction *m_bulleted = nullptr;
    QActionGroup *m_styles = nullptr;
    QActionGroup *m_alignments = nullptr; ///< Each action's data is its Qt::AlignmentFlag.
    QActionGroup *m_lists = nullptr;

    QToolBar *m_editBar = nullptr;
    QToolBar *m_styleBar = nullptr;
    QToolBar *m_alignBar = nullptr;
    QToolBar *m_listBar = nullptr;
    QToolBar *m_formatBar = nullptr;
    QFontComboBox *m_family = nullptr;
    QComboBox *m_size = nullptr;
};

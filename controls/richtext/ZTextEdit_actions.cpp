/*
 * Creates the actions, then offers the same objects in the editor's context menu and in the tool
 * bars, so a change of state shows in both. The constructor has to call the three functions that
 * create actions first, because the menu and the bars copy the pointers and groups as they are at
 * that moment. The editor must exist before any of them. The family and size boxes are widgets,
 * not actions, so they appear on the format bar alone.
 */
#include "ZTextEdit.h"

#include "ZCIcon.h"

#include <QActionGroup>
#include <QApplication>
#include <QFontComboBox>
#include <QToolBar>

namespace {

// A style's action shows its effect on its own text.
void showInOwnFont(QAction *action, void (QFont::*setStyle)(bool))
{
    QFont font;
    (font.*setStyle)(true);
    action->setFont(font);
}

} // namespace

// The owner decides the kind of action. QAction's constructor joins a QActionGroup given as its
// parent, so actions owned by a group become checkable, and those owned by the window, such as
// undo, do not.
QAction *ZTextEdit::createAction(QObject *pOwner, const QString &szText, const QString &szIcon,
                                 const QKeySequence &keys)
{
    auto *action = new QAction(ZCIcon(szIcon), szText, pOwner);
    action->setShortcut(keys);
    // The shortcut works only while a widget that holds the action has the focus. Two of these
    // editors in one form can therefore use the same keys without ambiguity.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setCheckable(action->actionGroup() != nullptr);
    return action;
}

void ZTextEdit::createEditActions()
{
    m_undo = createAction(this, tr("&Deshacer"), ":/Resources/tg_deshacer.png", QKeySequence::Undo);
    m_redo = createAction(this, tr("&Rehacer"), ":/Resources/tg_rehacer.png", QKeySequence::Redo);
    m_cut = createAction(this, tr("Cor&tar"), ":/Resources/tg_cortar.png", QKeySequence::Cut);
    m_copy = createAction(this, tr("&Copiar"), ":/Resources/tg_copiar.png", QKeySequence::Copy);
    m_paste = createAction(this, tr("&Pegar"), ":/Resources/tg_pegar.png", QKeySequence::Paste);
    connect(m_undo, &QAction::triggered, m_editor, &QTextEdit::undo);
    connect(m_redo, &QAction::triggered, m_editor, &QTextEdit::redo);
    connect(m_cut, &QAction::triggered, m_editor, &QTextEdit::cut);
    connect(m_copy, &QAction::triggered, m_editor, &QTextEdit::copy);
    connect(m_paste, &QAction::triggered, m_editor, &QTextEdit::paste);

    // The signals below report later changes only, so the first state is read from the document.
    m_undo->setEnabled(m_editor->document()->isUndoAvailable());
    m_redo->setEnabled(m_editor->document()->isRedoAvailable());
    // The host can append to a read-only text, which its user must not be able to undo.
    connect(m_editor, &QTextEdit::undoAvailable, this, [this](bool on) { m_undo->setEnabled(on && !isReadOnly()); });
    connect(m_editor, &QTextEdit::redoAvailable, this, [this](bool on) { m_redo->setEnabled(on && !isReadOnly()); });
}

void ZTextEdit::createStyleActions()
{
    m_styles = new QActionGroup(this);
    // Bold, italic and underline can be on together.
    m_styles->setExclusive(false);
    m_bold = createAction(m_styles, tr("&Negrita"), ":/Resources/tt_negrita.png", Qt::CTRL + Qt::Key_B);
    m_italic = createAction(m_styles, tr("&Cursiva"), ":/Resources/tt_italica.png", Qt::CTRL + Qt::Key_I);
    m_underline = createAction(m_styles, tr("&Subrayado"), ":/Resources/tt_subrayado.png", Qt::CTRL + Qt::Key_U);
    // Added directly, not through createAction(), so it is not checkable: it opens a dialog and
    // has no on or off state.
    m_color = m_styles->addAction(tr("&Color..."));
    showInOwnFont(m_bold, &QFont::setBold);
    showInOwnFont(m_italic, &QFont::setItalic);
    showInOwnFont(m_underline, &QFont::setUnderline);

    connect(m_bold, &QAction::triggered, this, &ZTextEdit::OnTextNegrita);
    connect(m_italic, &QAction::triggered, this, &ZTextEdit::OnTextCursiva);
    connect(m_underline, &QAction::triggered, this, &ZTextEdit::OnTextSubrayado);
    connect(m_color, &QAction::triggered, this, &ZTextEdit::OnTextColor);
}

void ZTextEdit::createParagraphActions()
{
    // A new group is exclusive, which keeps a single alignment checked at a time.
    m_alignments = new QActionGroup(this);
    const auto addAlignment = [this](Qt::AlignmentFlag alignment, const QString &text, const QString &icon, int key) {
        // OnTextAlign() applies this value and alignmentChanged() looks an action up by it, so an
        // alignment added without it would do neither.
        createAction(m_alignments, text, icon, key)->setData(int(alignment));
    };
    addAlignment(Qt::AlignLeft, tr("Iz&quierda"), ":/Resources/tt_alin_izq.png", Qt::CTRL + Qt::Key_Q);
    addAlignment(Qt::AlignHCenter, tr("C&entro"), ":/Resources/tt_alin_cen.png", Qt::CTRL + Qt::Key_E);
    addAlignment(Qt::AlignRight, tr("&Derecha"), ":/Resources/tt_alin_dch.png", Qt::CTRL + Qt::Key_D);
    addAlignment(Qt::AlignJustify, tr("&Justificado"), ":/Resources/tt_justificado.png", Qt::CTRL + Qt::Key_J);
    connect(m_alignments, &QActionGroup::triggered, this, &ZTextEdit::OnTextAlign);

    m_lists = new QActionGroup(this);
    // Allows at most one checked action and lets a click uncheck it. OnTextLista() needs this to
    // see that a list is to be removed, since a plainly exclusive group would keep one checked.
    m_lists->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_numbered = createAction(m_lists, tr("&Numeración"), ":/Resources/tt_numeracion.png", Qt::CTRL + Qt::Key_N);
    // Where Ctrl+V means paste, the editor takes it before any action can.
    m_bulleted = createAction(m_lists, tr("&Viñetas"), ":/Resources/tt_vineta.png", Qt::CTRL + Qt::Key_V);
    connect(m_lists, &QActionGroup::triggered, this, &ZTextEdit::OnTextLista);
}

void ZTextEdit::createContextMenu()
{
    // Besides filling the menu, this makes the shortcuts work, because the editor is the widget
    // that has the focus during typing.
    m_editor->addActions(editActions());
    for (const QActionGroup *group : {m_styles, m_alignments, m_lists}) {
        // One separator goes before each group, which gives four sections: edit, style, alignment
        // and lists.
        auto *separator = new QAction(this);
        separator->setSeparator(true);
        m_editor->addAction(separator);
        m_editor->addActions(group->actions());
    }
    setContextMenuEnabled(true);
}

void ZTextEdit::createToolBars()
{
    const auto add = [this](const QString &title, const QList<QAction *> &actions) {
        QToolBar *bar = addToolBar(title);
        bar->addActions(actions);
        return bar;
    };
    m_editBar = add(tr("Edición"), editActions());
    m_styleBar = add(tr("Estilo"), m_styles->actions());
    m_alignBar = add(tr("Alineacion"), m_alignments->actions());
    m_listBar = add(tr("Numeración y viñetas"), m_lists->actions());
    createFormatToolBar();
}

void ZTextEdit::createFormatToolBar()
{
    m_formatBar = addToolBar(tr("Formato"));
    // Docked at the top or bottom, the bar stays horizontal, with room for the boxes side by side.
    m_formatBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);

    // Neither box gets a parent here. Adding them to the bar below makes it their owner.
    m_family = new QFontComboBox;
    m_size = new QComboBox;
    m_size->setEditable(true);
    for (const int size : QFontDatabase::standardSizes())
        m_size->addItem(QString::number(size));
    // A size that is not listed gives -1 and leaves the box without a selection.
    m_size->setCurrentIndex(m_size->findText(QString::number(QApplication::font().pointSize()), Qt::MatchFixedString));

    for (QComboBox *combo : {static_cast<QComboBox *>(m_family), m_size}) {
        // Clears just the Tab bit and keeps click and wheel focus, so Tab does not stop at the
        // boxes on its way through a form.
        combo->setFocusPolicy(Qt::FocusPolicy(combo->focusPolicy() & ~Qt::TabFocus));
        m_formatBar->addWidget(combo);
    }
    // textActivated comes from the user's choice only. With a signal for any change of index,
    // fontChanged() would write a format back into the text whenever the cursor moved.
    connect(m_family, &QComboBox::textActivated, this, &ZTextEdit::OnTextFamily);
    connect(m_size, &QComboBox::textActivated, this, &ZTextEdit::OnTextSize);
}

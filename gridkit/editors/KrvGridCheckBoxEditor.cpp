/*
 * Keeps a check box for a cell and turns its toggles into posted values. Unlike an editor that
 * builds its widget for editing, this one creates the check box when getCellWidget() first asks
 * for it and keeps it when the edit mode changes. Values flow in through updateContext() and
 * setValueToWidget(), and toggles flow out through stateChanged(), which has to tell a user's
 * click from a change made by the editor itself. The repository's tristate setting decides the
 * type of value on both paths and in textToValue().
 */
#include "KrvGridCheckBoxEditor.h"

#include "KrvGridEditorView_p.h"
#include "KrvGridGlobal.h"
#include "KrvGridTexts.h"

namespace Korvan {

namespace {

/// Every flag from MouseClick to ForwardMouseEvent.
constexpr int checkBoxActivationPolicy = 0xFFF;

} // namespace

GridCheckBoxEditorRepository::GridCheckBoxEditorRepository()
{
    setEditorActivationPolicy(GridEditor::ActivationPolicyFlags(checkBoxActivationPolicy));
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_defaultDisplayValue = false;
    m_defaultEditValue = false;
}

GridEditor *GridCheckBoxEditorRepository::createEditor()
{
    return new GridCheckBoxEditor;
}

QString GridCheckBoxEditorRepository::valueToText(const QVariant &value)
{
    return tr_compatible(value.toBool() ? KrvGridTrueString : KrvGridFalseString);
}

bool GridCheckBoxEditorRepository::textToValue(const QString &text, QVariant &value)
{
    // Surrounding blanks are dropped. The translated words must match in case, while the plain
    // English ones need not, so "TRUE" is accepted in any language. Other text returns false and
    // leaves the value untouched.
    const QString word = text.trimmed();
    bool checked = false;
    if (word == tr_compatible(KrvGridTrueString) || word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || word == QLatin1String("1"))
        checked = true;
    else if (word != tr_compatible(KrvGridFalseString) && word.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0
             && word != QLatin1String("0"))
        return false;
    // As the check box posts its state.
    value = m_tristate ? QVariant(int(checked ? Qt::Checked : Qt::Unchecked)) : QVariant(checked);
    // A tristate column gets 2 or 0 from text; no word stands for the partial state 1.
    return true;
}

void GridCheckBoxEditorRepository::setTristate(bool tristate)
{
    m_tristate = tristate;
    changed();
}

void GridCheckBoxEditorRepository::setAppearance(GridCheckBox::Appearance appearance)
{
    m_appearance = appearance;
    changed();
}

GridCheckBoxEditor::~GridCheckBoxEditor()
{
    // The check box outlives edit mode, so it may still exist here, and the base destructor could
    // not reach this override.
    destroyEditModeContext();
}

GridCheckBoxEditorRepository *GridCheckBoxEditor::repository() const
{
    return static_cast<GridCheckBoxEditorRepository *>(editorRepository());
}

void GridCheckBoxEditor::setEditMode(bool editMode)
{
    storeEditMode(editMode);
}

QWidget *GridCheckBoxEditor::getCellWidget()
{
    if (!m_checkBox)
        createEditModeContext();
    return m_checkBox;
}

void GridCheckBoxEditor::createEditModeContext()
{
    // getCellWidget() may already have made the check box; a second one would leak the first and
    // leave it connected.
    if (m_checkBox)
        return;
    m_checkBox = new GridCheckBox(site() ? site()->parent() : nullptr);
    if (repository())
        m_checkBox->setOwner(krv_view_grid(repository()->view()));
    m_checkBox->setHitAnywhereEnabled(true);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &GridCheckBoxEditor::stateChanged);
    repositoryUpdated();
}

void GridCheckBoxEditor::destroyEditModeContext()
{
    delete m_checkBox;
    m_checkBox = nullptr;
}

void GridCheckBoxEditor::setValueToWidget(const QVariant &value)
{
    if (!m_checkBox)
        return;
    GridEditorContextUpdate update(this);
    GridWidgetUpdatesDisabled disabled(m_checkBox);
    Qt::CheckState state = Qt::Unchecked;
    if (repository() && repository()->isTristate()) {
        // Only 1 and 2 are taken over. Any other number, such as 7, and a value that does not
        // convert show as unchecked.
        const int number = value.toInt();
        if (number == Qt::PartiallyChecked || number == Qt::Checked)
            state = Qt::CheckState(number);
    } else if (value.toBool()) {
        state = Qt::Checked;
    }
    if (m_checkBox->checkState() != state)
        m_checkBox->setCheckState(state);
}

void GridCheckBoxEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridCheckBoxEditor::repositoryUpdated()
{
    if (!m_checkBox || !repository())
        return;
    GridEditorContextUpdate update(this);
    const GridEditorStyleOption option = siteOption();
    applyTransparentBackground(m_checkBox);
    if (m_checkBox->isTristate() != repository()->isTristate())
        m_checkBox->setTristate(repository()->isTristate());
    if (m_checkBox->appearance() != repository()->appearance())
        m_checkBox->setAppearance(repository()->appearance());
    if (m_checkBox->alignment() != option.decorationAlignment)
        m_checkBox->setAlignment(option.decorationAlignment);
}

void GridCheckBoxEditor::stateChanged(int state)
{
    if (isContextUpdating())
        return;
    // The check box can be toggled while the cell is not in edit mode. Such a toggle is undone by
    // showing the stored value again, and the signal from that reset is stopped by the check
    // above.
    if (!isEditMode()) {
        setValueToWidget(getContextValue());
        return;
    }
    // A tristate column posts the state number, so a full check is 2; a two-state column posts
    // true or false.
    const QVariant value =
        repository() && repository()->isTristate() ? QVariant(state) : QVariant(state == Qt::Checked);
    editingValueUpdated(value, true);
}

} // namespace Korvan

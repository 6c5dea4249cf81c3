/*
 * Shows a cell's number in a progress bar and lets the user change it in place. The bar is made on
 * first demand, and setEditMode() then only picks its edit field: none, spin buttons or dial. Cell
 * values reach the bar through updateContext() and setValueToWidget(), and its changes go out
 * through valueChanged(). The repository's settings are copied over by repositoryUpdated(), which
 * does nothing until the bar exists.
 */
#include "KrvGridProgressEditor.h"

#include "KrvGridProgressBar.h"

namespace Korvan {

GridProgressEditorRepository::GridProgressEditorRepository()
{
    m_defaultDisplayValue = minimum();
    m_defaultEditValue = minimum();
}

GridEditor *GridProgressEditorRepository::createEditor()
{
    return new GridProgressEditor;
}

void GridProgressEditorRepository::setTextVisible(bool visible)
{
    m_textVisible = visible;
    changed();
}

void GridProgressEditorRepository::setDialEdit(bool dial)
{
    m_dialEdit = dial;
    changed();
}

GridProgressEditor::~GridProgressEditor()
{
    destroyEditModeContext();
}

GridProgressEditorRepository *GridProgressEditor::repository() const
{
    return static_cast<GridProgressEditorRepository *>(editorRepository());
}

void GridProgressEditor::setEditMode(bool editMode)
{
    // The bar stays in both modes; only its edit field changes.
    storeEditMode(editMode);
    getCellWidget();
    if (!editMode)
        m_progressBar->setEditFieldKind(GridProgressBar::NoEditField);
    else if (repository() && repository()->isDialEdit())
        m_progressBar->setEditFieldKind(GridProgressBar::DialEditField);
    else
        m_progressBar->setEditFieldKind(GridProgressBar::SpinEditField);
    // setEditFieldKind() only stores the kind, so the repaint has to be asked for here.
    m_progressBar->update();
}

QWidget *GridProgressEditor::getCellWidget()
{
    if (!m_progressBar)
        createEditModeContext();
    return m_progressBar;
}

void GridProgressEditor::createEditModeContext()
{
    if (m_progressBar)
        return;
    m_progressBar = new GridProgressBar(site() ? site()->parent() : nullptr);
    m_progressBar->setProperty("_q_no_animation", true);
    connect(m_progressBar, &QProgressBar::valueChanged, this, &GridProgressEditor::valueChanged);
    repositoryUpdated();
}

void GridProgressEditor::destroyEditModeContext()
{
    delete m_progressBar;
    m_progressBar = nullptr;
}

void GridProgressEditor::setValueToWidget(const QVariant &value)
{
    if (!m_progressBar)
        return;
    GridEditorContextUpdate update(this);
    const int number = value.toInt();
    if (m_progressBar->value() == number)
        return;
    GridWidgetUpdatesDisabled disabled(m_progressBar);
    // QProgressBar ignores a value outside its range, so the number is bounded first: with a range
    // of 0 to 100 and no wrapping, 130 shows as 100 instead of leaving the old value standing.
    m_progressBar->setValue(m_progressBar->bound(number));
}

void GridProgressEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridProgressEditor::repositoryUpdated()
{
    if (!m_progressBar)
        return;
    GridEditorContextUpdate update(this);
    const GridEditorStyleOption option = siteOption();
    Q_UNUSED(option)
    applyTransparentBackground(m_progressBar);
    GridProgressEditorRepository *repository = this->repository();
    if (!repository)
        return;
    const int maximum = int(repository->maximum());
    const int minimum = int(repository->minimum());
    // Each QProgressBar setter moves the other end if the two would cross. Going from 0..100 to
    // 200..300 passes through 0..300. Should the minimum exceed the maximum, it is written last
    // and becomes both ends.
    if (m_progressBar->maximum() != maximum)
        m_progressBar->setMaximum(maximum);
    if (m_progressBar->minimum() != minimum)
        m_progressBar->setMinimum(minimum);
    if (m_progressBar->isTextVisible() != repository->isTextVisible())
        m_progressBar->setTextVisible(repository->isTextVisible());
    if (m_progressBar->singleStep() != repository->singleStep())
        m_progressBar->setSingleStep(repository->singleStep());
    if (m_progressBar->wrapping() != repository->wrapping())
        m_progressBar->setWrapping(repository->wrapping());
}

void GridProgressEditor::valueChanged(int value)
{
    // QProgressBar emits its signal from inside setValue(), so this slot also runs for values that
    // setValueToWidget() sets.
    editingValueUpdated(value, true);
}

} // namespace Korvan

/*
 * Holds the settings that editors share and turns values into text and back. A setter that takes
 * effect ends in changed(), which raises the generation and tells the view; editors compare that
 * number with the one noted beside their cached text. Default values are kept here until
 * initialize() brings a data binding, which then stores and answers them. Both
 * valueToDisplayText() and widthForHeight() build on valueToText().
 */
#include "KrvGridEditorRepository.h"

#include "KrvGridEditorView_p.h"
#include "KrvGridModelDataBinding.h"

#include <QFontMetrics>

namespace Korvan {

GridEditorRepository::GridEditorRepository() = default;

GridEditorRepository::~GridEditorRepository() = default;

int GridEditorRepository::widthForHeight(int height, const QVariant &value)
{
    Q_UNUSED(height)
    const QString text = valueToText(value);
    // An empty text gives -1 instead of a width, so the slack below is not reported for it.
    if (text.isEmpty())
        return -1;
    const QFontMetrics metrics(krv_view_zoomed_font(m_view));
    // One font height is added as slack: a text 50 pixels wide in a font 14 high gives 64.
    return metrics.size(Qt::TextSingleLine, text).width() + metrics.height();
}

int GridEditorRepository::heightForWidth(int width, const QVariant &value)
{
    Q_UNUSED(width)
    Q_UNUSED(value)
    return -1;
}

QString GridEditorRepository::valueToText(const QVariant &value)
{
    return value.toString();
}

QString GridEditorRepository::valueToDisplayText(const QVariant &value)
{
    return valueToText(value);
}

bool GridEditorRepository::textToValue(const QString &text, QVariant &value)
{
    // Any text is a value here, the empty one included, so this conversion cannot fail.
    value = text;
    return true;
}

void GridEditorRepository::initialize(GridViewBase *view, GridModelDataBinding *binding)
{
    m_view = view;
    m_dataBinding = binding;
    // Defaults set before there was a binding are handed over, because defaultValue() asks only
    // the binding from now on. A binding with isAutoValue() is left as it is.
    if (binding && !binding->isAutoValue()) {
        binding->setDefaultValue(m_defaultDisplayValue, Qt::DisplayRole);
        binding->setDefaultValue(m_defaultEditValue, Qt::EditRole);
    }
}

void GridEditorRepository::setAlignment(Qt::Alignment alignment)
{
    // An unchanged setting stops here; going on would make editors rebuild their cached text and
    // notify the view for nothing.
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    changed();
}

void GridEditorRepository::setIcon(const QIcon &icon)
{
    // QIcon has no equality operator, so each call counts as a change.
    m_icon = icon;
    changed();
}

void GridEditorRepository::setIconAlignment(Qt::Alignment alignment)
{
    if (alignment == m_iconAlignment)
        return;
    m_iconAlignment = alignment;
    changed();
}

void GridEditorRepository::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    changed();
}

void GridEditorRepository::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    changed();
}

void GridEditorRepository::setTransparentBackground(bool transparent)
{
    if (transparent == m_transparentBackground)
        return;
    m_transparentBackground = transparent;
    changed();
}

void GridEditorRepository::setEditorActivationPolicy(GridEditor::ActivationPolicyFlags policy)
{
    if (policy == m_editorActivationPolicy)
        return;
    m_editorActivationPolicy = policy;
    changed();
}

void GridEditorRepository::setAutoSelect(bool autoSelect)
{
    if (autoSelect == m_autoSelect)
        return;
    m_autoSelect = autoSelect;
    changed();
}

void GridEditorRepository::setHintVisible(bool visible)
{
    if (visible == m_hintVisible)
        return;
    m_hintVisible = visible;
    changed();
}

void GridEditorRepository::setValidateOnEnter(bool validate)
{
    if (validate == m_validateOnEnter)
        return;
    m_validateOnEnter = validate;
    changed();
}

void GridEditorRepository::setValidationEnabled(bool enabled)
{
    m_validationEnabled = enabled;
    changed();
}

void GridEditorRepository::setValidator(QValidator *validator)
{
    // Only the pointers are compared, so passing the same validator again after altering it does
    // nothing.
    if (validator == m_validator)
        return;
    m_validator = validator;
    changed();
}

QVariant GridEditorRepository::defaultValue(Qt::ItemDataRole role) const
{
    if (m_dataBinding)
        return m_dataBinding->defaultValue(role);
    if (role == Qt::DisplayRole)
        return m_defaultDisplayValue;
    if (role == Qt::EditRole)
        return m_defaultEditValue;
    // A role that was never given a default yields an invalid QVariant.
    return m_otherDefaultValues.value(role);
}

void GridEditorRepository::setDefaultValue(const QVariant &value, Qt::ItemDataRole role)
{
    if (m_dataBinding)
        m_dataBinding->setDefaultValue(value, role);
    else if (role == Qt::DisplayRole)
        m_defaultDisplayValue = value;
    else if (role == Qt::EditRole)
        m_defaultEditValue = value;
    else
        m_otherDefaultValues.insert(role, value);
}

void GridEditorRepository::removeDefaultValue(Qt::ItemDataRole role)
{
    // For the two roles with their own fields, an invalid QVariant stands for no default, the same
    // answer defaultValue() gives for a role missing from the hash.
    if (m_dataBinding)
        m_dataBinding->removeDefaultValue(role);
    else if (role == Qt::DisplayRole)
        m_defaultDisplayValue = QVariant();
    else if (role == Qt::EditRole)
        m_defaultEditValue = QVariant();
    else
        m_otherDefaultValues.remove(role);
}

void GridEditorRepository::changed()
{
    // Raised before the view is told, so that a repaint made in answer already finds the cached
    // texts stale. Without a view the number still moves, and editors notice it when they next
    // need their text.
    ++m_generation;
    if (m_view)
        krv_view_repository_changed(m_view, this);
}

} // namespace Korvan

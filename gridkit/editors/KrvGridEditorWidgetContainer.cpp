#include "KrvGridEditorWidgetContainer.h"

#include "KrvGridComboBoxEditor.h"
#include "KrvGridDateTimeEditor.h"
#include "KrvGridEditorFactory_p.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridNumericEditor.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvRichText_p.h"

#include <QAbstractItemModel>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

namespace Korvan {

namespace {

/// 1e13 as a float holds it: the widest range that a value field offers for numbers.
constexpr double NumberLimit = 9999999827968.0;

/// The binding's default values, written back after a repository has put its own there.
class DefaultValuesKeeper
{
public:
    explicit DefaultValuesKeeper(GridModelDataBinding *binding) : m_binding(binding), m_values(binding->defaultValues())
    {}
    ~DefaultValuesKeeper()
    {
        m_binding->removeDefaultValues();
        for (auto value = m_values.cbegin(); value != m_values.cend(); ++value)
            m_binding->setDefaultValue(value.value(), value.key());
    }

private:
    Q_DISABLE_COPY(DefaultValuesKeeper)
    GridModelDataBinding *m_binding;
    const QHash<Qt::ItemDataRole, QVariant> m_values;
};

/// A widget made once its window stands joins the end of the window's tab chain. The value is typed where its field
/// is read, so the editor's widget follows the last widget before the field that Tab stops at.
void takeTabPlace(QWidget *field, QWidget *widget)
{
    for (QWidget *before = field->previousInFocusChain(); before && before != field && before != field->window();
         before = before->previousInFocusChain()) {
        if (!field->isAncestorOf(before) && (before->focusPolicy() & Qt::TabFocus)) {
            QWidget::setTabOrder(before, widget);
            return;
        }
    }
}

/// Qt's date and time fields refuse a digit typed into a section that is already full, or over a selection of
/// several sections: a field clicked into and typed over kept its value. The first letter or digit typed after a click
/// into a section, and any that the field would refuse where the cursor stands, is typed over the section there
/// instead, as after Tab; the field goes on to the next section as that fills, as Qt's own does. It lives as the
/// field's child.
class SectionTyping : public QObject
{
public:
    explicit SectionTyping(QDateTimeEdit *edit) : QObject(edit), m_edit(edit), m_line(edit->findChild<QLineEdit *>())
    {
        edit->installEventFilter(this);
        if (m_line)
            m_line->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_line && event->type() == QEvent::MouseButtonPress) {
            m_clicked = true;
        } else if (watched == m_edit && event->type() == QEvent::KeyPress && m_line) {
            selectTypedOverSection(static_cast<QKeyEvent *>(event));
            m_clicked = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void selectTypedOverSection(const QKeyEvent *event)
    {
        const QString typed = event->text();
        if (m_edit->isReadOnly() || typed.isEmpty() || !typed.at(0).isLetterOrNumber()
            || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
            return;
        const int at = m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
        if (!(m_clicked && !m_line->hasSelectedText()) && !refuses(typed, at))
            return;
        // The field takes the section at the cursor as its current one.
        m_line->setCursorPosition(at);
        m_edit->setSelectedSection(m_edit->currentSection());
    }

    /// Whether the field would refuse the text typed where it stands.
    bool refuses(const QString &typed, int at) const
    {
        QString text = m_line->text();
        text.remove(at, m_line->selectedText().size());
        text.insert(at, typed);
        int position = at + typed.size();
        const QValidator *validator = m_line->validator();
        return validator && validator->validate(text, position) == QValidator::Invalid;
    }

    QDateTimeEdit *m_edit;
    QLineEdit *m_line;
    /// Whether the field was clicked into since the last key.
    bool m_clicked = false;
};

} // namespace

GridEditorWidgetContainer::GridEditorWidgetContainer(QWidget *parent) : QWidget(parent) {}

GridEditorWidgetContainer::~GridEditorWidgetContainer()
{
    dropEditor();
}

void GridEditorWidgetContainer::dropEditor()
{
    if (m_editor) {
        m_editor->setEditMode(false);
        m_editor.reset();
    }
    m_repository.reset();
    m_editorWidget = nullptr;
}

void GridEditorWidgetContainer::setColumn(GridColumn *column)
{
    dropEditor();
    m_column = column;
    m_modelAlignment.clear();
    if (!column || !column->editorRepository())
        return;
    GridViewBase *view = column->view();
    GridModelDataBinding *binding = column->dataBinding();
    if (!view || !binding)
        return;

    QVariant sample;
    const GridRow first = view->modelController()->getGridRow(0);
    // A filter that leaves no row is the one a user most wants to change: the model's first row then tells the kind
    // of value, or its numbers, dates and ticks would be asked for as texts, which match none of them.
    const int sampleRow = first.isValid()                                  ? first.modelRowIndex()
                          : view->model() && view->model()->rowCount() > 0 ? 0
                                                                           : -1;
    if (sampleRow >= 0) {
        sample = binding->value(sampleRow, binding->displayRole());
        // The cells take their alignment from the model where it gives one, and a check box stands by it.
        if (view->optionsref()->modelDecoration())
            binding->getValue(sampleRow, Qt::TextAlignmentRole, m_modelAlignment);
    }

    const GridEditor::Type kind = krv_editor_kind_for_value(sample);
    m_repository.reset(krv_new_editor_repository(kind));
    if (kind == GridEditor::Numeric)
        static_cast<GridNumericEditorRepository *>(m_repository.get())->setRange(-NumberLimit, NumberLimit);
    {
        const DefaultValuesKeeper keeper(binding);
        m_repository->initialize(view, binding);
    }

    m_editor.reset(m_repository->createEditor());
    m_editor->initEditor(m_repository.get(), this);
    m_editor->setEditMode(true);
    QVariant start = binding->defaultValue(binding->editRole());
    // A lookup's cells show texts for its keys, and its field edits a text: a new row's key, or the blank of a number
    // key, would stand in the field as "0", and be looked for as that text.
    if (kind == GridEditor::String && binding->relationMode() == GridModelDataBinding::RelationLookup
        && start.userType() != QMetaType::QString)
        start = QString();
    m_editor->updateContext(start);
    // A date widget cannot show a blank: it shows a date of its own, and a condition must get the date it shows.
    auto *dates = qobject_cast<GridDateTimeEditor *>(m_editor.get());
    if (dates && m_editor->getContextValue().isNull())
        m_editor->updateContext(dates->shownValue());

    QWidget *widget = m_editor->getCellWidget();
    if (!widget)
        return;
    widget->setAttribute(Qt::WA_NoSystemBackground, false);
    widget->setEnabled(true);
    widget->show();
    if (auto *dateTime = qobject_cast<QDateTimeEdit *>(widget))
        new SectionTyping(dateTime);
    takeTabPlace(this, widget);
    m_editorWidget = widget;
    widget->setGeometry(0, 0, width(), height());
    setMinimumSize(widget->minimumSize());
    setMaximumSize(widget->maximumSize());
    updateGeometry();
}

bool GridEditorWidgetContainer::getEditorValue(QVariant &value)
{
    GridModelDataBinding *binding = dataBinding();
    if (!m_editor || !binding)
        return true;
    if (!m_editor->validate())
        return false;
    QVariant result = m_editor->getContextValue();
    // Only a list editor gives a key; a typed text is what the cells show already.
    if (binding->relationMode() == GridModelDataBinding::RelationLookup && binding->relationModel()
        && qobject_cast<GridComboBoxEditor *>(m_editor.get())) {
        Qt::ItemDataRole relationRole = binding->displayRole();
        const QModelIndex index = binding->findRelationModelIndex(result, binding->displayRole(), relationRole);
        result = index.isValid() ? index.data(relationRole) : QVariant();
    }
    value = result;
    return true;
}

QSize GridEditorWidgetContainer::sizeHint() const
{
    if (m_editorWidget)
        return m_editorWidget->sizeHint();
    return QLineEdit().sizeHint();
}

QSize GridEditorWidgetContainer::minimumSizeHint() const
{
    return m_editorWidget ? m_editorWidget->minimumSizeHint() : QWidget::minimumSizeHint();
}

void GridEditorWidgetContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_editorWidget)
        m_editorWidget->setGeometry(0, 0, width(), height());
}

void GridEditorWidgetContainer::invalidate(bool all)
{
    Q_UNUSED(all)
    update();
}

GridModelDataBinding *GridEditorWidgetContainer::dataBinding() const
{
    return m_column ? m_column->dataBinding() : nullptr;
}

QModelIndex GridEditorWidgetContainer::modelIndex() const
{
    return {};
}

QWidget *GridEditorWidgetContainer::parent() const
{
    return const_cast<GridEditorWidgetContainer *>(this);
}

QRect GridEditorWidgetContainer::geometry() const
{
    return {0, 0, width(), height()};
}

bool GridEditorWidgetContainer::isEnabled() const
{
    return true;
}

bool GridEditorWidgetContainer::isSelected() const
{
    return true;
}

void GridEditorWidgetContainer::initOption(GridEditorStyleOption *option)
{
    GridEditorRepository *repository = m_column ? m_column->editorRepository() : nullptr;
    GridViewBase *view = m_column ? m_column->view() : nullptr;
    if (!view)
        return;
    Qt::Alignment alignment = repository ? repository->alignment() : Qt::Alignment(Qt::AlignCenter);
    if (m_modelAlignment.isValid())
        alignment = Qt::Alignment(m_modelAlignment.toInt());
    krv_init_editor_option(view, option, dataBinding(), GridRow(), m_column->index(), false, false, false,
                           repository && repository->isEnabled(), false, underMouse(), geometry(), alignment);
    // The field stands in its window and writes in the window's font: measured in the cells' zoomed font, it would
    // not seem tall enough for its frame, and lose it.
    option->font = font();
    option->fontMetrics = fontMetrics();
}

void GridEditorWidgetContainer::showHint(const QString &text) const
{
    // A validation handler's hint may quote the value entered, which may come from anywhere, as a tool tip does.
    const QPoint at = mapToGlobal(QPoint(0, 0));
    QToolTip::showText(at, krv_shown_tool_tip(text, at), const_cast<GridEditorWidgetContainer *>(this));
}

void GridEditorWidgetContainer::updateCursor(const QCursor &cursor)
{
    setCursor(cursor);
}

void GridEditorWidgetContainer::linkActivated(const QString &anchor)
{
    Q_UNUSED(anchor)
}

} // namespace Korvan

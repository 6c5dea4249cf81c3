/*
 * Builds the editor repository of a column in two steps: a choice of editor kind with its summary
 * types, then construction and setup of the matching repository. An explicit editor type on the
 * column decides the kind; with the automatic type, the display value of grid row 0 decides it.
 * The binding is adjusted before the repository is initialized with it, and the creation signal
 * goes out once the setup is done. The two free functions give other code the same value-to-kind
 * and kind-to-repository mappings.
 */
#include "KrvGridViewBase.h"

#include "KrvGridEditorFactory_p.h"

#include "KrvGridBlobEditor.h"
#include "KrvGridCheckBoxEditor.h"
#include "KrvGridComboBoxEditor.h"
#include "KrvGridDateTimeEditor.h"
#include "KrvGridDelegateAdapterEditor.h"
#include "KrvGridMemoEditor.h"
#include "KrvGridNumericEditor.h"
#include "KrvGridPictureComboBoxEditor.h"
#include "KrvGridPictureEditor.h"
#include "KrvGridProgressEditor.h"
#include "KrvGridStringEditor.h"
#include "KrvGridTableEditor.h"

// Which editor a column gets: the kind its editor type names, or else the kind that suits its data.

namespace Korvan {

namespace {

using Summary = GridSummary;

// The sets differ in what can be done with the values: count them, order them as well, or add them
// up too. Truths is Numbers without the average.
constexpr GridSummary::SummaryTypes CountOnly = Summary::CountSummary;
constexpr GridSummary::SummaryTypes Ordered = Summary::MinSummary | Summary::MaxSummary | Summary::CountSummary;
constexpr GridSummary::SummaryTypes Numbers =
    Summary::SumSummary | Summary::MinSummary | Summary::MaxSummary | Summary::CountSummary | Summary::AvgSummary;
constexpr GridSummary::SummaryTypes Truths =
    Summary::SumSummary | Summary::MinSummary | Summary::MaxSummary | Summary::CountSummary;

/// The flags of a cell of the first row when there is none.
constexpr Qt::ItemFlags NoRowFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;

// Keeps a kind and its summary types together, so that each switch below settles both in one
// place.
struct Choice
{
    GridEditor::Type kind;
    GridSummary::SummaryTypes summaries;
};

/// The kind for an explicit editor type. A check box keeps the summary types its binding has.
Choice choiceForType(GridEditor::Type type)
{
    switch (type) {
    case GridEditor::Memo:
    case GridEditor::Blob:
    case GridEditor::ComboBox:
    case GridEditor::Table:
    case GridEditor::Picture:
    case GridEditor::PictureComboBox:
    case GridEditor::DelegateAdapter:
        return {type, CountOnly};
    case GridEditor::Numeric:
    case GridEditor::Time:
    case GridEditor::Progress:
        return {type, Numbers};
    case GridEditor::DateTime:
    case GridEditor::Date:
        return {type, Ordered};
    case GridEditor::CheckBox:
        return {type, GridSummary::SummaryTypes()};
    // Auto ends up as a string editor here, but createEditorRepository sends automatic columns to
    // choiceForData instead.
    case GridEditor::Auto:
    case GridEditor::String:
        break;
    }
    return {GridEditor::String, CountOnly};
}

/// The kind that suits a value of the first row.
Choice choiceForData(const QVariant &value)
{
    // The cast to int lets the switch take type ids that are not in the enumeration, such as those
    // of registered custom types. They reach the default branch, as does an invalid value from a
    // grid without rows, and get a string editor that can only be counted.
    switch (int(value.type())) {
    case QVariant::Bool:
        return {GridEditor::CheckBox, Truths};
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
        return {GridEditor::Numeric, Numbers};
    case QVariant::Char:
        return {GridEditor::String, Ordered};
    case QVariant::Map:
    case QVariant::List:
    case QVariant::StringList:
        return {GridEditor::ComboBox, CountOnly};
    case QVariant::Date:
        return {GridEditor::Date, Ordered};
    case QVariant::Time:
        return {GridEditor::Time, Numbers};
    case QVariant::DateTime:
        return {GridEditor::DateTime, Ordered};
    case QVariant::Pixmap:
    case QVariant::Icon:
    case QVariant::Image:
    case QVariant::Bitmap:
        return {GridEditor::PictureComboBox, CountOnly};
    default:
        break;
    }
    return {GridEditor::String, CountOnly};
}

// Returns a new object on each call. The class made for CheckBox and for Numeric must stay as it
// is here, because createEditorRepository casts the result to those classes by kind alone.
GridEditorRepository *makeRepository(GridEditor::Type kind)
{
    switch (kind) {
    case GridEditor::Memo:
        return new GridMemoEditorRepository;
    case GridEditor::Blob:
        return new GridBlobEditorRepository;
    case GridEditor::Numeric:
        return new GridNumericEditorRepository;
    case GridEditor::CheckBox:
        return new GridCheckBoxEditorRepository;
    case GridEditor::ComboBox:
        return new GridComboBoxEditorRepository;
    case GridEditor::DateTime:
        return new GridDateTimeEditorRepository;
    case GridEditor::Time:
        return new GridTimeEditorRepository;
    case GridEditor::Date:
        return new GridDateEditorRepository;
    case GridEditor::Picture:
        return new GridPictureEditorRepository;
    case GridEditor::PictureComboBox:
        return new GridPictureComboBoxEditorRepository;
    case GridEditor::DelegateAdapter:
        return new GridDelegateAdapterEditorRepository;
    case GridEditor::Progress:
        return new GridProgressEditorRepository;
    case GridEditor::Table:
        return new GridTableEditorRepository;
    case GridEditor::Auto:
    case GridEditor::String:
        break;
    }
    return new GridStringEditorRepository;
}

} // namespace

// Gives access to the mapping that the unnamed namespace hides; the summary types of the choice
// are dropped.
GridEditor::Type krv_editor_kind_for_value(const QVariant &value)
{
    return choiceForData(value).kind;
}

GridEditorRepository *krv_new_editor_repository(GridEditor::Type kind)
{
    return makeRepository(kind);
}

// Returns null for a column without a data binding. Besides creating the repository, it changes
// the binding itself: its summary types and, for tristate check boxes, its roles.
GridEditorRepository *GridViewBase::createEditorRepository(const GridColumn *column)
{
    GridModelDataBinding *binding = column->dataBinding();
    if (!binding)
        return nullptr;

    const GridRow first = m_controller->getGridRow(0);
    Qt::ItemFlags flags = NoRowFlags;
    QVariant display;
    QVariant edit;
    if (first.isValid()) {
        const int modelRow = first.modelRowIndex();
        const QModelIndex index = m_controller->modelIndex(modelRow, binding->column());
        // An index that is not valid gives no flags at all, so the column cannot become tristate.
        flags = index.isValid() ? model()->flags(index) : Qt::ItemFlags();
        display = binding->value(modelRow, binding->displayRole());
        edit = binding->value(modelRow, binding->editRole());
        // A model that answers just the display role still gives a usable edit value, from which
        // the default value and the numeric type are taken further down.
        if (edit == QVariant())
            edit = display;
    }

    // The display value decides, not the edit value: a cell that shows the text "5" but edits the
    // integer 5 gets a string editor, while one that shows the integer 5 gets a numeric editor
    // with all five summary types.
    const Choice choice =
        column->editorType() != GridEditor::Auto ? choiceForType(column->editorType()) : choiceForData(display);
    const bool tristate = flags.testFlag(Qt::ItemIsAutoTristate);
    // Summary types are replaced in every case but one: a check box the column asked for
    // explicitly, whose choice carries an empty set that would wipe out those of the binding.
    if (choice.kind != GridEditor::CheckBox)
        binding->setSupportedSummaryTypes(choice.summaries);
    else if (column->editorType() == GridEditor::Auto)
        binding->setSupportedSummaryTypes(choice.summaries);
    // Has to come before initialize and the default values, which use the binding and its roles as
    // they are set here.
    if (choice.kind == GridEditor::CheckBox && tristate) {
        binding->setDisplayRole(Qt::CheckStateRole);
        binding->setEditRole(Qt::CheckStateRole);
    }

    GridEditorRepository *repository = makeRepository(choice.kind);
    repository->initialize(this, binding);
    // A variant built from a type id and a null pointer holds the default value of that type, so a
    // first row showing the integer 1234 gives a default of 0, not 1234.
    if (display.isValid())
        repository->setDefaultValue(QVariant(display.userType(), nullptr), binding->displayRole());
    if (edit.isValid())
        repository->setDefaultValue(QVariant(edit.userType(), nullptr), binding->editRole());
    if (choice.kind == GridEditor::CheckBox)
        static_cast<GridCheckBoxEditorRepository *>(repository)->setTristate(tristate);
    // A number column chosen by its data edits in its own type over the type's range; the repository's default
    // range of 0 to 99.99 would cut 1234 down and write a double back.
    if (choice.kind == GridEditor::Numeric && column->editorType() == GridEditor::Auto && edit.isValid())
        static_cast<GridNumericEditorRepository *>(repository)->setValueType(QVariant::Type(edit.userType()));
    repository->setAlignment(column->textAlignment());
    // Sent last, so that a connected slot gets a configured repository and its own changes are not
    // overwritten here.
    emit editorRepositoryCreated(column, repository);
    return repository;
}

} // namespace Korvan

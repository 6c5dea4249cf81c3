/*
 * Edits a cell with a combo box whose items come from a relation model or from a list held under
 * the items role. setValueToWidget() picks the source, fills the box, selects the item that
 * matches the value and records the kind of list in m_listKind. On the way back,
 * currentIndexChanged() and editTextChanged() turn an index or typed text into a value, mostly
 * through resolveValue(), and post it. Both slots return early while the editor itself is updating
 * the box, so loading a value does not post it again.
 */
#include "KrvGridComboBoxEditor.h"

#include "KrvGridModelDataBinding.h"
#include "KrvGridPaintHelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace Korvan {

namespace {

/// The types of value that a combo box cell can match against its items.
bool isMatchable(const QVariant &value)
{
    // Only the type is looked at, not the content. A value of another type, an invalid one or a
    // boolean among them, selects no item.
    switch (int(value.userType())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QUuid:
        return true;
    default:
        return false;
    }
}

/// The combo box of a cell. A cell shows its widget through a graphics proxy, off the screen, so Qt's combo box
/// takes itself for one that is not on a screen and lets its list run past the screen's edges; the list is kept
/// within the screen that shows the cell, as the list of a combo box in a window is.
class GridCellComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        // The base class has to open the list first, because its window and geometry are corrected
        // from what it chose.
        QComboBox::showPopup();
        QWidget *list = view() ? view()->window() : nullptr;
        const QScreen *screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
        // A list that shares the combo box's own window is no separate popup, and moving it would
        // move that window.
        if (!list || list == window() || !list->isVisible() || !screen)
            return;
        const QRect room = screen->availableGeometry();
        QRect place = list->geometry();
        // The size is cut before the position is changed; a list larger than the screen could not
        // be brought inside by moving alone. On a screen with rows 0 to 1079, a list at 1000 with
        // a height of 200 ends at 1199 and is moved up to start at 880.
        place.setHeight(qMin(place.height(), room.height()));
        place.setWidth(qMin(place.width(), room.width()));
        if (place.bottom() > room.bottom())
            place.moveBottom(room.bottom());
        if (place.top() < room.top())
            place.moveTop(room.top());
        if (place.right() > room.right())
            place.moveRight(room.right());
        if (place.left() < room.left())
            place.moveLeft(room.left());
        if (place == list->geometry())
            return;
        list->setGeometry(place);
        // A list made smaller may no longer show its current item.
        view()->scrollTo(view()->currentIndex(), QAbstractItemView::EnsureVisible);
    }
};

} // namespace

GridComboBoxEditorRepository::GridComboBoxEditorRepository()
{
    m_defaultDisplayValue = QVariant(QVariant::Int);
    m_defaultEditValue = QVariant(QVariant::Int);
}

GridEditor *GridComboBoxEditorRepository::createEditor()
{
    return new GridComboBoxEditor;
}

void GridComboBoxEditorRepository::initialize(GridViewBase *view, GridModelDataBinding *binding)
{
    GridEditorRepository::initialize(view, binding);
    // Gives itemList() an empty string list to fall back on for a cell without a model index.
    // fillItems() then clears the box, whereas an invalid variant would make it return early.
    setDefaultValue(QStringList(), Qt::ItemDataRole(KrvGridComboBoxItemsRole));
}

GridComboBoxEditor::~GridComboBoxEditor()
{
    // Virtual dispatch no longer reaches this override from the base destructor, so the combo box
    // is deleted here.
    destroyEditModeContext();
}

GridComboBoxEditorRepository *GridComboBoxEditor::repository() const
{
    return static_cast<GridComboBoxEditorRepository *>(editorRepository());
}

QWidget *GridComboBoxEditor::getCellWidget()
{
    return m_comboBox;
}

void GridComboBoxEditor::createEditModeContext()
{
    m_comboBox = new GridCellComboBox(site() ? site()->parent() : nullptr);
    // Typed text is a value, not a new item of the list.
    m_comboBox->setInsertPolicy(QComboBox::NoInsert);
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GridComboBoxEditor::currentIndexChanged);
    connect(m_comboBox, &QComboBox::editTextChanged, this, &GridComboBoxEditor::editTextChanged);
    repositoryUpdated();
}

void GridComboBoxEditor::destroyEditModeContext()
{
    delete m_comboBox;
    m_comboBox = nullptr;
}

void GridComboBoxEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridComboBoxEditor::repositoryUpdated()
{
    if (!m_comboBox)
        return;
    GridEditorContextUpdate update(this);
    const GridEditorStyleOption option = siteOption();
    applyTransparentBackground(m_comboBox);
    // This comes before the alignment and the validator, because the line edit that they apply to
    // exists only while the box is editable.
    if (m_comboBox->isEditable() != repository()->isComboBoxEditable()) {
        m_comboBox->setEditable(repository()->isComboBoxEditable());
        m_comboBox->setInsertPolicy(QComboBox::NoInsert);
    }
    if (QLineEdit *lineEdit = m_comboBox->lineEdit()) {
        if (lineEdit->alignment() != option.decorationAlignment)
            lineEdit->setAlignment(option.decorationAlignment);
    }
    if (repository()->validator())
        m_comboBox->setValidator(repository()->validator());
}

void GridComboBoxEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridEditorBase::paintEvent(painter, option);
}

bool GridComboBoxEditor::isRelationLookup() const
{
    // A binding in lookup mode counts only once it has a model, so callers may use relationModel()
    // without a test of their own.
    GridModelDataBinding *binding = site() ? site()->dataBinding() : nullptr;
    return binding && binding->relationMode() == GridModelDataBinding::RelationLookup && binding->relationModel();
}

QVariant GridComboBoxEditor::itemList() const
{
    const QModelIndex index = site() ? site()->modelIndex() : QModelIndex();
    // Asking the index lets the model supply a different list for each cell.
    if (index.isValid())
        return index.data(KrvGridComboBoxItemsRole);
    return repository()->defaultValue(Qt::ItemDataRole(KrvGridComboBoxItemsRole));
}

void GridComboBoxEditor::setValueToWidget(const QVariant &value)
{
    if (!m_comboBox)
        return;
    GridEditorContextUpdate update(this);
    GridWidgetUpdatesDisabled disabled(m_comboBox);

    if (isRelationLookup()) {
        GridModelDataBinding *binding = site()->dataBinding();
        QAbstractItemModel *model = binding->relationModel();
        if (m_comboBox->model() != model)
            m_comboBox->setModel(model);
        const int column = binding->getColumnMapping(Qt::DisplayRole);
        // An unmapped display role gives a negative column, and the first column is shown instead.
        // Column and root are both set before the current index, since the row found below is
        // looked up under that root.
        m_comboBox->setModelColumn(qMax(column, 0));
        m_comboBox->setRootModelIndex(binding->relationParentIndex());
        Qt::ItemDataRole role;
        const QModelIndex found =
            isMatchable(value) ? binding->findRelationModelIndex(value, Qt::DisplayRole, role) : QModelIndex();
        // Without a match, -1 leaves the box with nothing selected.
        m_comboBox->setCurrentIndex(found.isValid() ? found.row() : -1);
        m_listKind = RelationList;
        return;
    }
    fillItems(itemList(), value);
}

void GridComboBoxEditor::fillItems(const QVariant &list, const QVariant &value)
{
    // A value of no matchable type still gets the items, so that a blank cell can be set.
    const bool matchable = isMatchable(value);
    int current = -1;
    switch (int(list.userType())) {
    // The value of a cell is the position in the list: with the items "Red" and "Green", the value
    // 1 selects "Green". Entries that convert to a picture are shown as icons without text.
    case QMetaType::QVariantList: {
        m_comboBox->clear();
        const QVariantList items = list.toList();
        for (int i = 0; i < items.size(); ++i) {
            QPixmap pixmap;
            if (krv_qvariant_to_pixmap(items.at(i), pixmap) && !pixmap.isNull())
                m_comboBox->addItem(QIcon(pixmap), QString(), i);
            else
                m_comboBox->addItem(items.at(i).toString(), i);
            if (matchable && value == QVariant(i))
                current = i;
        }
        m_listKind = PositionList;
        break;
    }
    // The text is both what is shown and what is stored. When it occurs twice the last one is
    // selected, as the loop runs to the end: "a" in "a", "b", "a" gives index 2.
    case QMetaType::QStringList: {
        m_comboBox->clear();
        const QStringList items = list.toStringList();
        for (int i = 0; i < items.size(); ++i) {
            m_comboBox->addItem(items.at(i), items.at(i));
            if (matchable && value == QVariant(items.at(i)))
                current = i;
        }
        m_listKind = StringList;
        break;
    }
    // A map is walked in key order, not in the order of insertion. A text entry shows its key and
    // stores its value: with Low = 1 and High = 2 the items are High, Low, and the value 1 selects
    // index 1. A picture entry shows the picture and stores its key.
    case QMetaType::QVariantMap: {
        m_comboBox->clear();
        const QVariantMap items = list.toMap();
        int i = 0;
        for (auto entry = items.constBegin(); entry != items.constEnd(); ++entry, ++i) {
            QPixmap pixmap;
            if (krv_qvariant_to_pixmap(entry.value(), pixmap) && !pixmap.isNull()) {
                m_comboBox->addItem(QIcon(pixmap), entry.key(), entry.key());
                if (matchable && value == QVariant(entry.key()))
                    current = i;
            } else {
                m_comboBox->addItem(entry.key(), entry.value());
                if (matchable && value == entry.value())
                    current = i;
            }
        }
        m_listKind = MapList;
        break;
    }
    // A list of another type leaves the items, the selection and the kind of list as they were.
    default:
        return;
    }
    // Needed for -1 too, since a combo box may select its first item by itself when items are
    // added to an empty one.
    m_comboBox->setCurrentIndex(current);
    // An editable box over strings may hold text that is not in the list, so that text is put in
    // the line edit to keep it visible.
    if (current == -1 && m_comboBox->isEditable() && m_listKind == StringList && matchable)
        m_comboBox->setEditText(value.toString());
}

void GridComboBoxEditor::currentIndexChanged(int index)
{
    if (isContextUpdating())
        return;
    QVariant value;
    resolveValue(index, value);
    editingValueUpdated(value, true);
}

void GridComboBoxEditor::editTextChanged(const QString &text)
{
    if (isContextUpdating() || !m_comboBox || !m_comboBox->isEditable())
        return;
    // Typing into a list of strings stores the text itself. In the other lists a value is a position, a key or a
    // relation key, which typed text cannot stand for unless it names an item.
    if (m_listKind == StringList || m_listKind == NoList) {
        editingValueUpdated(text, true);
        return;
    }
    // The whole text must equal an item, case included: with an item "Green", typing "Gre" posts
    // nothing and the full word posts that item's value. Text that names the item already selected
    // is not posted again.
    const int index = m_comboBox->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0 && index != m_comboBox->currentIndex()) {
        QVariant value;
        resolveValue(index, value);
        editingValueUpdated(value, true);
    }
}

void GridComboBoxEditor::resolveValue(int index, QVariant &value)
{
    GridModelDataBinding *binding = site() ? site()->dataBinding() : nullptr;
    if (isEditMode() && m_comboBox) {
        // In a relation the stored value is the foreign key from the chosen row, read under the
        // same parent index that the box uses as its root, and not the text shown.
        if (binding && isRelationLookup() && binding->foreignKeyColumn() != -1) {
            QAbstractItemModel *model = binding->relationModel();
            value = model->index(index, binding->foreignKeyColumn(), binding->relationParentIndex())
                        .data(binding->foreignKeyRole());
            return;
        }
        // fillItems() put the value to store here: index 1 of the strings "S" and "M" gives "M",
        // and index 1 of a position list gives 1.
        const QVariant data = m_comboBox->itemData(index, Qt::UserRole);
        if (data.isValid()) {
            value = data;
            return;
        }
    }
    // Reached outside edit mode or when the item carries no data. A cleared selection therefore
    // yields -1 when no foreign key column applies.
    value = index;
}

} // namespace Korvan

#include "KrvGridDelegateAdapterEditor.h"

#include "KrvGridEditorView_p.h"
#include "KrvGridGlobal.h"
#include "KrvGridTexts.h"

#include <QPainter>

namespace Korvan {

GridDelegateAdapterEditorRepository::GridDelegateAdapterEditorRepository()
{
    qRegisterMetaType<QAbstractItemDelegate::EndEditHint>("QAbstractItemDelegate::EndEditHint");
    setTransparentBackground(false);
}

GridEditor *GridDelegateAdapterEditorRepository::createEditor()
{
    return new GridDelegateAdapterEditor;
}

void GridDelegateAdapterEditorRepository::setDelegate(QAbstractItemDelegate *delegate)
{
    if (m_delegate) {
        disconnect(m_delegate, &QAbstractItemDelegate::closeEditor, this,
                   &GridDelegateAdapterEditorRepository::delegateCloseEditor);
        disconnect(m_delegate, &QAbstractItemDelegate::commitData, this,
                   &GridDelegateAdapterEditorRepository::delegateCommitData);
        disconnect(m_delegate, &QAbstractItemDelegate::sizeHintChanged, this,
                   &GridDelegateAdapterEditorRepository::delegateSizeHintChanged);
    }
    m_delegate = delegate;
    if (!delegate)
        return;
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            &GridDelegateAdapterEditorRepository::delegateCloseEditor, Qt::QueuedConnection);
    connect(delegate, &QAbstractItemDelegate::commitData, this,
            &GridDelegateAdapterEditorRepository::delegateCommitData);
    connect(delegate, &QAbstractItemDelegate::sizeHintChanged, this,
            &GridDelegateAdapterEditorRepository::delegateSizeHintChanged);
    changed();
}

void GridDelegateAdapterEditorRepository::delegateCloseEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    Q_UNUSED(editor)
    Q_UNUSED(hint)
    if (view())
        krv_view_close_editor(view());
}

void GridDelegateAdapterEditorRepository::delegateCommitData(QWidget *editor)
{
    GridDelegateAdapterEditor *adapter = m_openEditors.value(editor);
    if (!adapter || !m_delegate)
        return;
    m_delegate->setModelData(editor, adapter->fakeModel(), adapter->fakeIndex());
}

void GridDelegateAdapterEditorRepository::delegateSizeHintChanged(const QModelIndex &index)
{
    Q_UNUSED(index)
}

FakeDelegateModel::FakeDelegateModel(GridDelegateAdapterEditor *editor) : m_editor(editor) {}

namespace {

QModelIndex realIndex(const GridDelegateAdapterEditor *editor)
{
    return editor->site() ? editor->site()->modelIndex() : QModelIndex();
}

} // namespace

QModelIndex FakeDelegateModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column, quintptr(0));
}

QModelIndex FakeDelegateModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int FakeDelegateModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return -1;
    const QModelIndex real = realIndex(m_editor);
    return real.model() ? real.model()->rowCount(real.parent()) : 0;
}

int FakeDelegateModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return -1;
    const QModelIndex real = realIndex(m_editor);
    return real.model() ? real.model()->columnCount(real.parent()) : 0;
}

Qt::ItemFlags FakeDelegateModel::flags(const QModelIndex &index) const
{
    const QModelIndex real = realIndex(m_editor);
    if (!index.isValid() || !real.model())
        return Qt::NoItemFlags;
    return real.model()->flags(real.model()->index(index.row(), index.column(), real.parent()));
}

QVariant FakeDelegateModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QModelIndex real = realIndex(m_editor);
    return real.model() ? real.model()->headerData(section, orientation, role) : QVariant();
}

bool FakeDelegateModel::isInside(const QModelIndex &index) const
{
    return index.isValid() && index.row() < rowCount(index.parent()) && index.column() < columnCount(index.parent());
}

QVariant FakeDelegateModel::data(const QModelIndex &index, int role) const
{
    if (!isInside(index))
        return QVariant();
    GridEditorRepository *repository = m_editor->editorRepository();
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant value = m_editor->getContextValue();
        return value.isValid() || !repository ? value : repository->defaultValue(Qt::DisplayRole);
    }
    case Qt::EditRole: {
        const QVariant value = m_editor->getEditingValue();
        return value.isValid() || !repository ? value : repository->defaultValue(Qt::EditRole);
    }
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        GridEditorStyleOption option;
        if (m_editor->site())
            m_editor->site()->initOption(&option);
        if (role == Qt::FontRole)
            return option.font;
        if (role == Qt::TextAlignmentRole)
            return uint(option.decorationAlignment);
        if (role == Qt::BackgroundRole)
            return option.palette.color(QPalette::Window);
        return option.palette.color(QPalette::WindowText);
    }
    case KrvGridDelegateRealIndexRole:
        return QVariant::fromValue(realIndex(m_editor));
    default:
        return QVariant();
    }
}

bool FakeDelegateModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isInside(index))
        return false;
    if (role == Qt::DisplayRole)
        return true;
    if (role == Qt::EditRole) {
        // The value that the widget was given, taken back when the editor asks, is no change.
        if (m_editor->m_committing && value == data(index, Qt::EditRole))
            return true;
        m_editor->editingValueUpdated(value, true);
        return true;
    }
    return false;
}

GridDelegateAdapterEditor::GridDelegateAdapterEditor() : m_fakeModel(new FakeDelegateModel(this))
{
    m_fakeModel->setParent(this);
}

GridDelegateAdapterEditor::~GridDelegateAdapterEditor()
{
    destroyEditModeContext();
    delete m_fakeModel;
}

GridDelegateAdapterEditorRepository *GridDelegateAdapterEditor::repository() const
{
    return static_cast<GridDelegateAdapterEditorRepository *>(editorRepository());
}

QModelIndex GridDelegateAdapterEditor::fakeIndex() const
{
    const QModelIndex real = realIndex(this);
    return m_fakeModel->index(real.row(), real.column());
}

void GridDelegateAdapterEditor::setEditMode(bool editMode)
{
    if (editMode != isEditMode())
        GridEditorBase::setEditMode(editMode);
}

void GridDelegateAdapterEditor::createEditModeContext()
{
    GridDelegateAdapterEditorRepository *repository = this->repository();
    if (!repository || !repository->getDelegate())
        return;
    const QStyleOptionViewItem option;
    m_cellWidget = repository->getDelegate()->createEditor(site() ? site()->parent() : nullptr, option, fakeIndex());
    if (!m_cellWidget)
        return;
    repository->m_openEditors.insert(m_cellWidget, this);
    repositoryUpdated();
}

void GridDelegateAdapterEditor::destroyEditModeContext()
{
    if (GridDelegateAdapterEditorRepository *repository = this->repository()) {
        for (auto entry = repository->m_openEditors.begin(); entry != repository->m_openEditors.end();) {
            if (entry.value() == this)
                entry = repository->m_openEditors.erase(entry);
            else
                ++entry;
        }
    }
    delete m_cellWidget;
    m_cellWidget = nullptr;
    m_widgetLoaded = false;
}

void GridDelegateAdapterEditor::setValueToWidget(const QVariant &value)
{
    Q_UNUSED(value)
    if (!m_cellWidget || !repository() || !repository()->getDelegate())
        return;
    GridEditorContextUpdate update(this);
    repository()->getDelegate()->setEditorData(m_cellWidget, fakeIndex());
    m_widgetLoaded = true;
}

void GridDelegateAdapterEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    // Stored first, so that the delegate reads the value being loaded through the edit role.
    GridEditorBase::updateContext(value);
    if (isEditMode())
        setValueToWidget(value);
}

bool GridDelegateAdapterEditor::isContextModified()
{
    commitWidgetData();
    return GridEditorBase::isContextModified();
}

void GridDelegateAdapterEditor::commitWidgetData()
{
    GridDelegateAdapterEditorRepository *repository = this->repository();
    if (m_committing || !m_widgetLoaded || !isEditMode() || !m_cellWidget || isContextUpdating() || !repository
        || !repository->getDelegate())
        return;
    m_committing = true;
    repository->getDelegate()->setModelData(m_cellWidget, m_fakeModel, fakeIndex());
    m_committing = false;
}

void GridDelegateAdapterEditor::repositoryUpdated()
{
    if (!m_cellWidget)
        return;
    GridEditorContextUpdate update(this);
    applyTransparentBackground(m_cellWidget);
}

void GridDelegateAdapterEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridDelegateAdapterEditorRepository *repository = this->repository();
    if (repository && repository->getDelegate()) {
        QStyleOptionViewItem item;
        item.state = option.state;
        item.direction = option.direction;
        item.rect = option.rect;
        item.font = option.font;
        item.icon = option.icon;
        item.fontMetrics = option.fontMetrics;
        item.palette = option.palette;
        item.widget = krv_view_widget(repository->view());
        item.showDecorationSelected = true;
        item.locale.setNumberOptions(QLocale::OmitGroupSeparator);
        repository->getDelegate()->paint(&painter, item, fakeIndex());
        return;
    }
    QPalette palette = option.palette;
    palette.setCurrentColorGroup(option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
    painter.setPen(palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(option.font);
    const QString text =
        option.fontMetrics.elidedText(tr_compatible(KrvGridDelegateErrorString), Qt::ElideRight, option.rect.width());
    painter.drawText(option.rect, int(repository ? repository->alignment() : Qt::AlignCenter), text);
}

} // namespace Korvan

#pragma once

#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QPointer>

namespace Korvan {

class GridDelegateAdapterEditor;

/// The role in which a delegate finds the real cell's model index.
inline constexpr int KrvGridDelegateRealIndexRole = Qt::UserRole + 101;

/// Lets an ordinary item delegate edit and paint a column. The delegate is not owned.
class GridDelegateAdapterEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridDelegateAdapterEditorRepository();

    GridEditor *createEditor() override;

    void setDelegate(QAbstractItemDelegate *delegate);
    QAbstractItemDelegate *getDelegate() const { return m_delegate; }

private Q_SLOTS:
    void delegateCloseEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint = QAbstractItemDelegate::NoHint);
    void delegateCommitData(QWidget *editor);
    void delegateSizeHintChanged(const QModelIndex &index);

private:
    friend class GridDelegateAdapterEditor;

    QPointer<QAbstractItemDelegate> m_delegate;
    QHash<QWidget *, GridDelegateAdapterEditor *> m_openEditors;
};

/// The model a delegate sees: the shape, flags and headers of the real cell's neighbourhood, but the editor's own
/// values, so that the delegate never touches the real model.
class FakeDelegateModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit FakeDelegateModel(GridDelegateAdapterEditor *editor);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool isInside(const QModelIndex &index) const;

    GridDelegateAdapterEditor *m_editor;
};

class GridDelegateAdapterEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridDelegateAdapterEditor();
    ~GridDelegateAdapterEditor() override;

    void setEditMode(bool editMode) override;
    void updateContext(const QVariant &value) override;
    /// First takes what the delegate's widget holds, as an item view commits it before it closes the editor: a
    /// delegate hands its value over only when asked to.
    bool isContextModified() override;
    QWidget *getCellWidget() override { return m_cellWidget; }
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;

    FakeDelegateModel *fakeModel() const { return m_fakeModel; }
    /// The fake model's index of the real cell.
    QModelIndex fakeIndex() const;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private:
    friend class FakeDelegateModel;

    GridDelegateAdapterEditorRepository *repository() const;
    void commitWidgetData();

    QWidget *m_cellWidget = nullptr;
    FakeDelegateModel *m_fakeModel;
    /// While the editor asks the delegate for its widget's value.
    bool m_committing = false;
    /// Whether the widget has been given a value, so that what it holds is the user's.
    bool m_widgetLoaded = false;
};

} // namespace Korvan

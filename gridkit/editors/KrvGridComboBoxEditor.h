#pragma once

#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

class QComboBox;

namespace Korvan {

/// The model role that holds the item list of a combo box cell: a QVariantList, a QStringList or a QVariantMap.
inline constexpr int KrvGridComboBoxItemsRole = Qt::UserRole + 100;

/// Values picked from a list: the model's item-list role, the repository's default list, or a relation model.
class GridComboBoxEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridComboBoxEditorRepository();

    GridEditor *createEditor() override;
    /// Also gives the binding an empty item list as its default.
    void initialize(GridViewBase *view, GridModelDataBinding *binding) override;

    /// Whether the user may type a value that is not in the list. Takes effect when the next editor opens.
    bool isComboBoxEditable() const { return m_comboBoxEditable; }
    void setComboBoxEditable(bool editable) { m_comboBoxEditable = editable; }

private:
    bool m_comboBoxEditable = false;
};

class GridComboBoxEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridComboBoxEditor() = default;
    ~GridComboBoxEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;

    /// The value that the item at \a index stands for.
    void resolveValue(int index, QVariant &value);

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void currentIndexChanged(int index);
    void editTextChanged(const QString &text);

private:
    GridComboBoxEditorRepository *repository() const;
    bool isRelationLookup() const;
    QVariant itemList() const;
    void fillItems(const QVariant &list, const QVariant &value);

    enum ListKind { NoList, PositionList, StringList, MapList, RelationList };

    QComboBox *m_comboBox = nullptr;
    ListKind m_listKind = NoList;
};

} // namespace Korvan

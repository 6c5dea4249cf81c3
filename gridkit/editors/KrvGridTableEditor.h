#pragma once

#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

namespace Korvan {

class TableComboBox;

/// Keys picked from the binding's relation model, shown as a small grid in a drop-down.
///
/// Under a lookup binding the drop-down lists the relation rows and a picked row writes its key. Under a detail binding
/// it lists only the relation rows whose foreign key is the cell's key, and new rows added there carry that key; the
/// cell itself then shows no text.
class GridTableEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridTableEditorRepository();

    GridEditor *createEditor() override;
    /// The text's width and, before it, the table icon that each cell paints at the cell's height.
    int widthForHeight(int height, const QVariant &value) override;
    /// Under a lookup binding, the key of the relation row that shows the text; a detail cell takes nothing.
    bool textToValue(const QString &text, QVariant &value) override;
};

class GridTableEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridTableEditor() = default;
    ~GridTableEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;

    /// The value that the relation model's row \a rowIndex stands for; nothing without a widget or a row.
    void resolveValue(int rowIndex, QVariant &value);

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void focusChanged();

private:
    GridModelDataBinding *binding() const;
    void setupLookupColumns(GridModelDataBinding *binding);
    void setupDetailColumns(GridModelDataBinding *binding);
    /// Every relation column but the key column; those of a list to pick from show pictures and stay read-only.
    void addRelationColumns(GridModelDataBinding *binding, bool pickList);
    void showKey(GridModelDataBinding *binding, const QVariant &key);
    void showDetailRows(GridModelDataBinding *binding, const QVariant &key);

    TableComboBox *m_comboBox = nullptr;
    QVariant m_detailKey;
};

} // namespace Korvan

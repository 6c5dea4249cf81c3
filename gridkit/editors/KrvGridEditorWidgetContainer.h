#pragma once

#include "KrvGridEditor.h"

#include <QWidget>

#include <memory>

namespace Korvan {

class GridColumn;
class GridEditorRepository;

/// A value field outside any cell, for the filter windows: it edits one value of a column with the kind of editor
/// that suits the column's data, kept in edit mode, its widget filling the field.
///
/// The field makes its own repository for the column and leaves the column's binding as it found it, so that
/// choosing a column changes neither the column's new-row values nor its item list.
class GridEditorWidgetContainer : public QWidget, public GridEditorSite
{
public:
    explicit GridEditorWidgetContainer(QWidget *parent);
    ~GridEditorWidgetContainer() override;

    GridColumn *column() const { return m_column; }
    /// Drops the current editor and makes one for the column, which may be null. The editor starts from the
    /// binding's default value, not from the column's data; where that is blank, a date editor starts from the date
    /// its widget shows, since the widget cannot show a blank. Its content stands as in the column's cells: where
    /// the model aligns the first row's value itself, as the model says.
    void setColumn(GridColumn *column);
    /// False when the editor rejects its input; otherwise true, with the value stored in \a value when there is an
    /// editor. A lookup column's key picked in a list is turned into the text that its cells show.
    bool getEditorValue(QVariant &value);
    GridEditor *editor() const { return m_editor.get(); }
    QWidget *editorWidget() const { return m_editorWidget; }

    QSize sizeHint() const override;
    /// The editor widget's: a layout that squeezed the field would cut the value it shows, as a date and time.
    QSize minimumSizeHint() const override;

    void invalidate(bool all) override;
    GridModelDataBinding *dataBinding() const override;
    QModelIndex modelIndex() const override;
    QWidget *parent() const override;
    QRect geometry() const override;
    bool isEnabled() const override;
    bool isSelected() const override;
    void initOption(GridEditorStyleOption *option) override;
    void showHint(const QString &text) const override;
    void updateCursor(const QCursor &cursor) override;
    void linkActivated(const QString &anchor) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void dropEditor();

    GridColumn *m_column = nullptr;
    // Declared before the editor, which keeps a pointer to it, so that it is destroyed after the editor.
    std::unique_ptr<GridEditorRepository> m_repository;
    std::unique_ptr<GridEditor> m_editor;
    QWidget *m_editorWidget = nullptr;
    /// The model's own alignment of the column's first value; invalid where it gives none.
    QVariant m_modelAlignment;
};

} // namespace Korvan

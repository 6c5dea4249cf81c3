#pragma once

#include "KrvGridNumericEditor.h"

namespace Korvan {

class GridProgressBar;

/// A progress bar that stays in its cell, idle or not, and is changed with spin buttons or a dial while editing.
class GridProgressEditorRepository : public GridNumericEditorRepository
{
    Q_OBJECT
public:
    GridProgressEditorRepository();

    GridEditor *createEditor() override;

    bool isTextVisible() const { return m_textVisible; }
    void setTextVisible(bool visible);
    bool isDialEdit() const { return m_dialEdit; }
    void setDialEdit(bool dial);

private:
    bool m_textVisible = true;
    bool m_dialEdit = false;
};

class GridProgressEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridProgressEditor() = default;
    ~GridProgressEditor() override;

    /// Keeps the bar and switches its edit field.
    void setEditMode(bool editMode) override;
    void updateContext(const QVariant &value) override;
    /// Creates the bar on first use.
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void valueChanged(int value);

private:
    GridProgressEditorRepository *repository() const;

    GridProgressBar *m_progressBar = nullptr;
};

} // namespace Korvan

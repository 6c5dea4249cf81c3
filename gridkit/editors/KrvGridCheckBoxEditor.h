#pragma once

#include "KrvGridCheckBox.h"
#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

namespace Korvan {

/// Boolean and check-state columns: a check box sits in every cell, and one click both opens the editor and toggles.
class GridCheckBoxEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridCheckBoxEditorRepository();

    GridEditor *createEditor() override;
    /// "true" or "false", translated.
    QString valueToText(const QVariant &value) override;
    /// The two texts a cell shows, or a plain true, false, 1 or 0.
    bool textToValue(const QString &text, QVariant &value) override;

    /// A tristate column stores 0, 1 or 2; a two-state column stores a boolean.
    bool isTristate() const { return m_tristate; }
    void setTristate(bool tristate);
    GridCheckBox::Appearance appearance() const { return m_appearance; }
    void setAppearance(GridCheckBox::Appearance appearance);

private:
    bool m_tristate = false;
    GridCheckBox::Appearance m_appearance = GridCheckBox::StyleCheckBox;
};

class GridCheckBoxEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridCheckBoxEditor() = default;
    ~GridCheckBoxEditor() override;

    /// Only stores the mode; the check box stays.
    void setEditMode(bool editMode) override;
    void updateContext(const QVariant &value) override;
    /// Creates the check box on first use.
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void stateChanged(int state);

private:
    GridCheckBoxEditorRepository *repository() const;

    GridCheckBox *m_checkBox = nullptr;
};

} // namespace Korvan

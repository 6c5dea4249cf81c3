#pragma once

#include "KrvGridMemoEditor.h"

namespace Korvan {

class TextComboBox;

/// Long text or raw bytes behind an icon, edited in a drop-down text editor with the memo settings.
///
/// Bytes are posted back as bytes. Bytes that are not valid UTF-8 cannot be shown as text without loss, so their
/// editor opens read-only.
class GridBlobEditorRepository : public GridMemoEditorRepository
{
    Q_OBJECT
public:
    GridBlobEditorRepository();

    GridEditor *createEditor() override;
};

class GridBlobEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridBlobEditor() = default;
    ~GridBlobEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void focusInEvent(QFocusEvent *event) override;

    /// Whether the loaded bytes could not be edited as text.
    bool isReadOnly() const { return m_readOnly; }

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void textChanged();

private:
    GridBlobEditorRepository *repository() const;

    TextComboBox *m_comboBox = nullptr;
    bool m_readOnly = false;
    bool m_postBytes = false;
};

} // namespace Korvan

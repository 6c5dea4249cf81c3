#pragma once

#include "KrvGraphicPrimitive.h"

#include <QObject>

namespace Korvan {

class GridViewBase;

/// The search strip above the column header. For now it stays collapsed and hidden, and keeps the text and the case
/// sensitivity that the cells highlight and the find filter read.
class GridFindPanelPrimitive : public QObject, public GraphicPrimitive
{
    Q_OBJECT
public:
    GridFindPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view);

    GridViewBase *view() const { return m_view; }

    bool isPanelVisible() const { return m_panelVisible; }
    /// `cancel` undoes the search. Showing does nothing while the options disable the find panel.
    void setPanelVisible(bool visible, bool cancel);
    const QString &selectedText() const { return m_selectedText; }
    void setSelectedText(const QString &text);
    Qt::CaseSensitivity selectedCaseSensitivity() const { return m_caseSensitivity; }
    void setSelectedCaseSensitivity(Qt::CaseSensitivity sensitivity);
    bool isFilterActive() const { return m_filterActive; }
    void setFilterActive(bool active);
    void forwardClicked();
    void backClicked();
    bool hasEditFocus() const;
    void updateOptions();

    QSize sizeHint() override;

private:
    GridViewBase *m_view;
    QString m_selectedText;
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseInsensitive;
    bool m_panelVisible = false;
    bool m_filterActive = false;
};

} // namespace Korvan

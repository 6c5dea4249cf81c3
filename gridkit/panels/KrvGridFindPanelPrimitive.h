#pragma once

#include "KrvGraphicPrimitive.h"
#include "KrvGridFilterCondition.h"
#include "KrvGridPersistentRow.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringMatcher>
#include <QVector>

#include <memory>
#include <vector>

class QTimer;

namespace Korvan {

class GridCheckBoxPrimitive;
class GridCloseButtonPrimitive;
class GridColumn;
class GridEditorRepository;
class GridLineEditPrimitive;
class GridModelDataBinding;
class GridPushButtonPrimitive;
class GridRow;
class GridViewBase;

/// The narrowest the search box becomes.
inline constexpr int KrvGridFindEditBoxMinWidth = 200;

/// The search strip above the column header: the text to find, Back and Forward, "Case Sensitive", "Filter" (which
/// keeps only the rows that contain the text) and a close cross. Typing focuses the first cell that shows the text.
/// The panel slides in and out by its height and opacity; while collapsed it takes no room.
class GridFindPanelPrimitive : public QObject, public GraphicPrimitive
{
    Q_OBJECT
public:
    GridFindPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view);
    ~GridFindPanelPrimitive() override;

    GridViewBase *view() const { return m_view; }

    bool isPanelVisible() const { return m_panelVisible; }
    /// Hiding with `restoreFocus` gives the focus back to the cell that had it when the panel was shown. Showing does
    /// nothing while the options disable the find panel.
    void setPanelVisible(bool visible, bool restoreFocus);
    const QString &selectedText() const { return m_selectedText; }
    /// Searches the text from the top.
    void setSelectedText(const QString &text);
    Qt::CaseSensitivity selectedCaseSensitivity() const { return m_caseSensitivity; }
    void setSelectedCaseSensitivity(Qt::CaseSensitivity sensitivity) const;
    bool isFilterActive() const;
    void setFilterActive(bool active);
    bool hasEditFocus() const;
    void updateOptions();
    /// Empties the text and unticks both boxes, which drops the find filter.
    void clear();
    void findNext(const QString &text, bool forward);
    int sizeHintForHeight();

    GridLineEditPrimitive *lineEdit() const { return m_lineEdit; }
    GridPushButtonPrimitive *backButton() const { return m_backButton; }
    GridPushButtonPrimitive *forwardButton() const { return m_forwardButton; }
    GridCheckBoxPrimitive *caseBox() const { return m_caseBox; }
    GridCheckBoxPrimitive *filterBox() const { return m_filterBox; }
    GridCloseButtonPrimitive *closeButton() const { return m_closeButton; }

    // What the search and the find filter share.
    void creatColumnOrderList();
    /// The columns in header order; columns deleted since the last search are null.
    const QVector<QPointer<GridColumn>> &columnOrder() const { return m_columnOrder; }
    int getColumnOrderListIndex(int columnIndex) const;
    GridColumn *getOrderColumn(const GridRow &row, int index) const;
    int checkColumnOrderIndex(const GridRow &row, int index) const;
    bool getNextCell(int &rowIndex, int &index, bool forward);
    bool checkValue(GridColumn *column, const QVariant &value) const;
    /// The search text compared with a text already made.
    bool matches(const QString &text) const;
    /// A column of the order with what its cells are read and shown through, taken once for a whole search.
    struct SearchCell
    {
        GridColumn *column = nullptr;
        GridModelDataBinding *binding = nullptr;
        GridEditorRepository *repository = nullptr;
        bool searchable = false;
    };
    /// One entry for each entry of the column order, empty where its column is gone.
    std::vector<SearchCell> searchCells() const;
    /// The search text compared with the text the cell's column shows for a value, as checkValue() does.
    bool matchesValue(const SearchCell &cell, const QVariant &value) const;

    QSize sizeHint() override { return {0, m_height}; }
    void paintEvent(QPainter &painter) override;
    void resizeEvent(const QRect &rect) override;
    /// Escape, which the search box leaves alone, closes the panel and gives the focus back to the cells.
    void keyPressEvent(QKeyEvent *event) override;

public Q_SLOTS:
    void backClicked();
    void forwardClicked();

private Q_SLOTS:
    void updateLayoutTimeout();
    void caseSensitiveClicked(bool checked);
    void filterClicked(bool checked);
    void textEdited(const QString &text);

private:
    void startAnimation();
    bool isSearchable(const GridColumn *column) const;
    QVariant cellValue(const GridRow &row, GridColumn *column) const;

    GridViewBase *m_view;
    QString m_selectedText;
    GridLineEditPrimitive *m_lineEdit;
    GridPushButtonPrimitive *m_backButton;
    GridPushButtonPrimitive *m_forwardButton;
    GridCheckBoxPrimitive *m_caseBox;
    GridCheckBoxPrimitive *m_filterBox;
    GridCloseButtonPrimitive *m_closeButton;
    bool m_panelVisible = false;
    std::unique_ptr<QTimer> m_timer;
    QElapsedTimer m_startTime;
    int m_duration = 0;
    int m_height = 0;
    QVector<QPointer<GridColumn>> m_columnOrder;
    QVector<QPointer<GridColumn>> m_groupColumns;
    QSet<const GridColumn *> m_searchableColumns;
    GridPersistentRow m_rememberedCell;
    mutable Qt::CaseSensitivity m_caseSensitivity = Qt::CaseInsensitive;
    QStringMatcher m_matcher;
};

/// The condition of the find filter: a row holds when one of its cells shows the find panel's text. It is never
/// stored.
class FindFilterCondition : public GridFilterCondition
{
public:
    FindFilterCondition(GridFilter *filter, GridFindPanelPrimitive *panel);

    bool isTrue(int modelRow) const override;
    void keepTrueRows(std::vector<int> &modelRows) const override;
    FindFilterCondition *clone() const override { return new FindFilterCondition(filter(), m_panel); }
    QString createPresentation() const override;
    int conditionCount() const override;

private:
    QPointer<GridFindPanelPrimitive> m_panel;
};

} // namespace Korvan

#pragma once

#include "KrvGridViewOptions.h"

namespace Korvan {

/// The card view's options: how many cards share a line, their spacing and their title. Each setter but that of
/// the title text lays the view out again.
class GridCardViewOptions : public GridViewOptions
{
    Q_OBJECT
public:
    explicit GridCardViewOptions(GridViewBase *view);

    int minimumItemCount() const { return m_minimumItemCount; }
    /// Values below 1 are stored as 1.
    void setMinimumItemCount(int count);
    int maximumItemCount() const { return m_maximumItemCount; }
    /// Negative values are stored as -1, which gives one card to a line.
    void setMaximumItemCount(int count);
    /// Where the cards of a line stand when they leave room over.
    Qt::Alignment itemAlignment() const { return m_itemAlignment; }
    void setItemAlignment(Qt::Alignment alignment);
    /// Room around a card, in pixels.
    int itemMargin() const { return m_itemMargin; }
    void setItemMargin(int margin);
    /// Room between a card's edge and its content.
    int itemPadding() const { return m_itemPadding; }
    void setItemPadding(int padding);
    /// Stored only: a card is as wide as its captions and value cells.
    int itemWidth() const { return m_itemWidth; }
    void setItemWidth(int width);
    /// Before zooming.
    int itemTitleHeight() const { return m_itemTitleHeight; }
    void setItemTitleHeight(int height);
    /// Shown before the row number in each card's title; takes effect at the next paint.
    QString itemTitleText() const { return m_itemTitleText; }
    void setItemTitleText(const QString &text);

private:
    void store(int &field, int value);

    int m_minimumItemCount = 2;
    int m_maximumItemCount = 10;
    Qt::Alignment m_itemAlignment = Qt::AlignLeft;
    int m_itemMargin = 10;
    int m_itemPadding = 10;
    int m_itemWidth = 250;
    int m_itemTitleHeight = 30;
    QString m_itemTitleText;
};

} // namespace Korvan

#pragma once

#include <QBoxLayout>
#include <QPointer>
#include <QVector>

enum ETipoItem : int { TipoItemLayout = 0, TipoItemSpacing = 1, TipoItemStretch = 2, TipoItemWidget = 3 };

/// How an item was added to a ZCFlowLayout.
struct ZCFlowLayoutItem
{
    QLayoutItem *item = nullptr; ///< Owned by the nested box that holds it, which deletes it with its widget.
    ETipoItem type = TipoItemWidget;
    int value = 0; ///< The size of a spacing, otherwise the stretch factor.
    Qt::Alignment alignment;
};

/// A box layout that wraps its items into rows or columns, each of them a nested box layout.
/// An item that is added stands alone in its row or column until the layout's geometry next changes.
class ZCFlowLayout : public QBoxLayout
{
public:
    enum EOrientacion : int { Filas = 0, Columnas = 1 };

    explicit ZCFlowLayout(EOrientacion orientation, QWidget *pParent = nullptr);

    /// These replace QBoxLayout's, so call them on the ZCFlowLayout itself.
    void addWidget(QWidget *pWidget, int nStretch = 0, Qt::Alignment alignment = {});
    void addLayout(QLayout *pLayout, int nStretch = 0);
    void addSpacing(int nSize);
    void addStretch(int nStretch = 0);

    /// Distributes the items for a rectangle, unless it is the one of the last call.
    void RecolocaItems(const QRect &rect);

    void setGeometry(const QRect &rect) override;
    /// Just enough for the largest item.
    QSize minimumSize() const override;

    // The forms for rows (H) and for columns (V) that the operations above choose from.
    void AddWidgetEnHBoxLayout(QWidget *pWidget, int nStretch = 0, Qt::Alignment alignment = {});
    void AddWidgetEnVBoxLayout(QWidget *pWidget, int nStretch = 0, Qt::Alignment alignment = {});
    void AddLayoutEnHBoxLayout(QLayout *pLayout, int nStretch = 0);
    void AddLayoutEnVBoxLayout(QLayout *pLayout, int nStretch = 0);
    void AddSpacingEnHBoxLayout(int nSize);
    void AddSpacingEnVBoxLayout(int nSize);
    void AddStretchEnHBoxLayout(int nStretch = 0);
    void AddStretchEnVBoxLayout(int nStretch = 0);
    /// The rectangle is the one inside the margins.
    void RecolocaItemsEnHBoxLayouts(const QRect &rect);
    void RecolocaItemsEnVBoxLayouts(const QRect &rect);

private:
    bool isInColumns() const { return direction() == LeftToRight; }

    void addWidgetToBox(Qt::Orientation boxKind, QWidget *widget, int stretch, Qt::Alignment alignment);
    void addLayoutToBox(Qt::Orientation boxKind, QLayout *layout, int stretch);
    void addSpacingToBox(Qt::Orientation boxKind, int size);
    void addStretchToBox(Qt::Orientation boxKind, int stretch);

    /// Makes the box after the current one current, creating it when there is no spare one.
    QBoxLayout *nextBox(Qt::Orientation boxKind);
    void forgetRemovedBoxes();
    void recordLastItem(const QBoxLayout *box, ETipoItem type, int value, Qt::Alignment alignment = {});
    /// Of all the items, in order.
    QVector<QSize> sizeHints() const;
    void emptyBoxes();
    void reflow(Qt::Orientation boxKind, int length);

    QVector<ZCFlowLayoutItem> m_records;
    QVector<QPointer<QBoxLayout>> m_boxes;
    int m_currentBox = -1; ///< The last box that holds items.
    QRect m_lastGeometry;
    QRect m_lastReflow;
};

#pragma once

#include "KrvAbstractScrollWidgetBar.h"

#include <QVector>

namespace Korvan {

/// A scrolling strip of widgets, each at its size hint.
class ScrollWidgetBar : public AbstractScrollWidgetBar
{
    Q_OBJECT
public:
    explicit ScrollWidgetBar(QWidget *parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);
    ~ScrollWidgetBar() override;

    /// Makes the widget a child of the view widget. It leaves the strip when it is destroyed.
    void addWidget(QWidget *widget);
    /// Neither deletes nor reparents the widget.
    void removeWidget(QWidget *widget);
    /// The index must be valid.
    QWidget *getWidget(int index) const { return m_widgets.at(index); }
    int getWidgetCount() const { return m_widgets.size(); }
    /// -1 for a widget that is not in the strip.
    virtual int getColumnIndex(QWidget *widget) const;

    /// Between the two the widgets are not laid out. Pairs can be nested.
    void beginUpdate();
    void endUpdate();

    int getColumnCount() const override;
    QSize getColumnSize(int column) const override;
    void updateItemsLayout() override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void forgetWidget(QObject *widget);

    int m_updateCount = 0;
    QVector<QWidget *> m_widgets;
};

} // namespace Korvan

#pragma once

#include <QHeaderView>

/// A header to use as a footer row. Its sections can follow columns of any width, even none.
class ZCFootView : public QHeaderView
{
    Q_OBJECT
public:
    explicit ZCFootView(Qt::Orientation orientation, QWidget *pParent = nullptr);
};

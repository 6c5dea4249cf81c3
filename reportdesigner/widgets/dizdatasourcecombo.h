#pragma once

#include <QComboBox>

/// A combo box for data-source ids, with no behaviour of its own.
class DIZDataSourceCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit DIZDataSourceCombo(QWidget *parent = nullptr);
};

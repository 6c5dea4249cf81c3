#pragma once

#include <QComboBox>

/// A combo box of the seven line styles; the index of an entry is its Qt::PenStyle.
class DIZLineStyleCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit DIZLineStyleCombo(QWidget *parent = nullptr);
};

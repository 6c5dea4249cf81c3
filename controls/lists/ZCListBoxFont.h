#pragma once

#include "ZCListBoxString.h"

/// A list of fonts, each chosen in the font dialog.
class ZCListBoxFont : public ZCListBoxString
{
public:
    /// Each row carries its QFont in this role, so the two cannot fall out of step.
    static constexpr int FontRole = Qt::UserRole;

    explicit ZCListBoxFont(QWidget *pParent = nullptr);

    void addFont(const QFont &font);
    /// False when the dialog is cancelled.
    bool editItem(int nRow) override;
};

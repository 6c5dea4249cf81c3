#pragma once

#include "ZCListBoxCheck.h"

#include <limits>

/// Shows a bit mask as checked rows: row i stands for bit i.
class ZCListBoxCheckEstilos : public ZCListBoxCheck
{
public:
    explicit ZCListBoxCheckEstilos(QWidget *pParent = nullptr);

    /// 0 from row 32 on.
    static constexpr uint bitOfRow(int nRow) { return nRow < std::numeric_limits<uint>::digits ? 1u << nRow : 0; }

    /// Appends a row for each name, hides those that are not in nVisible and fits the height to the rest.
    void setEstilos(uint nChecked, const QStringList &names, uint nVisible);
    /// Hidden rows count too.
    uint getEstilos() const;
    /// Limits the height to the rows down to this one or, without one, to 0.
    void ajustaToContent(QListWidgetItem *pItem);
};

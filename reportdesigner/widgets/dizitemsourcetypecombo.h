#pragma once

#include "vedadoitem.h"

#include <QComboBox>

/// The combo in which an item dialog chooses where the item takes its content from. The entry index is the
/// VedadoItem::SourceType code, entries 0 to 11 (a field's display value, 12, has none); the platform's dialog
/// modifiers find the combo by its object name and read value().
class DIZItemSourceTypeCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit DIZItemSourceTypeCombo(QWidget *parent = nullptr);

    /// A code without an entry leaves no entry current.
    void setValue(VedadoItem::SourceType type);
    /// -1 when no entry is current.
    VedadoItem::SourceType value() const;
    /// Greys every entry whose code is not listed; the current entry stays, even when it is now disabled.
    void setAvailableItems(const QList<int> &types);
    /// The caption of the expression or resource field for the current type; empty without one.
    QString title() const;
};

#pragma once

#include "ui_dizspectextoptwidget.h"

#include <QWidget>

/// The "Text options" and "Letter options" of the label and field dialogs. The dialogs reach the widgets through the
/// form's members, fill them from the item and read them back; the panel only maps the vertical alignment.
class DIZSpecTextOptWidget : public QWidget, public Ui::DIZSpecTextOptWidget
{
    Q_OBJECT
public:
    explicit DIZSpecTextOptWidget(QWidget *parent = nullptr);

    /// Selects the entry of the alignment's vertical part: top, else centre, else bottom, else top.
    void setAlignment(Qt::Alignment alignment);
    /// The chosen vertical flag with the horizontal part of the given flags: left, else centre, else right, else
    /// justify.
    Qt::Alignment getAlignment(Qt::Alignment alignment) const;
    /// Every option applies to labels as well, so nothing is hidden.
    void setLabelMode();
};

#pragma once

#include "ui_dizlabeloptwidget.h"

#include <QWidget>

/// The general options of the label and field dialogs: description, template argument, background, wrapping,
/// height, pinning, repeated values, appearance roles and clickability, reached through the form's members.
class DIZLabelOptWidget : public QWidget, public Ui::DIZLabelOptWidgetUI
{
    Q_OBJECT
public:
    explicit DIZLabelOptWidget(QWidget *parent = nullptr);

    /// Hides what applies to fields only: the description, the template argument, "Hide repeated values" and
    /// "Use data source appearance roles".
    void setLabelMode();
};

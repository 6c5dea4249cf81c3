#pragma once

#include "ui_dizpanelbuttons.h"

#include <QWidget>

/// The column of icon buttons (add, remove, move up, move down) beside the tables of the designer's list editors.
/// The buttons are the form's members btnAdd, btnRemove, btnUp and btnDown; the dialog connects them to its slots.
class DIZPanelButtons : public QWidget, public Ui::DIZPanelButtonsUI
{
    Q_OBJECT
public:
    explicit DIZPanelButtons(QWidget *parent = nullptr);
};

#pragma once

#include <QDialog>

#include <memory>

/// Asks for the zone id that the main window gives to the selected items. Any value of the spin box is accepted.
class DIZSetZoneDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DIZSetZoneDialog(QWidget *parent = nullptr);
    ~DIZSetZoneDialog() override;

    int zoneID() const;

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};

/// Asks for the template file of a text output. The name is returned as typed or chosen, and not checked.
class DIZTextOutputTemplateSelect : public QDialog
{
    Q_OBJECT
public:
    explicit DIZTextOutputTemplateSelect(QWidget *parent = nullptr);
    ~DIZTextOutputTemplateSelect() override;

    QString fileName() const;

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};

#pragma once

#include <QDialog>

#include <memory>

class Ui_DIZGraphItemTestDialog;

/// The demonstration dialog of graph items. Its widgets' object names are the item parameters they edit; the
/// "Graph" page edits what the test renderer draws from.
class DIZGraphItemTestDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DIZGraphItemTestDialog(QWidget *parent = nullptr);
    ~DIZGraphItemTestDialog() override;

private:
    std::unique_ptr<Ui_DIZGraphItemTestDialog> m_ui;
};

#pragma once

#include <QWidget>

#include <memory>

class Ui_DIZTestFieldTabWidget;

/// The demonstration page of fields of the tool 1024, titled "Form": the values wVal1 to wVal4.
class DIZTestFieldTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DIZTestFieldTabWidget(QWidget *parent = nullptr);
    ~DIZTestFieldTabWidget() override;

private:
    std::unique_ptr<Ui_DIZTestFieldTabWidget> m_ui;
};

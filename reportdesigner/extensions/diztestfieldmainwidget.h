#pragma once

#include <QWidget>

#include <memory>

class Ui_DIZTestFieldMainWidget;

/// The demonstration main widget of fields of the tool 1024: the values wData1 to wData3.
class DIZTestFieldMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DIZTestFieldMainWidget(QWidget *parent = nullptr);
    ~DIZTestFieldMainWidget() override;

private:
    std::unique_ptr<Ui_DIZTestFieldMainWidget> m_ui;
};

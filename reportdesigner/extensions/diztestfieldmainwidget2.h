#pragma once

#include <QWidget>

#include <memory>

class Ui_DIZTestFieldMainWidget2;

/// The demonstration main widget of fields of the tool 1025: the options, fieldTxt among them.
class DIZTestFieldMainWidget2 : public QWidget
{
    Q_OBJECT
public:
    explicit DIZTestFieldMainWidget2(QWidget *parent = nullptr);
    ~DIZTestFieldMainWidget2() override;

private:
    std::unique_ptr<Ui_DIZTestFieldMainWidget2> m_ui;
};

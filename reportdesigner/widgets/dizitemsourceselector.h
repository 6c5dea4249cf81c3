#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DIZItemSourceSelector;
}

/// A small form with a source type, a data type and a location combo, each with its label. The combos stay empty.
class DIZItemSourceSelector : public QWidget
{
    Q_OBJECT
public:
    explicit DIZItemSourceSelector(QWidget *parent = nullptr);
    ~DIZItemSourceSelector() override;

private:
    std::unique_ptr<Ui::DIZItemSourceSelector> m_ui;
};

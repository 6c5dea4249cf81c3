#pragma once

#include <QLineEdit>

/// A line edit that accepts only an IPv4 address in dotted form.
class ZCIPEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ZCIPEdit(QWidget *pParent = nullptr);
};

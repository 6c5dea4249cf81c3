#pragma once

#include <QDrag>

/// The drag that a host runs in answer to a drag-source view's iniciarDrag().
class ZCDrag : public QDrag
{
    Q_OBJECT
public:
    explicit ZCDrag(QWidget *pWidgetSource);
};

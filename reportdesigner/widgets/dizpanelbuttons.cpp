#include "dizpanelbuttons.h"

DIZPanelButtons::DIZPanelButtons(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    // Icons only: the tool tips say what the buttons do.
    for (QPushButton *button : {btnAdd, btnRemove, btnUp, btnDown})
        button->setText(QString());
}

#include "ZCDosCapasWidget.h"

#include <QPainter>

ZCDosCapasWidget::ZCDosCapasWidget(QWidget *pParent) : QWidget(pParent) {}

void ZCDosCapasWidget::drawBackground(QPainter &painter)
{
    if (m_bBackgroundDirty || m_background.size() != size())
        createPixmapBackground();
    painter.drawPixmap(0, 0, m_background);
}

void ZCDosCapasWidget::createPixmapBackground()
{
    m_background = QPixmap(size());
    if (m_background.isNull())
        return;
    m_background.fill(Qt::transparent);

    m_bBackgroundDirty = true;
    QPainter painter(&m_background);
    paintBackground(painter);
    m_bBackgroundDirty = false;
}

void ZCDosCapasWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawBackground(painter);
    paintForeground(painter);
}

void ZCDosCapasWidget::updateWithBackground()
{
    m_bBackgroundDirty = true;
    update();
}

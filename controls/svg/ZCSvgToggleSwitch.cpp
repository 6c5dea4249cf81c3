#include "ZCSvgToggleSwitch.h"

#include <QPainter>
#include <QSvgRenderer>

ZCSvgToggleSwitch::ZCSvgToggleSwitch(QWidget *pParent)
    : QAbstractButton(pParent), m_pUnchecked(new QSvgRenderer(this)), m_pChecked(new QSvgRenderer(this))
{
    setCheckable(true);
}

void ZCSvgToggleSwitch::SetSvg(const QByteArray &unchecked, const QByteArray &checked)
{
    m_pUnchecked->load(unchecked);
    m_pChecked->load(checked);
    updateGeometry();
    update();
}

QSize ZCSvgToggleSwitch::sizeHint() const
{
    return m_pChecked->isValid() ? m_pChecked->defaultSize() : QAbstractButton::sizeHint();
}

void ZCSvgToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    (isChecked() ? m_pChecked : m_pUnchecked)->render(&painter, buttonRect());
}

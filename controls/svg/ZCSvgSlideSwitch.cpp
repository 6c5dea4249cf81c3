#include "ZCSvgSlideSwitch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimeLine>

namespace {

constexpr int leftEnd = 0;
constexpr int rightEnd = 100;
constexpr int slideMilliseconds = 150;

} // namespace

ZCSvgSlideSwitch::ZCSvgSlideSwitch(QWidget *pParent)
    : QAbstractButton(pParent), m_pTimeLine(new QTimeLine(slideMilliseconds, this))
{
    setCheckable(true);
    setAttribute(Qt::WA_Hover);
    m_pTimeLine->setEasingCurve(QEasingCurve::InCurve);
    connect(m_pTimeLine, &QTimeLine::frameChanged, this, &ZCSvgSlideSwitch::setSwitchPosition);
    connect(this, &QAbstractButton::toggled, this, &ZCSvgSlideSwitch::updateSwitchPosition);
}

void ZCSvgSlideSwitch::SetSvg(const QByteArray &background, const QByteArray &backgroundHovered,
                              const QByteArray &knobUnchecked, const QByteArray &knobChecked)
{
    m_background.load(background);
    m_backgroundHovered.load(backgroundHovered);
    m_knobUnchecked.load(knobUnchecked);
    m_knobChecked.load(knobChecked);
    updateGeometry();
    update();
}

QSize ZCSvgSlideSwitch::sizeHint() const
{
    return m_background.isValid() ? m_background.defaultSize() : QSize(100, 24);
}

QRectF ZCSvgSlideSwitch::knobRect() const
{
    const QRectF button = buttonRect();
    const QSizeF knob = QSizeF(m_knobChecked.defaultSize()).scaled(button.size(), Qt::KeepAspectRatio);
    const double travel = button.width() - knob.width();
    return {button.topLeft() + QPointF(m_nPosition * travel / rightEnd, 0), knob};
}

bool ZCSvgSlideSwitch::hitButton(const QPoint &pos) const
{
    return buttonRect().contains(pos);
}

void ZCSvgSlideSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    (underMouse() ? m_backgroundHovered : m_background).render(&painter, buttonRect());
    (isChecked() ? m_knobChecked : m_knobUnchecked).render(&painter, knobRect());
}

void ZCSvgSlideSwitch::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton && knobRect().contains(pEvent->pos())) {
        m_bDragging = true;
        m_ptPress = pEvent->pos();
    }
}

void ZCSvgSlideSwitch::mouseMoveEvent(QMouseEvent *pEvent)
{
    const double travel = buttonRect().width() - knobRect().width();
    if (!m_bDragging || travel < 1)
        return;
    m_nDragOffset = pEvent->x() - m_ptPress.x();
    moveKnob(int(((isChecked() ? travel : 0) + m_nDragOffset) * rightEnd / travel));
}

void ZCSvgSlideSwitch::mouseReleaseEvent(QMouseEvent *)
{
    const bool moved = m_nDragOffset != 0;
    m_bDragging = false;
    m_nDragOffset = 0;

    if (moved && m_nPosition != leftEnd && m_nPosition != rightEnd) {
        m_pTimeLine->stop();
        m_pTimeLine->setFrameRange(isChecked() ? rightEnd - m_nPosition : m_nPosition, rightEnd);
        m_pTimeLine->start();
    }
}

void ZCSvgSlideSwitch::setSwitchPosition(int nPosition)
{
    moveKnob(isChecked() ? rightEnd - nPosition : nPosition);
}

void ZCSvgSlideSwitch::updateSwitchPosition(bool bChecked)
{
    // A slide still under way would run backwards and undo the change.
    m_pTimeLine->stop();
    m_nPosition = bChecked ? rightEnd : leftEnd;
}

void ZCSvgSlideSwitch::moveKnob(int nPosition)
{
    m_nPosition = qBound(leftEnd, nPosition, rightEnd);
    update();
    if (m_nPosition == leftEnd || m_nPosition == rightEnd) {
        const bool checked = m_nPosition == rightEnd;
        setChecked(checked);
        emit clicked(checked);
    }
}

#include "ZCFrameColor.h"

#include <QPainter>

namespace {

constexpr double HeightPerWidth = 0.8;
constexpr int EllipsisDigits = 2;

QString cutToFit(const QString &text, const QFontMetrics &metrics, int room)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    const int digitWidth = qMax(1, metrics.horizontalAdvance(QLatin1Char('0')));
    return text.left(qMax(0, room / digitWidth - EllipsisDigits)) + QLatin1String("...");
}

} // namespace

ZCFrameColor::ZCFrameColor(QWidget *pParent) : QFrame(pParent) {}

void ZCFrameColor::setColorFondo(const QColor &color)
{
    setRoleColor(backgroundRole(), color);
}

QColor ZCFrameColor::getColorFondo() const
{
    return palette().color(backgroundRole());
}

void ZCFrameColor::setColorTexto(const QColor &color)
{
    setRoleColor(foregroundRole(), color);
}

QColor ZCFrameColor::getColorTexto() const
{
    return palette().color(foregroundRole());
}

void ZCFrameColor::setRoleColor(QPalette::ColorRole role, const QColor &color)
{
    QPalette colors = palette();
    colors.setBrush(role, color);
    setPalette(colors);
}

void ZCFrameColor::setFont(const QFont &font)
{
    m_textFont = font;
    update();
}

void ZCFrameColor::setTexto(const QString &szText, Qt::Orientation orientation)
{
    m_text = szText;
    m_orientation = orientation;
    update();
}

int ZCFrameColor::heightForWidth(int nWidth) const
{
    return int(nWidth * HeightPerWidth);
}

void ZCFrameColor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The role that setColorFondo() sets: Window, unless a parent hands down another.
    painter.fillRect(rect(), palette().brush(backgroundRole()));

    painter.setFont(m_textFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const int indent = metrics.horizontalAdvance(QLatin1Char('0')) / 2;
    const int digitHeight = metrics.boundingRect(QStringLiteral("0")).height();
    if (m_orientation == Qt::Horizontal) {
        painter.drawText(indent, digitHeight, cutToFit(m_text, metrics, width()));
    } else {
        painter.save();
        painter.translate(digitHeight + indent, height() - indent);
        painter.rotate(-90);
        painter.drawText(0, 0, cutToFit(m_text, metrics, height()));
        painter.restore();
    }

    painter.setPen(QPen(QColor(Qt::gray), 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "KrvTextLink.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace Korvan {
namespace {

constexpr int widestMinimumPopup = 250;

void setButtonTextColor(QWidget *link, const QColor &color)
{
    QPalette palette = link->palette();
    palette.setBrush(QPalette::ButtonText, color);
    link->setPalette(palette);
}

void setLinkLook(QWidget *link, bool underlined)
{
    link->setCursor(underlined ? Qt::PointingHandCursor : Qt::ArrowCursor);
    link->updateGeometry();
    link->update();
}

QSize linkSize(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    // The bounding rectangle of an empty text has no height, which would leave nothing to click on.
    return {metrics.boundingRect(text).width() + 4,
            text.isEmpty() ? metrics.height() : metrics.boundingRect(text).height()};
}

void paintLink(QWidget *link, const QFont &font, const QString &text)
{
    QPainter painter(link);
    painter.setPen(link->palette().color(QPalette::ButtonText));
    painter.setFont(font);
    painter.drawText(link->rect(), Qt::AlignCenter, text);
    krv_paint_focus_frame(link, painter);
}

} // namespace

void krv_paint_focus_frame(QWidget *widget, QPainter &painter)
{
    if (!widget->hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.backgroundColor = widget->palette().color(QPalette::Window);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

TextLinkButton::TextLinkButton(QWidget *parent) : QAbstractButton(parent) {}

void TextLinkButton::setTextColor(const QColor &color)
{
    setButtonTextColor(this, color);
}

void TextLinkButton::setWebStyle(bool webStyle)
{
    m_webStyle = webStyle;
    setLinkLook(this, webStyle);
}

QString TextLinkButton::paintText() const
{
    return m_webStyle ? text() : QStringLiteral("[%1]").arg(text());
}

QFont TextLinkButton::paintFont() const
{
    QFont result = font();
    if (m_webStyle)
        result.setUnderline(true);
    else
        result.setWeight(QFont::Bold);
    return result;
}

QSize TextLinkButton::sizeHint() const
{
    return linkSize(paintFont(), paintText());
}

void TextLinkButton::paintEvent(QPaintEvent *)
{
    paintLink(this, paintFont(), paintText());
}

TextLinkComboBox::TextLinkComboBox(QWidget *parent) : QComboBox(parent)
{
    setUseQuotes(false);
    // Unlike a combo box's, the size hint follows the current text.
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::updateGeometry);
}

void TextLinkComboBox::setTextColor(const QColor &color)
{
    setButtonTextColor(this, color);
}

void TextLinkComboBox::setUseQuotes(bool useQuotes)
{
    m_useQuotes = useQuotes;
    setLinkLook(this, useQuotes);
}

QString TextLinkComboBox::paintText() const
{
    return m_useQuotes ? QStringLiteral("'%1'").arg(currentText()) : currentText();
}

QFont TextLinkComboBox::paintFont() const
{
    QFont result = font();
    if (m_useQuotes)
        result.setUnderline(true);
    return result;
}

QSize TextLinkComboBox::sizeHint() const
{
    return linkSize(paintFont(), paintText());
}

void TextLinkComboBox::showPopup()
{
    view()->parentWidget()->setMinimumWidth(qMin(QComboBox::sizeHint().width(), widestMinimumPopup));
    QComboBox::showPopup();
}

void TextLinkComboBox::paintEvent(QPaintEvent *)
{
    paintLink(this, paintFont(), paintText());
}

} // namespace Korvan

/*
 * Paints a header background with a short cross-fade between looks. On a paint the new style
 * option is compared with the previous one to decide on a fade, then the background picture is
 * taken from the cache or redrawn, blended, and covered with the content. The order matters,
 * because a fade takes its starting image from the texture that a redraw replaces.
 */
#include "KrvGridColumnPrimitive.h"

#include "KrvGraphicControl.h"

#include <QPainter>

namespace Korvan {

namespace {

constexpr int CrossFadeDuration = 150;

/// Whether two options draw the same header section.
bool drawsSameSection(const QStyleOptionHeader &a, const QStyleOptionHeader &b)
{
    // Text and icon are left out, so a new caption alone keeps the cached picture. A section
    // drawing that depends on a further field of the option needs it compared here.
    return a.state == b.state && a.rect == b.rect && a.sortIndicator == b.sortIndicator && a.position == b.position
           && a.selectedPosition == b.selectedPosition && a.orientation == b.orientation && a.section == b.section
           && a.direction == b.direction && a.palette == b.palette;
}

} // namespace

GridColumnPrimitiveBase::GridColumnPrimitiveBase(GraphicPrimitive *parent) : GraphicPrimitive(parent) {}

void GridColumnPrimitiveBase::doPaintColumnHeader(QPainter &painter, QStyleOptionHeader &option)
{
    painter.save();
    control()->style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, control());
    painter.restore();
}

void GridColumnPrimitiveBase::startFadingIfDue(const QStyleOptionHeader &previous, const QStyleOptionHeader &option)
{
    Effects *effects = control()->effects();
    SmoothEffect *running = effects->findEffect(this);
    // The exclusive or leaves only the flags that differ between the two paints.
    const QStyle::State changed = previous.state ^ option.state;
    if (changed & (QStyle::State_Enabled | QStyle::State_Active)) {
        // A grid that is switched off or loses the window shows its new look at once.
        if (running)
            effects->stop(running);
        return;
    }
    const bool lookChanges = previous.sortIndicator != option.sortIndicator
                             || (changed & (QStyle::State_Sunken | QStyle::State_On | QStyle::State_MouseOver));
    // A running fade is not restarted: its old image stays, and the changed look comes in through
    // the new picture at the current factor.
    if (!lookChanges || running)
        return;
    auto *fade = new SmoothEffect(this);
    fade->startEffect(CrossFadeDuration);
    effects->run(fade);
    // The texture still holds the previous look at this point, as backgroundPicture() has not run
    // yet for this paint.
    fade->setPaintBuffer(m_effectSettings.texture());
}

const QPixmap &GridColumnPrimitiveBase::backgroundPicture(QPainter &painter, QStyleOptionHeader &option)
{
    const QRect content = boundedRect();
    const qreal ratio = control()->devicePixelRatioF();
    const QColor decoration = backgroundDecoration();
    // The size is compared in device pixels, so a change of the screen's ratio also redraws: 100 x
    // 20 needs 200 x 40 at a ratio of 2.
    if (m_pictureValid && drawsSameSection(option, m_pictureOption) && decoration == m_pictureDecoration
        && m_picture.size() == content.size() * ratio)
        return m_picture;

    m_picture = QPixmap(content.size() * ratio);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    QPainter picture(&m_picture);
    picture.setFont(painter.font());
    doPaintColumnHeader(picture, option);
    picture.end();
    m_effectSettings.setTexture(m_picture.toImage());
    m_pictureOption = option;
    m_pictureDecoration = decoration;
    m_pictureValid = true;
    return m_picture;
}

void GridColumnPrimitiveBase::paintEvent(QPainter &painter)
{
    QStyleOptionHeader option;
    initStyleOption(option);
    const QStyleOptionHeader previous = m_effectSettings.styleOption();
    m_effectSettings.setStyleOption(option);
    // Must come before backgroundPicture(), or the fade would start from the new look.
    startFadingIfDue(previous, option);

    const QPixmap &picture = backgroundPicture(painter, option);
    const QRect content = boundedRect();
    if (SmoothEffect *fade = control()->effects()->findEffect(this)) {
        const double factor = fade->nextFactor();
        const double opacity = painter.opacity();
        if (!fade->paintBuffer()->isNull())
            painter.drawImage(content, *fade->paintBuffer());
        // The old look is drawn in full and the new one over it: a factor of 0.25 on a painter at
        // opacity 0.8 gives 0.2. The opacity is put back so that the content is not faded.
        painter.setOpacity(opacity * factor);
        painter.drawPixmap(content, picture);
        painter.setOpacity(opacity);
    } else {
        painter.drawPixmap(content, picture);
    }
    doPaintContent(painter, option);
}

} // namespace Korvan

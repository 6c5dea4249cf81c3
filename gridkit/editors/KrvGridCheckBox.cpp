#include "KrvGridCheckBox.h"

#include "KrvGridEditorRepository.h"
#include "KrvGridEditorView_p.h"
#include "KrvGridThemeManager.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace Korvan {

namespace {

/// The side of the theme's check box picture at zoom 1.
constexpr int themePictureSide = 20;

} // namespace

GridCheckBox::GridCheckBox(QWidget *parent) : QCheckBox(parent) {}

void GridCheckBox::setOwner(Grid *grid)
{
    m_owner = grid;
}

Grid *GridCheckBox::owner() const
{
    return m_owner;
}

void GridCheckBox::setAppearance(Appearance appearance)
{
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    if (appearance == ThemeIcons) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setBrush(QPalette::All, QPalette::Window, Qt::transparent);
        palette.setBrush(QPalette::All, QPalette::ButtonText, Qt::transparent);
        setPalette(palette);
        setBackgroundRole(QPalette::Window);
    }
    update();
}

void GridCheckBox::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void GridCheckBox::setZoomFollowed(bool followed)
{
    if (followed == m_zoomFollowed)
        return;
    m_zoomFollowed = followed;
    update();
}

void GridCheckBox::initStyleOption(QStyleOptionButton *option) const
{
    QCheckBox::initStyleOption(option);
    if (m_appearance != ThemeIcons)
        option->rect.adjust(KrvGridTextEditorPadding, 0, -KrvGridTextEditorPadding, 0);
    const Qt::Alignment alignment = m_alignment ? m_alignment : Qt::Alignment(Qt::AlignLeft | Qt::AlignTop);
    option->rect = QStyle::alignedRect(layoutDirection(), alignment, QCheckBox::sizeHint(), option->rect);
}

QSize GridCheckBox::sizeHint() const
{
    QSize size = QCheckBox::sizeHint();
    if (m_appearance == ThemeIcons)
        return size + QSize(KrvGridTextEditorPadding, KrvGridTextEditorPadding);
    return size + QSize(2 * KrvGridTextEditorPadding, 0);
}

void GridCheckBox::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
    QCheckBox::keyPressEvent(event);
}

bool GridCheckBox::hitButton(const QPoint &pos) const
{
    if (m_hitAnywhere || m_appearance == ThemeIcons)
        return rect().contains(pos);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QStyle::SubElement element =
        m_appearance == StyleRadioButton ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect;
    return style()->subElementRect(element, &option, this).contains(pos);
}

void GridCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    if (m_appearance == ThemeIcons) {
        paintThemeIcon(painter);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_KeyboardFocusChange;
    option.state |= QStyle::State_Active;
    painter.drawControl(m_appearance == StyleCheckBox ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, option);
}

void GridCheckBox::paintThemeIcon(QPainter &painter)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_KeyboardFocusChange;

    Grid *grid = m_owner;
    const QWidget *gridWidget = krv_grid_widget(grid);
    const int margin = gridWidget ? style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, gridWidget)
                                  : int(qMin(width(), height()) * 0.05);
    const QRect paintRect = rect().adjusted(margin, margin, -margin, -margin);

    const double zoom = m_zoomFollowed ? krv_grid_zoom_factor(grid) : 0;
    const QSize size =
        zoom > 0 ? QSize(qRound(themePictureSide * zoom), qRound(themePictureSide * zoom)) : paintRect.size();
    const bool filterValue = property("krv_filter_value").isValid();
    const bool on = option.state & QStyle::State_On;
    const int kind = filterValue
                         ? (on ? GridThemeManager::FilterCheckBoxOnIcon : GridThemeManager::FilterCheckBoxOffIcon)
                         : (on ? GridThemeManager::CheckBoxOnIcon : GridThemeManager::CheckBoxOffIcon);
    QPixmap pixmap = krv_grid_theme_icon(grid, kind, size);
    if (pixmap.isNull())
        return;
    if (!isEnabled()) {
        QStyleOption plain;
        plain.initFrom(this);
        pixmap = style()->generatedIconPixmap(QIcon::Disabled, pixmap, &plain);
    }
    const QSize shown = (pixmap.size() / pixmap.devicePixelRatioF()).boundedTo(paintRect.size());
    const Qt::Alignment alignment = m_alignment ? m_alignment : Qt::Alignment(Qt::AlignLeft | Qt::AlignTop);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment, shown, paintRect), pixmap);
}

} // namespace Korvan

/*
 * Draws a check box in one of three appearances and decides which clicks count as hits on it.
 * initStyleOption() places the box by the alignment, and scaledBox() works out a second layout for
 * when the zoom or a low cell calls for another size than the style's. paintEvent() and
 * hitButton() both go through these two for the style's boxes, so the area that reacts matches
 * what is drawn; change them together. The theme pictures take their own path through
 * paintThemeIcon() and react over the whole widget.
 */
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
    // The qualified call takes the plain check box size. This class's own sizeHint() adds padding,
    // which would shift the box away from the edge that it is aligned to.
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
    // The event stays ignored unless the base handler accepts it, so keys that the check box has
    // no use for travel on to the parent widget.
    event->ignore();
    QCheckBox::keyPressEvent(event);
}

bool GridCheckBox::hitButton(const QPoint &pos) const
{
    if (m_hitAnywhere || m_appearance == ThemeIcons)
        return rect().contains(pos);
    QStyleOptionButton option;
    initStyleOption(&option);
    const ScaledBox scaled = scaledBox(option);
    // Without a label its rectangle is null, and the union is then just the indicator.
    if (scaled.scale != 1)
        return scaled.indicator.united(scaled.label).contains(pos);
    const QStyle::SubElement element =
        m_appearance == StyleRadioButton ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect;
    return style()->subElementRect(element, &option, this).contains(pos);
}

GridCheckBox::ScaledBox GridCheckBox::scaledBox(const QStyleOptionButton &option) const
{
    ScaledBox box;
    // A zoom of 0 stands for not following: the box returned has scale 1, which tells the callers
    // to let the style draw and hit-test it as usual.
    const double zoom = m_zoomFollowed ? krv_grid_zoom_factor(m_owner) : 0;
    if (zoom <= 0)
        return box;
    const bool radio = m_appearance == StyleRadioButton;
    const QSize indicator(
        style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, this),
        style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &option, this));
    if (indicator.isEmpty())
        return box;
    // The style knows one size of box. It grows and shrinks with the zoom, as the cell's text does, but never past
    // its cell: drawn taller, it would stand cut by its row.
    const QRect room = rect().adjusted(KrvGridTextEditorPadding, 0, -KrvGridTextEditorPadding, 0);
    // The tighter side decides. With a 16 by 16 indicator, zoom 2 and a room of 100 by 24, fits is
    // min(6.25, 1.5) = 1.5, so the box is drawn 24 by 24 and not 32 by 32. A widget narrower than
    // its padding gives a negative fit, which the next line raises to 0.
    const double fits = qMin(double(room.width()) / indicator.width(), double(room.height()) / indicator.height());
    box.scale = qMax(qMin(zoom, fits), 0.0);
    if (box.scale == 1)
        return box;

    const QSize shown(qRound(indicator.width() * box.scale), qRound(indicator.height() * box.scale));
    // Only the indicator is scaled. The label is measured with the option's font as it is, and its
    // size and spacing stay zero when there is no text.
    QSize label;
    int spacing = 0;
    if (!option.text.isEmpty()) {
        label = option.fontMetrics.size(Qt::TextShowMnemonic, option.text);
        spacing = style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                       &option, this);
    }
    const QSize content(shown.width() + spacing + label.width(), qMax(shown.height(), label.height()));
    const Qt::Alignment alignment = m_alignment ? m_alignment : Qt::Alignment(Qt::AlignLeft | Qt::AlignTop);
    const QRect placed = QStyle::alignedRect(layoutDirection(), alignment, content, room);
    // The rectangles are worked out for left-to-right, with the indicator first and centred in
    // height; visualRect() mirrors them inside the placed area for a right-to-left layout.
    box.indicator = QStyle::visualRect(
        layoutDirection(), placed, QRect(placed.topLeft() + QPoint(0, (placed.height() - shown.height()) / 2), shown));
    if (!label.isEmpty())
        box.label = QStyle::visualRect(
            layoutDirection(), placed,
            QRect(placed.left() + shown.width() + spacing, placed.top(), label.width(), placed.height()));
    return box;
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
    // Styles may draw controls of an inactive window differently, so the active state is forced
    // on.
    option.state |= QStyle::State_Active;
    const ScaledBox scaled = scaledBox(option);
    if (scaled.scale == 1) {
        painter.drawControl(m_appearance == StyleCheckBox ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, option);
        return;
    }
    // At scale 0 there is no room for the box, and nothing is painted.
    if (scaled.scale > 0)
        paintScaledBox(painter, option, scaled);
}

void GridCheckBox::paintScaledBox(QStylePainter &painter, const QStyleOptionButton &option, const ScaledBox &box)
{
    const bool radio = m_appearance == StyleRadioButton;
    // The style draws its box into the rectangle that it is given, and keeps its lines crisp at every size.
    QStyleOptionButton indicator = option;
    // The primitive gets no text or icon, since the label is drawn on its own below in its own
    // rectangle.
    indicator.text.clear();
    indicator.icon = QIcon();
    indicator.rect = box.indicator;
    painter.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, indicator);
    if (!box.label.isEmpty()) {
        QStyleOptionButton label = option;
        label.rect = box.label;
        painter.drawControl(radio ? QStyle::CE_RadioButtonLabel : QStyle::CE_CheckBoxLabel, label);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Assigning through the base class copies the state, palette and direction but leaves the
        // type and version of the focus option alone, which styles check before they cast it.
        focus.QStyleOption::operator=(option);
        focus.rect = box.label.isEmpty() ? box.indicator : box.label;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void GridCheckBox::paintThemeIcon(QPainter &painter)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_KeyboardFocusChange;

    Grid *grid = m_owner;
    const QWidget *gridWidget = krv_grid_widget(grid);
    // With a grid the margin is the style's header margin. Without one it is a twentieth of the
    // shorter side, rounded down: 2 for a widget of 40 by 60, and 0 below 20.
    const int margin = gridWidget ? style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, gridWidget)
                                  : int(qMin(width(), height()) * 0.05);
    const QRect paintRect = rect().adjusted(margin, margin, -margin, -margin);

    const double zoom = m_zoomFollowed ? krv_grid_zoom_factor(grid) : 0;
    // At zoom 1.5 a picture of 30 by 30 is asked for; with no zoom to follow, the picture is asked
    // for at the size of the area inside the margins.
    const QSize size =
        zoom > 0 ? QSize(qRound(themePictureSide * zoom), qRound(themePictureSide * zoom)) : paintRect.size();
    // Having the property at all selects the filter pictures, whatever valid value it holds.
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
    // Turns device pixels into widget units, so 40 by 40 pixels at ratio 2 take up 20 by 20, and
    // then limits each side to the room there is.
    const QSize shown = (pixmap.size() / pixmap.devicePixelRatioF()).boundedTo(paintRect.size());
    const Qt::Alignment alignment = m_alignment ? m_alignment : Qt::Alignment(Qt::AlignLeft | Qt::AlignTop);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment, shown, paintRect), pixmap);
}

} // namespace Korvan

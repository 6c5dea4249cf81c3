/*
 * Provides the popup window of the drop-down fields, with its painted buttons and the grip that
 * resizes it. The constructor creates buttons and grip, and setCentralWidget() lays them out below
 * the content. Clicks go to virtual slots that do nothing here but close the window, so a subclass
 * can act before closing. While m_autoHiding is set, setVisible() and closeEvent() both refuse to
 * take the window away, which is why setAutoHiding() lowers it during its own change of window
 * flags.
 */
#include "KrvEditorPopup.h"

#include "KrvEditorResources_p.h"
#include "KrvGridEditorView_p.h"
#include "KrvGridGlobal.h"
#include "KrvGridTexts.h"
#include "KrvPaintHelpers.h"
#include "KrvPixmapTexture.h"
#include "KrvTextLink.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

QSizeGripEx::QSizeGripEx(QWidget *parent) : QSizeGrip(parent) {}

void QSizeGripEx::mousePressEvent(QMouseEvent *event)
{
    // buttons() holds every button that is down, so a drag starts only when the left one is
    // pressed alone.
    if (event->buttons() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Global coordinates are needed because the grip moves with the corner it drags, which would
    // shift local ones during the drag.
    m_pressPosition = event->globalPos();
    m_startGeometry = parentWidget() ? parentWidget()->geometry() : QRect();
    m_pressed = true;
    // The grab keeps the moves coming to the grip when the cursor leaves it; the release gives it
    // back.
    grabMouse();
}

void QSizeGripEx::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (QWidget *window = parentWidget()) {
        // The size is always worked out from the start of the drag: pressed at (500, 400) on a
        // window 200 by 150, a move to (530, 410) gives 230 by 160. Nothing adds up between moves,
        // so after the window's minimum or maximum has stopped it, the corner meets the cursor
        // again on the way back.
        const QPoint delta = event->globalPos() - m_pressPosition;
        window->resize(m_startGeometry.width() + delta.x(), m_startGeometry.height() + delta.y());
    }
}

void QSizeGripEx::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    m_pressPosition = QPoint();
    m_startGeometry = QRect();
    releaseMouse();
}

namespace Korvan {

namespace {

/// The glass texture's borders, which the nine-slice painter keeps unstretched.
constexpr int textureLeft = 6;
constexpr int textureTop = 6;
constexpr int textureRight = 5;
constexpr int textureBottom = 5;
/// Between a button's icon and its text.
constexpr int iconTextSpacing = 5;
constexpr int buttonRowMargin = 10;
/// Around the icon of a popup button.
constexpr int buttonIconMargin = 3;
constexpr int disabledTextAlpha = 110;
constexpr int popupMargin = 3;
constexpr int popupMaximumSide = 1000;
constexpr Qt::WindowFlags popupWindowFlags = Qt::Popup | Qt::BypassWindowManagerHint | Qt::NoDropShadowWindowHint;
/// What the popup is while a dialog of its content runs: the same frameless window, without the popup's grab.
constexpr Qt::WindowFlags plainWindowFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::NoDropShadowWindowHint;

} // namespace

GridToolButton::GridToolButton(QWidget *parent) : QAbstractButton(parent)
{
    setMouseTracking(true);
}

void GridToolButton::setAutoRaise(bool autoRaise)
{
    m_autoRaise = autoRaise;
    update();
}

// Outside a grid the widget's palette is used as it is; inside one, only the three roles that
// paintEvent() uses for the background are replaced.
QPalette GridToolButton::getButtonPalette() const
{
    QPalette palette = this->palette();
    if (!krv_find_grid(this))
        return palette;
    const QPalette &shade = krv_shade_palette();
    for (QPalette::ColorRole role : {QPalette::Mid, QPalette::Light, QPalette::Dark})
        palette.setBrush(QPalette::All, role, shade.brush(role));
    return palette;
}

// Fills a pixmap with the colour, cuts it to the outline of the glass picture and draws the
// picture over it, so the colour shows where the glass is translucent. The untinted picture is
// cached under its resource path and the tint is made anew on each call. If the picture cannot be
// loaded, the button is left without a background.
void GridToolButton::paintTexture(QPainter &painter, const QColor &color, const QRect &rect) const
{
    QPixmap glass;
    if (!QPixmapCache::find(QStringLiteral(":/res/grid_glass_bg.png"), &glass)) {
        glass.load(QStringLiteral(":/res/grid_glass_bg.png"));
        QPixmapCache::insert(QStringLiteral(":/res/grid_glass_bg.png"), glass);
    }
    if (glass.isNull())
        return;
    QPixmap tinted(glass.size());
    tinted.fill(color);
    tinted.setMask(glass.createHeuristicMask(true));
    {
        // The block ends this painter before the pixmap is drawn, as a pixmap should not be read
        // while it is painted on.
        QPainter over(&tinted);
        over.drawPixmap(0, 0, glass);
    }
    krv_draw_pixmap_texture(&painter, rect, tinted, textureLeft, textureTop, textureRight, textureBottom);
}

// Two margins on each side: paintEvent() takes one off, the other keeps the text clear of it. With
// a margin of 4, a text 30 wide and a font 14 high the hint is 46 by 22; an icon adds a square of
// that height and the spacing, giving 73 by 22.
QSize GridToolButton::sizeHint() const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QFontMetrics metrics(font());
    QSize size(metrics.horizontalAdvance(text()) + 2 * margin + 2 * margin, metrics.height() + 2 * margin);
    if (!icon().isNull())
        size.rwidth() += size.height() + iconTextSpacing;
    return size;
}

void GridToolButton::paintEvent(QPaintEvent *)
{
    const QPalette palette = getButtonPalette();
    QPainter painter(this);
    painter.save();

    // A transparent background means no texture at all, which is how an auto-raise button looks
    // until the cursor is over it.
    QColor background = Qt::transparent;
    if (underMouse())
        background = palette.color(isDown() ? QPalette::Dark : QPalette::Light);
    else if (!m_autoRaise)
        background = palette.color(QPalette::Mid);
    if (background.alpha() != 0)
        paintTexture(painter, background, rect());

    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QRect content = rect().adjusted(margin, 0, -margin, 0);
    painter.setFont(font());
    painter.setOpacity(1.0);
    // A disabled button's text stays readable on the grey texture: the normal text, faded.
    QColor textColor = palette.color(QPalette::Active, QPalette::ButtonText);
    if (!isEnabled())
        textColor.setAlpha(disabledTextAlpha);
    painter.setPen(textColor);
    QPixmap pixmap;
    if (!icon().isNull()) {
        // A button less than 6 pixels high would otherwise give a negative icon size.
        const int side = qMax(0, height() - 2 * buttonIconMargin);
        pixmap = icon().pixmap(QSize(side, side), isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    }
    krv_paint_icon_and_text(painter, Qt::LeftToRight, palette, content, pixmap, Qt::AlignLeft | Qt::AlignVCenter,
                            text(), Qt::AlignHCenter | Qt::AlignVCenter, Qt::ElideRight, iconTextSpacing);
    // Restoring first gives the focus frame the painter's initial font, pen and opacity.
    painter.restore();
    // Tab reaches the popup's buttons, so the one that has the keyboard shows it, as the grid's other controls do.
    krv_paint_focus_frame(this, painter);
}

EditorPopup::EditorPopup(QWidget *parent, bool ok, bool cancel, bool cross) : QWidget(parent, popupWindowFlags)
{
    auto makeButton = [this](const char *text, void (EditorPopup::*slot)(), bool visible) {
        auto *button = new GridToolButton(this);
        button->setText(tr_compatible(text));
        // The slots are virtual, so a click on Cancel runs the override of a derived popup,
        // although the connection names this class.
        connect(button, &QAbstractButton::clicked, this, slot);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Set explicitly, so that a button not wanted stays hidden when the popup and its other
        // children are shown.
        button->setVisible(visible);
        return button;
    };
    m_okButton = makeButton(KrvGridOkString, &EditorPopup::okClick, ok);
    // Nothing has been modified yet; the field that owns the popup enables Ok later.
    m_okButton->setEnabled(false);
    m_cancelButton = makeButton(KrvGridCancelString, &EditorPopup::cancelClick, cancel);
    m_crossButton = makeButton(KrvGridCloseString, &EditorPopup::closeClick, cross);
    m_sizeGrip = new QSizeGripEx(this);
}

void EditorPopup::setCentralWidget(QWidget *widget)
{
    setMaximumSize(popupMaximumSide, popupMaximumSide);
    m_centralWidget = widget;
    widget->setParent(this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(widget, 0, 0, 1, 5);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_crossButton);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->setContentsMargins(buttonRowMargin, buttonRowMargin, buttonRowMargin, buttonRowMargin);
    layout->addLayout(buttons, 1, 3);
    layout->addWidget(m_sizeGrip, 1, 4, Qt::AlignRight | Qt::AlignBottom);
    // Column 0 alone takes spare width, which keeps the buttons and the grip at the right edge as
    // the popup grows.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 0);
    layout->setColumnStretch(3, 0);
    layout->setColumnStretch(4, 0);
    layout->setContentsMargins(popupMargin, popupMargin, popupMargin, popupMargin);
}

void EditorPopup::setAutoHiding(bool autoHiding)
{
    if (autoHiding == m_autoHiding)
        return;
    // A hidden popup keeps its window type and only notes the flag.
    if (!isVisible()) {
        m_autoHiding = autoHiding;
        return;
    }
    // Changing the window flags hides the window and may lose its place, so the geometry is kept
    // and set again.
    const QRect place = geometry();
    m_changingWindowType = true;
    // The flag has to be down here, because setWindowFlags() hides a visible window through
    // setVisible(false), which is refused while it is set. The new value is stored once the window
    // is back on screen.
    m_autoHiding = false;
    setWindowFlags(autoHiding ? plainWindowFlags : popupWindowFlags);
    setGeometry(place);
    // The base method is enough, since the icons were set when the popup was first shown.
    QWidget::setVisible(true);
    m_autoHiding = autoHiding;
    m_changingWindowType = false;
}

void EditorPopup::updateButtons()
{
    m_okButton->setIcon(getButtonIcon(OkButton));
    m_cancelButton->setIcon(getButtonIcon(CancelButton));
    m_crossButton->setIcon(getButtonIcon(CrossButton));
}

QIcon EditorPopup::getButtonIcon(Buttons button)
{
    if (button == Buttons(CancelButton))
        return krv_masked_picture_icon(QStringLiteral(":/res/gridcancel.png"));
    if (button == Buttons(CrossButton))
        return krv_masked_picture_icon(QStringLiteral(":/res/gridcross.png"));
    // Ok has no icon by default; a subclass can supply one by overriding this method.
    return QIcon();
}

void EditorPopup::okClick()
{
    close();
}

void EditorPopup::cancelClick()
{
    close();
}

void EditorPopup::closeClick()
{
    close();
}

void EditorPopup::setVisible(bool visible)
{
    // Icons are fetched again on each showing, through the virtual getButtonIcon().
    if (visible)
        updateButtons();
    else if (m_autoHiding)
        return;
    QWidget::setVisible(visible);
}

QSize EditorPopup::sizeHint() const
{
    return QWidget::sizeHint();
}

void EditorPopup::closeEvent(QCloseEvent *event)
{
    // An ignored close event makes close() return false and leaves the window open.
    if (m_autoHiding)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void EditorPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::NoBrush);
    // A one pixel outline is drawn one pixel wider and higher than its rectangle, so a popup 200
    // wide needs 199 for the right line to fall on column 199, the last one inside.
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

} // namespace Korvan

/*
 * Lays out and paints window title bars, window frames and the buttons of maximized MDI windows.
 * drawTitleBar fills the caption, writes the text and then hands over to CaptionButtons, which
 * asks the style for each button's rectangle and draws a panel and a symbol in it. buttonVisible
 * is the common rule behind layout and painting, so a button that is hidden neither takes up room
 * nor gets drawn. The drawing methods that return bool give true once the element is dealt with,
 * and false if they leave it to the caller.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvPaintHelpers.h"
#include "KrvStyleSupport_p.h"

namespace Korvan {

using namespace StyleSupport;

const QColor CommonStylePrivate::m_clrCloseButton(0xC7, 0x1E, 0x1E);
const QColor CommonStylePrivate::m_clrCloseButtonHighlight(0xE0, 0x43, 0x43);

namespace {

// The order is the layout: the close button sits at the right edge and context help furthest to
// the left. titleBarSubControlRect walks this table and adds one button width per visible entry,
// so moving an entry moves the button.
constexpr QStyle::SubControl buttonsFromRight[] = {
    QStyle::SC_TitleBarCloseButton,      QStyle::SC_TitleBarUnshadeButton, QStyle::SC_TitleBarShadeButton,
    QStyle::SC_TitleBarMaxButton,        QStyle::SC_TitleBarNormalButton,  QStyle::SC_TitleBarMinButton,
    QStyle::SC_TitleBarContextHelpButton};

const QGradientStops &captionStops(bool active)
{
    static const QGradientStops activeStops = {
        {0.0, QColor(0xEBEBEB)}, {0.5, QColor(0xD2D2D2)}, {0.75, QColor(0xC3C3C3)}, {1.0, QColor(0xB4B4B4)}};
    static const QGradientStops inactiveStops = {{0.0, QColor(0xFAFAFA)}, {1.0, QColor(0xE1E1E1)}};
    return active ? activeStops : inactiveStops;
}

bool isActive(const QStyleOption *option)
{
    return hasState(option, QStyle::State_Active);
}

QPixmap standardIconPixmap(const QStyle *style, QStyle::StandardPixmap icon, int side, const QWidget *widget)
{
    // Passing the window lets QIcon choose a pixmap that suits its device pixel ratio, while the
    // side stays in device-independent pixels.
    return style->standardIcon(icon, nullptr, widget).pixmap(KrvPrivate::krv_getWindow(widget), QSize(side, side));
}

void drawSymbolButton(QPainter *painter, SymbolFont::IconSymbol symbol, const QRect &rect, const QColor &color)
{
    SymbolFont().paint(painter, SymbolFont::code(symbol), rect, color);
}

/// Paints the buttons and the icon of one title bar.
class CaptionButtons
{
public:
    // Keeps bare pointers and owns nothing, so the arguments must outlive the object. drawTitleBar
    // meets this by using a temporary within one statement.
    CaptionButtons(const QStyle *style, const QStyleOptionTitleBar *bar, QPainter *painter, const QWidget *window)
        : m_style(style), m_bar(bar), m_painter(painter), m_window(window)
    {}

    void draw() const
    {
        drawClose();
        drawSymbol(QStyle::SC_TitleBarMaxButton, SymbolFont::ChromeMaximize);
        drawSymbol(QStyle::SC_TitleBarMinButton, SymbolFont::ChromeMinimize);
        drawSymbol(QStyle::SC_TitleBarNormalButton, SymbolFont::ChromeRestore);
        drawSymbol(QStyle::SC_TitleBarShadeButton, SymbolFont::ChromeRestore);
        drawHelp();
        drawUnshade();
        drawSystemMenu();
    }

private:
    // Two conditions must hold: the caller has asked for this control to be painted, and the
    // window's flags and state allow it.
    bool shows(QStyle::SubControl control) const
    {
        return m_bar->subControls.testFlag(control) && CommonStylePrivate::buttonVisible(control, m_bar);
    }

    // Turns the bar's option into one for a single button. Only State_Active is carried over from
    // the bar's state; pressed and hovered are set just for the control named in
    // activeSubControls, as otherwise the whole row would light up together. The button colour is
    // transparent so that the caption can show through.
    QStyleOptionTitleBar buttonOption(QStyle::SubControl control) const
    {
        QStyleOptionTitleBar button = *m_bar;
        button.rect = m_style->subControlRect(QStyle::CC_TitleBar, m_bar, control, m_window);
        const bool current = m_bar->activeSubControls.testFlag(control);
        button.state = (m_bar->state & QStyle::State_Active)
                       | (current && isSunken(m_bar) ? QStyle::State_Sunken : QStyle::State_Raised);
        button.state.setFlag(QStyle::State_MouseOver, current && isHovered(m_bar));
        button.palette.setColor(QPalette::Button, Qt::transparent);
        // darker(120) divides the colour's HSV value by 1.2, so a value of 240 becomes 200.
        button.palette.setColor(QPalette::Highlight,
                                m_bar->palette.color(QPalette::Active, QPalette::Highlight).darker(120));
        return button;
    }

    void drawPanel(const QStyleOption &button) const
    {
        m_style->drawPrimitive(QStyle::PE_PanelButtonTool, &button, m_painter, m_window);
    }

    void drawGlyph(const QStyleOption &button, SymbolFont::IconSymbol symbol) const
    {
        drawSymbolButton(m_painter, symbol, captionGlyphRect(button.rect),
                         button.palette.color(isHovered(&button) ? QPalette::HighlightedText : QPalette::WindowText));
    }

    void drawSymbol(QStyle::SubControl control, SymbolFont::IconSymbol symbol) const
    {
        if (!shows(control))
            return;
        const QStyleOptionTitleBar button = buttonOption(control);
        drawPanel(button);
        drawGlyph(button, symbol);
    }

    void drawClose() const
    {
        if (!shows(QStyle::SC_TitleBarCloseButton))
            return;
        QStyleOptionTitleBar button = buttonOption(QStyle::SC_TitleBarCloseButton);
        const bool closable = m_bar->titleBarFlags.testFlag(Qt::WindowCloseButtonHint);
        // drawGlyph picks one of these two roles depending on hover, so both are set to keep the
        // cross the same colour. A window without the close hint still gets a gray cross, but no
        // panel behind it.
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::HighlightedText})
            button.palette.setColor(role, closable ? Qt::white : Qt::gray);
        if (closable) {
            button.palette.setColor(QPalette::Button, CommonStylePrivate::m_clrCloseButton);
            button.palette.setColor(QPalette::Highlight, CommonStylePrivate::m_clrCloseButtonHighlight);
            drawPanel(button);
        }
        drawGlyph(button, SymbolFont::ChromeClose);
    }

    void drawHelp() const
    {
        if (!shows(QStyle::SC_TitleBarContextHelpButton))
            return;
        QStyleOptionTitleBar button = buttonOption(QStyle::SC_TitleBarContextHelpButton);
        drawPanel(button);
        // The symbol is made as large as the option's rectangle.
        const QRect rect = std::exchange(button.rect, captionGlyphRect(button.rect));
        // rect is the full button rectangle that the exchange handed back, so the pixmap is
        // centred in the button, while the option now carries the smaller glyph rectangle. The
        // panel has to be drawn before that swap.
        m_style->drawItemPixmap(m_painter, rect, Qt::AlignCenter,
                                m_style->standardPixmap(QStyle::SP_TitleBarContextHelpButton, &button, m_window));
    }

    void drawUnshade() const
    {
        if (!shows(QStyle::SC_TitleBarUnshadeButton))
            return;
        const QStyleOptionTitleBar button = buttonOption(QStyle::SC_TitleBarUnshadeButton);
        drawPanel(button);
        const QPoint shift = isSunken(&button) ? buttonShift(m_style, m_bar, m_window) : QPoint();
        m_style->drawItemPixmap(m_painter, button.rect.translated(shift), Qt::AlignCenter,
                                standardIconPixmap(m_style, QStyle::SP_TitleBarUnshadeButton, 10, m_window));
    }

    void drawSystemMenu() const
    {
        if (!shows(QStyle::SC_TitleBarSysMenu))
            return;
        const QRect rect = m_style->subControlRect(QStyle::CC_TitleBar, m_bar, QStyle::SC_TitleBarSysMenu, m_window);
        // Without an icon of its own the window gets the standard menu icon, centred at the small
        // icon size. Its own icon is painted into the rectangle that the layout derived from the
        // icon's actual size.
        if (m_bar->icon.isNull()) {
            const int side = m_style->pixelMetric(QStyle::PM_SmallIconSize, m_bar, m_window);
            m_style->drawItemPixmap(m_painter, rect, Qt::AlignCenter,
                                    standardIconPixmap(m_style, QStyle::SP_TitleBarMenuButton, side, m_window));
        } else {
            m_bar->icon.paint(m_painter, rect);
        }
    }

    const QStyle *const m_style;
    const QStyleOptionTitleBar *const m_bar;
    QPainter *const m_painter;
    const QWidget *const m_window;
};

/// The left and right edges of a window's frame, from below its top edge. The left one ends at \a leftEnd.
void fillFrameSides(QPainter *painter, const QRect &rect, int leftEnd, int width, const QColor &color)
{
    // The sides begin below the top edge because both callers fill that strip themselves.
    const int top = rect.top() + width;
    painter->fillRect(rectFromEdges(rect.left(), top, leftEnd, rect.bottom()), color);
    painter->fillRect(rectFromEdges(rect.width() - width, top, rect.width() - 1, rect.bottom()), color);
}

} // namespace

// Decides from the window's flags and state whether a control exists at the moment. A maximized
// window with minimize and maximize hints shows the minimize and normal buttons but not the
// maximize one; once restored, it swaps normal for maximize. Controls without a rule, such as the
// label, count as visible.
bool CommonStylePrivate::buttonVisible(QStyle::SubControl subControl, const QStyleOptionTitleBar *option)
{
    const bool minimized = option->titleBarState & Qt::WindowMinimized;
    const bool maximized = option->titleBarState & Qt::WindowMaximized;
    const auto has = [option](Qt::WindowType hint) { return option->titleBarFlags.testFlag(hint); };

    switch (subControl) {
    case QStyle::SC_TitleBarSysMenu:
    case QStyle::SC_TitleBarCloseButton:
        // The close button depends on the system menu hint, not on the close hint, which only
        // changes how CaptionButtons paints it.
        return has(Qt::WindowSystemMenuHint);
    case QStyle::SC_TitleBarMinButton:
        return !minimized && has(Qt::WindowMinimizeButtonHint);
    case QStyle::SC_TitleBarMaxButton:
        return !maximized && has(Qt::WindowMaximizeButtonHint);
    case QStyle::SC_TitleBarNormalButton:
        return (minimized && has(Qt::WindowMinimizeButtonHint)) || (maximized && has(Qt::WindowMaximizeButtonHint));
    case QStyle::SC_TitleBarShadeButton:
        return !minimized && has(Qt::WindowShadeButtonHint);
    case QStyle::SC_TitleBarUnshadeButton:
        return minimized && has(Qt::WindowShadeButtonHint);
    case QStyle::SC_TitleBarContextHelpButton:
        return has(Qt::WindowContextHelpButtonHint);
    default:
        return true;
    }
}

QRect CommonStylePrivate::titleBarSubControlRect(const QStyleOptionTitleBar *option, QStyle::SubControl subControl,
                                                 const QWidget *widget) const
{
    if (!buttonVisible(subControl, option))
        return {};

    const int frameWidth = proxy()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, option, widget);
    const int barHeight = q->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, widget);
    // With a bar height of 30 and a frame width of 4, the buttons are 30 - 8 = 22 high and 22 + 66
    // / 4 = 38 wide, as the division drops the fraction.
    const int height = barHeight - 2 * frameWidth;
    const int buttonWidth = height + 3 * height / 4;

    if (subControl == QStyle::SC_TitleBarLabel) {
        // Room is reserved by hint, not by visible button, so the label keeps its width when
        // maximize and normal change places. For a bar 400 wide, buttons of 38 and the minimize
        // and maximize hints, the right edge is 400 - 38 - 11 = 351, less twice 40, which gives
        // 271.
        int right = option->rect.width() - buttonWidth - 11;
        for (const Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                          Qt::WindowContextHelpButtonHint, Qt::WindowShadeButtonHint}) {
            if (option->titleBarFlags.testFlag(hint))
                right -= buttonWidth + 2;
        }
        const int left =
            option->titleBarFlags.testFlag(Qt::WindowSystemMenuHint) ? barHeight - frameWidth - 8 : frameWidth;
        return rectFromEdges(left, 0, right, height - 1);
    }

    if (subControl == QStyle::SC_TitleBarSysMenu) {
        // For a height of 22 the room is 13, and without an icon the result is a square of 13 at
        // (4, 6) if the frame width is 4. An icon of its own may be smaller than PM_SmallIconSize
        // but not larger, as actualSize doesn't scale up.
        const int room = height - 9;
        const int side = proxy()->pixelMetric(QStyle::PM_SmallIconSize, option, widget);
        const QSize size = option->icon.isNull() ? QSize(room, room) : option->icon.actualSize(QSize(side, side));
        return {QPoint(frameWidth + (room - size.height()) / 2, 6 + (room - size.width()) / 2), size};
    }

    // The offset grows only for visible buttons, so hidden ones leave no gap. With a width of 400,
    // buttons of 38 and a frame of 4, close starts at 400 - 38 - 4 = 358 and a visible maximize
    // button next to it at 400 - 76 - 4 = 320.
    int offset = 0;
    for (const QStyle::SubControl button : buttonsFromRight) {
        if (buttonVisible(button, option))
            offset += buttonWidth;
        if (button == subControl)
            return {option->rect.width() - offset - frameWidth, frameWidth, buttonWidth, height};
    }
    return {};
}

void CommonStylePrivate::drawfillTitleBar(const QStyleOption *option, QPainter *painter, const QWidget *widget,
                                          const QColor &frameColor, const QColor &windowColor) const
{
    if (!qstyleoption_cast<const QStyleOptionTitleBar *>(option))
        return;

    const QRect &rect = option->rect;
    if (isKorvanStyle()) {
        painter->fillRect(rect, windowColor);
    } else if (windowColor != Qt::transparent) {
        // The colour itself isn't used on this path: a transparent one leaves the background
        // unpainted, and any other brings in the gradient for the active or inactive state.
        QLinearGradient gradient(0, rect.top(), 0, rect.bottom());
        gradient.setStops(captionStops(isActive(option)));
        painter->fillRect(rect, gradient);
    }

    if (frameColor.isValid()) {
        const int width = proxy()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, widget);
        // The end is inclusive, hence the - 1: a left edge at 0 and a width of 4 fill the columns
        // 0 to 3.
        fillFrameSides(painter, rect, rect.left() + width - 1, width, frameColor);
        painter->fillRect(rect.left(), rect.top(), rect.width(), rect.top() + width, frameColor);
    }
}

bool CommonStylePrivate::drawTitleBar(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (isA(widget, "QMdiSubWindow")) {
        q->QProxyStyle::drawComplexControl(QStyle::CC_TitleBar, option, painter, widget);
        return true;
    }
    const auto *bar = qstyleoption_cast<const QStyleOptionTitleBar *>(option);
    if (!bar || !KrvPrivate::krv_isExistWindowTitleBar(widget))
        return false;

    // The label flag covers the background as well as the text, so a request for buttons alone
    // paints them over what is already there. When both are wanted, the fill must come first or it
    // would cover the buttons.
    if (bar->subControls.testFlag(QStyle::SC_TitleBarLabel)) {
        const bool active = isActive(bar);
        drawfillTitleBar(bar, painter, widget, titleBarFrameColor(bar->palette, active, widget),
                         titleBarWindowColor(bar->palette, active, widget));
        // A frame as wide as the bar is high leaves no caption area, so neither text nor buttons
        // follow.
        if (proxy()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, bar, widget) == bar->rect.height())
            return true;

        const QRect label = proxy()->subControlRect(QStyle::CC_TitleBar, bar, QStyle::SC_TitleBarLabel, widget);
        // An inactive window's text takes its colour from the Disabled group, not from Inactive.
        const KrvPen pen(painter, bar->palette.color(active ? QPalette::Current : QPalette::Disabled, QPalette::Text));
        painter->drawText(label.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, bar->text);
    }
    CaptionButtons(proxy(), bar, painter, widget).draw();
    return true;
}

bool CommonStylePrivate::drawFrameWindow(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!frame)
        return false;
    const QRect &rect = frame->rect;

    if (isA(widget, "Korvan::RibbonBackstagePage")) {
        painter->fillRect(rect, frame->palette.base());
        return true;
    }

    if (KrvPrivate::krv_isExistWindowTitleBar(widget)) {
        const QColor color = titleBarFrameColor(frame->palette, isActive(frame), widget);
        const int width = frame->lineWidth + frame->midLineWidth;
        fillFrameSides(painter, rect, 2 * rect.left() + width - 1, width, color);
        painter->fillRect(rect.left(), rect.height() - width, rect.width(), width, color);
        painter->fillRect(rect.left(), rect.top(), rect.width(), rect.top() + width + 3, color);
        return true;
    }

    if (!isA(widget, "QMdiSubWindow"))
        return false;
    if (!isKorvanStyle()) {
        q->QProxyStyle::drawPrimitive(QStyle::PE_FrameWindow, option, painter, widget);
        return true;
    }
    const QColor color = colorSubControl(QStringLiteral("QMdiSubWindow"), QStringLiteral("MdiFrameWindow"),
                                         isActive(frame) ? QPalette::Active : QPalette::Inactive, QPalette::Dark);
    // An invalid colour means no frame at all; the result is still true, so the caller treats the
    // frame as done.
    if (color.isValid()) {
        const KrvPen pen(painter, color, frame->lineWidth);
        // drawRect with a pen of one pixel covers one pixel more than the rectangle's width and
        // height, so the right and bottom are pulled in to stay inside.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    return true;
}

bool CommonStylePrivate::drawMdiControls(const QStyleOptionComplex *option, QPainter *painter,
                                         const QWidget *widget) const
{
    if (isA(widget, "QMdiArea") && !KrvPrivate::krv_findChild(widget->parent(), "Korvan::RibbonBar")
        && !isInside(widget, "Korvan::DockMainWindow"))
        return false;

    constexpr std::pair<QStyle::SubControl, QStyle::StandardPixmap> buttons[] = {
        {QStyle::SC_MdiCloseButton, QStyle::SP_TitleBarCloseButton},
        {QStyle::SC_MdiNormalButton, QStyle::SP_TitleBarNormalButton},
        {QStyle::SC_MdiMinButton, QStyle::SP_TitleBarMinButton}};
    QStyleOptionButton button;
    // Copies just the common part, such as palette, direction and state; the fields that belong to
    // a push button keep their defaults.
    button.QStyleOption::operator=(*option);
    const int iconSide = proxy()->pixelMetric(QStyle::PM_TitleBarButtonIconSize, &button, widget);

    for (const auto &[control, icon] : buttons) {
        if (!option->subControls.testFlag(control))
            continue;
        const bool current = option->activeSubControls.testFlag(control);
        const bool pressed = current && isSunken(option);
        // The same option object serves every round, so each flag is set or cleared explicitly, or
        // a pressed button would pass its look on to the next. Unlike in CaptionButtons, a pressed
        // button doesn't count as hovered.
        button.state.setFlag(QStyle::State_Sunken, pressed);
        button.state.setFlag(QStyle::State_Raised, !pressed);
        button.state.setFlag(QStyle::State_MouseOver, current && !pressed && isHovered(option));
        button.rect = proxy()->subControlRect(QStyle::CC_MdiControls, option, control, widget);

        proxy()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, painter, widget);
        const QPoint shift = pressed ? buttonShift(proxy(), nullptr, nullptr) : QPoint();
        proxy()->drawItemPixmap(painter, button.rect.translated(shift), Qt::AlignCenter,
                                standardIconPixmap(proxy(), icon, iconSide, widget));
    }
    return true;
}

} // namespace Korvan

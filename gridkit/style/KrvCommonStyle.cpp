/*
 * Puts the kit's style over the application's and keeps palettes and polished widgets in step with
 * the theme and the ignore switches. A refresh has a fixed order: beginRefresh() unpolishes the
 * widgets this style governs, the setting changes, then endRefresh() installs the application's
 * palette, polishes them again and announces the change. As a filter on the application, the style
 * also handles tooltips, theme changes and the animations of widgets that go away.
 */
#include "KrvCommonStyle.h"

#include "KrvCommonStylePrivate.h"
#include "KrvPlatform.h"
#include "KrvStyleAnimation.h"
#include "KrvStyleSupport_p.h"
#include "KrvToolTip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScopedValueRollback>

// Q_INIT_RESOURCE only works outside namespaces.
static void registerBaseResources()
{
    Q_INIT_RESOURCE(KrvBaseResources);
}

namespace Korvan {

using namespace StyleSupport;

namespace {

constexpr QPalette::ColorGroup colorGroups[] = {QPalette::Active, QPalette::Disabled, QPalette::Inactive};
constexpr uint AllRoles = (1U << QPalette::NColorRoles) - 1;
const QLatin1String DefaultTheme("Default");

bool isStyleSheetStyle(const QStyle *style)
{
    return isA(style, "QStyleSheetStyle");
}

// Gives the outermost kit style and stops at the first style that is not a proxy. One beneath a
// style sheet is not found, as QStyleSheetStyle is no QProxyStyle.
CommonStyle *findInProxyChain(QStyle *style)
{
    while (auto *proxy = qobject_cast<QProxyStyle *>(style)) {
        if (auto *kit = qobject_cast<CommonStyle *>(proxy))
            return kit;
        style = proxy->baseStyle();
    }
    return nullptr;
}

CommonStyle *installAroundCurrentStyle()
{
    // The proxy takes ownership of the current style, so setStyle() does not delete it.
    auto *kit = new CommonStyle(QApplication::style());
    QApplication::setStyle(kit);
    return kit;
}

/// Qt offers no way to reach the style under a sheet, so the sheet is lifted for a moment.
void installBeneathStyleSheet()
{
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QString());
    // Lifting the sheet sends style changes, whose handlers may have put another style in place,
    // so the style is looked up afresh.
    if (!isStyleSheetStyle(QApplication::style()) && !findInProxyChain(QApplication::style()))
        installAroundCurrentStyle();
    qApp->setStyleSheet(sheet);
}

/// Polishing and style changes run the host's code, which may delete widgets.
template <typename Action>
void forEachWidget(Action action)
{
    const QWidgetList all = QApplication::allWidgets();
    // The guarded pointers turn null when a widget is deleted during the walk; widgets created
    // meanwhile are not visited.
    for (const QPointer<QWidget> &widget : std::vector<QPointer<QWidget>>(all.begin(), all.end())) {
        if (widget && widget->windowType() != Qt::Desktop)
            action(widget.data());
    }
}

/// \a own with the roles that only \a kit sets.
QPalette withKitRoles(const QPalette &own, const QPalette &kit)
{
    QPalette result = own;
    for (int i = 0; i < QPalette::NColorRoles; ++i) {
        const auto role = QPalette::ColorRole(i);
        for (const QPalette::ColorGroup group : colorGroups) {
            // This asks own, not result: the mask has one bit per role, so once the Active brush
            // is set, result would report the role as set for the other two groups as well.
            if (kit.isBrushSet(group, role) && !own.isBrushSet(group, role))
                result.setBrush(group, role, kit.brush(group, role));
        }
    }
    return result;
}

/// \a own with the roles that still hold the brushes of \a kit no longer marked as set.
QPalette withoutKitRoles(QPalette own, const QPalette &kit)
{
    for (int i = 0; i < QPalette::NColorRoles; ++i) {
        const auto role = QPalette::ColorRole(i);
        for (const QPalette::ColorGroup group : colorGroups) {
            // Only the mark goes, for role 3 the bit 0x8; setPalette() then lets the role be
            // inherited again. A brush that was changed after polishing no longer matches and
            // keeps its mark.
            if (kit.isBrushSet(group, role) && kit.brush(group, role) == own.brush(group, role))
                own.resolve(own.resolve() & ~(1U << i));
        }
    }
    return own;
}

} // namespace

CommonStylePrivate::CommonStylePrivate() = default;
CommonStylePrivate::~CommonStylePrivate() = default;

void CommonStylePrivate::initialization()
{
    krv_initializeDrawingResources();
    registerBaseResources();
    const SymbolFont registersTheFont;
    q->setProperty("krv_win32_glow", 2U);
    if (isKorvanStyle())
        return;
    q->setStyleConfig(QStringLiteral(":/res/Base/"), DefaultTheme);
    loadBuiltInImages();
}

bool CommonStylePrivate::widgetStyleSupport(const QWidget *widget) const
{
    if (m_ignoreScrollBars && isA(widget, "QScrollBar"))
        return false;
    return !m_ignoreDialogs || !isInside(widget, "QDialog");
}

bool CommonStylePrivate::showToolTip(const QPoint &globalPos, QWidget *widget)
{
    if (isInside(widget, "Korvan::RibbonBar") || widget->toolTip().isEmpty())
        return false;
    ToolTip::showToolTip(globalPos + QPoint(2, 16), QString(), widget->toolTip(), QIcon(), widget);
    return true;
}

bool CommonStylePrivate::governs(const QWidget *widget) const
{
    // A widget's own style sheet has a style of its own, which stands on the application's.
    const bool ownSheet = isStyleSheetStyle(widget->style()) && !widget->testAttribute(Qt::WA_SetStyle);
    // An unpolished widget has nothing to give back, and Qt polishes it before it is first shown.
    return widget->testAttribute(Qt::WA_WState_Polished)
           && krv_getStyle(ownSheet ? QApplication::style() : widget->style()) == q;
}

// Must run while the old settings still hold, because unpolish() works out the widget's palette
// again to know which colours to take back.
void CommonStylePrivate::beginRefresh(bool update)
{
    if (!update)
        return;
    forEachWidget([this](QWidget *widget) {
        if (governs(widget))
            q->unpolish(widget);
    });
}

void CommonStylePrivate::endRefresh(bool update)
{
    // A style that is set only on single widgets leaves the application's palette alone.
    if (krv_getStyle(QApplication::style()) == q)
        installStandardPalette();
    if (!update)
        return;

    forEachWidget([this](QWidget *widget) {
        if (governs(widget))
            q->polish(widget);
    });
    // A separate pass, so that the governed widgets have their new palettes before the first
    // StyleChange handler runs.
    forEachWidget([](QWidget *widget) {
        if (widget->testAttribute(Qt::WA_SetStyle))
            return;
        widget->update();
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &change);
    });
}

void CommonStylePrivate::installStandardPalette()
{
    // Resetting the application's palette asks the style for its standard palette, so that comes first.
    m_standardPalette = q->QProxyStyle::standardPalette();
    QApplication::setPalette(QPalette());
    m_platformPalette = QGuiApplication::palette();
    // Marks the roles as set, so that this palette keeps its own brushes when it is resolved
    // against another.
    m_platformPalette.resolve(AllRoles);
    QApplication::setPalette(initStandardPalette(m_standardPalette));
}

CommonStyle::CommonStyle(QStyle *style) : QProxyStyle(style), d(new CommonStylePrivate)
{
    // initialization() works through q, so q must be set first.
    d->q = this;
    d->initialization();
}

CommonStyle::CommonStyle(const QString &key) : QProxyStyle(key), d(new CommonStylePrivate)
{
    d->q = this;
    d->initialization();
}

CommonStyle::CommonStyle(CommonStylePrivate &dd) : d(&dd)
{
    d->q = this;
    d->initialization();
}

CommonStyle::~CommonStyle() = default;

CommonStyle *CommonStyle::ensureStyle()
{
    QStyle *style = QApplication::style();
    if (!isStyleSheetStyle(style)) {
        if (CommonStyle *kit = findInProxyChain(style))
            return kit;
    }

    // Installing sends style changes to the running grids, and each of them calls back here.
    static bool installing = false;
    if (installing)
        return nullptr;
    const QScopedValueRollback<bool> guard(installing, true);

    if (!isStyleSheetStyle(style))
        return installAroundCurrentStyle();
    // Equal pointers mean that krv_getStyle() found no kit style beneath the sheet. The caller
    // gets null whether or not one is installed here.
    if (krv_getStyle(style) == style)
        installBeneathStyleSheet();
    return nullptr;
}

// Going from Default to Default only loads the file. Going to a custom theme, or from one back to
// Default, also refreshes the running widgets; m_customThemeApplied carries that over to the next
// call.
void CommonStyle::setStyleConfig(const QString &path, const QString &theme)
{
    const bool custom = theme != DefaultTheme;
    const bool refresh = custom || d->m_customThemeApplied;

    // The widgets give back the old theme's colours while the style still knows them.
    d->beginRefresh(refresh);
    d->m_styleConfig.load(path, theme);
    if (!refresh)
        return;

    d->m_customThemeApplied = custom;
    d->updateStyle();
    if (!custom && !d->isKorvanStyle())
        d->loadBuiltInImages();
    d->endRefresh(true);
}

bool CommonStyle::isAnimationEnabled() const
{
    return d->m_animationEnabled;
}

void CommonStyle::setAnimationEnabled(bool enabled)
{
    d->m_animationEnabled = enabled;
}

bool CommonStyle::isDialogsIgnored() const
{
    return d->m_ignoreDialogs;
}

void CommonStyle::setDialogsIgnored(bool ignore)
{
    if (d->m_ignoreDialogs == ignore)
        return;
    // The widgets are unpolished under the old value and polished under the new one.
    d->beginRefresh(true);
    d->m_ignoreDialogs = ignore;
    d->endRefresh(true);
}

bool CommonStyle::isScrollBarsIgnored() const
{
    return d->m_ignoreScrollBars;
}

void CommonStyle::setScrollBarsIgnored(bool ignore)
{
    if (d->m_ignoreScrollBars == ignore)
        return;
    d->beginRefresh(true);
    d->m_ignoreScrollBars = ignore;
    d->endRefresh(true);
}

// Qt asks for this when the application's palette is reset, which installStandardPalette() itself
// does, so it hands out the stored palette and computes nothing.
QPalette CommonStyle::standardPalette() const
{
    return d->m_standardPalette;
}

void CommonStyle::polish(QApplication *app)
{
    QProxyStyle::polish(app);
    // With false only the palettes are installed; QApplication::setStyle() polishes the widgets
    // itself.
    d->beginRefresh(false);
    d->endRefresh(false);
    if (app)
        app->installEventFilter(this);
}

void CommonStyle::unpolish(QApplication *app)
{
    QProxyStyle::unpolish(app);
    // Cleared before the reset below, which asks this style for its standard palette.
    d->m_standardPalette = QPalette();
    d->m_platformPalette = QPalette();
    QApplication::setPalette(QPalette());
    if (app)
        app->removeEventFilter(this);
}

void CommonStyle::polish(QWidget *widget)
{
    if (!widget)
        return;
    // The wrapped style goes first, so that the colours it sets count as the widget's own and win
    // over the kit's.
    QProxyStyle::polish(widget);
    if (const QPalette kit = d->getWidgetPalette(widget); kit.resolve() != 0)
        widget->setPalette(withKitRoles(widget->palette(), kit));
    d->m_styleConfig.updateWidgetAttribute(widget);
    emit widgetPolished(widget);
}

void CommonStyle::unpolish(QWidget *widget)
{
    if (!widget)
        return;
    QProxyStyle::unpolish(widget);
    if (const QPalette kit = d->getWidgetPalette(widget); kit.resolve() != 0)
        widget->setPalette(withoutKitRoles(widget->palette(), kit));
    // The default configuration turns it on for these two.
    if (!d->isKorvanStyle()
        && (isA(widget, "Korvan::DockDocumentLayoutPanel") || isA(widget, "Korvan::DockCentralPanel")))
        widget->setAutoFillBackground(false);
    d->stopAnimation(widget);
}

bool CommonStyle::event(QEvent *event)
{
    if (event->type() == QEvent::Timer
        && static_cast<QTimerEvent *>(event)->timerId() == d->m_animationTimer.timerId()) {
        d->doTimer();
        event->accept();
        return true;
    }
    return QProxyStyle::event(event);
}

bool CommonStyle::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Create:
    case QEvent::Destroy:
        if (watched->isWidgetType())
            d->stopAnimation(static_cast<QWidget *>(watched));
        break;
    case QEvent::ToolTip:
        // True ends the event here, so the widget does not show Qt's tooltip as well.
        if (watched->isWidgetType() && d->isKorvanStyle()
            && d->showToolTip(static_cast<QHelpEvent *>(event)->globalPos(), static_cast<QWidget *>(watched)))
            return true;
        break;
    case QEvent::ThemeChange:
        // The system's colours may have changed, so the palettes are built anew; false spares the
        // walk over the widgets.
        d->beginRefresh(false);
        d->endRefresh(false);
        break;
    default:
        break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

QStyle *krv_getStyle(QStyle *style)
{
    // Relies on the application's style sheet style being the QObject parent of the style it
    // covers. The style of a widget's own sheet is not, which is why governs() asks the
    // application's style instead.
    auto *kit = isStyleSheetStyle(style) ? style->findChild<CommonStyle *>() : nullptr;
    return kit ? kit : style;
}

} // namespace Korvan

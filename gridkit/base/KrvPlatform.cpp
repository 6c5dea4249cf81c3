/*
 * Answers the kit's questions about screens, DPI, window dragging, blur and environment variables
 * through Qt alone. Conversions between native and device-independent coordinates return their
 * argument, and several hooks do nothing or return an empty or fixed result. The wish for blur is
 * kept as a dynamic property on the widget that nativeWindowOf() finds, so setting and asking meet
 * on the same object. The environment functions share one search through a list of NAME=value
 * entries.
 */
#include "KrvPlatform.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QPalette>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Korvan {
namespace {

constexpr int standardDpi = 96;
constexpr char blurBehindProperty[] = "krv_blurBehind";

// A window is returned as it is, even before it has a native handle. A child gives its nearest
// native ancestor, which need not be the top-level window, or null when there is none yet.
QWidget *nativeWindowOf(QWidget *widget)
{
    if (!widget)
        return nullptr;
    return widget->isWindow() ? widget : widget->nativeParentWidget();
}

// The name ends at the first "=": a value may hold more of them.
int indexOfVariable(const QStringList &environment, const QString &name)
{
    // The first match wins, so in a list with both Path and PATH the earlier one is found,
    // whichever spelling is asked for.
    for (int i = 0; i < environment.size(); ++i) {
        const QString &entry = environment.at(i);
        // For PATH, the entry PATH=/a=b matches, its first "=" being at 4, the length of the name.
        // PATHEXT=x starts with the name too, but has its "=" at 7.
        if (entry.indexOf(QLatin1Char('=')) == name.size() && entry.startsWith(name, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QString valueOfVariable(const QStringList &environment, const QString &name)
{
    const int index = indexOfVariable(environment, name);
    // The extra 1 skips the "=". A variable set to nothing gives an empty string that is not null,
    // which tells it from an absent one.
    return index < 0 ? QString() : environment.at(index).mid(name.size() + 1);
}

} // namespace

int krv_horizontalAdvanceFont(const QFontMetrics &metrics, const QString &text, int length)
{
    return metrics.horizontalAdvance(text, length);
}

int krv_horizontalAdvanceFont(const QFontMetrics &metrics, const QChar &character)
{
    return metrics.horizontalAdvance(character);
}

int krv_getWindowDPI(const QWidget *widget)
{
    // The attribute overrides whatever the screen reports, so it is tested first.
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return standardDpi;
    // A window has no handle until its native window is created; until then the primary screen
    // answers.
    const QWindow *handle = widget ? widget->window()->windowHandle() : nullptr;
    const QScreen *screen = handle ? handle->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The logical DPI is fractional, so 143.6 becomes 144.
    return screen ? qRound(screen->logicalDotsPerInch()) : standardDpi;
}

bool krv_isDPIScalingActive()
{
    return QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling);
}

// Has to agree with the conversions below: a ratio other than 1 would need them to scale.
double krv_pixelRatioDPI(const QWidget *)
{
    return 1.0;
}

QRect krv_toNativeDPI(const QRect &rect, const QWidget *)
{
    return rect;
}

QSize krv_toNativeDPI(const QSize &size, const QWidget *)
{
    return size;
}

QPoint krv_toNativeDPI(const QPoint &point, const QWidget *)
{
    return point;
}

QMargins krv_toNativeDPI(const QMargins &margins, const QWidget *)
{
    return margins;
}

QRegion krv_toNativeDPI(const QRegion &region, const QWidget *)
{
    return region;
}

QRect krv_fromNativeDPI(const QRect &rect, const QWidget *)
{
    return rect;
}

QSize krv_fromNativeDPI(const QSize &size, const QWidget *)
{
    return size;
}

QPoint krv_fromNativeDPI(const QPoint &point, const QWidget *)
{
    return point;
}

QMargins krv_fromNativeDPI(const QMargins &margins, const QWidget *)
{
    return margins;
}

QRect krv_availableGeometry(const QWidget *widget)
{
    // With a widget, space reserved by panels is left out; the virtual geometry joins the full
    // areas of all screens and leaves nothing out.
    return widget ? widget->screen()->availableGeometry() : QGuiApplication::primaryScreen()->virtualGeometry();
}

QRect krv_screenGeometry(const QPoint &globalPos, const QWidget *widget)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    // The siblings include the screen itself, so fewer than two means a single screen, and the
    // position need not be looked up.
    if (primary->virtualSiblings().size() < 2)
        return (widget ? widget->screen() : primary)->geometry();
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    // No screen holds a point in a gap or outside the desktop. With two 1920 x 1080 screens side
    // by side, (2000, 100) is on the second, while (2000, -5) is on none and gives the primary
    // screen; the widget is not consulted here.
    return (screen ? screen : primary)->geometry();
}

QColor krv_getColorizationColor()
{
    return Qt::darkGray;
}

// Sets the active and inactive groups only; the disabled group keeps the colours that the palette
// came with.
void krv_initTitleBarPalette(QPalette &palette)
{
    palette.setBrush(QPalette::Active, QPalette::Window, Qt::gray);
    palette.setBrush(QPalette::Active, QPalette::WindowText, Qt::black);
    palette.setBrush(QPalette::Active, QPalette::ButtonText, Qt::black);
    palette.setBrush(QPalette::Active, QPalette::Shadow, Qt::darkGray);

    palette.setBrush(QPalette::Inactive, QPalette::Window, Qt::white);
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, Qt::gray);
    palette.setBrush(QPalette::Inactive, QPalette::ButtonText, Qt::gray);
    palette.setBrush(QPalette::Inactive, QPalette::Shadow, Qt::darkGray);
}

bool krv_setBlurBehindWindow(QWidget *widget)
{
    QWidget *window = nativeWindowOf(widget);
    if (!window)
        return false;
    // The mark is set even where blur is not supported, so krv_blurBehindEnabled() tells what was
    // asked for, and the result here tells whether the system supports it.
    window->setProperty(blurBehindProperty, true);
    return krv_blurBehindSupported();
}

bool krv_blurBehindEnabled(QWidget *widget)
{
    const QWidget *window = nativeWindowOf(widget);
    return window && window->property(blurBehindProperty).toBool();
}

// Worked out at the first call and kept, since the system cannot change while the program runs. On
// Linux both comparisons are false.
bool krv_blurBehindSupported()
{
    // Versions of different systems compare as false.
    static const bool supported = QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows10
                                  || QOperatingSystemVersion::current() >= QOperatingSystemVersion::OSXYosemite;
    return supported;
}

Qt::Edges krv_frameSectionEdges(Qt::WindowFrameSection section)
{
    switch (section) {
    case Qt::LeftSection:
        return Qt::LeftEdge;
    case Qt::TopLeftSection:
        return Qt::TopEdge | Qt::LeftEdge;
    case Qt::TopSection:
        return Qt::TopEdge;
    case Qt::TopRightSection:
        return Qt::TopEdge | Qt::RightEdge;
    case Qt::RightSection:
        return Qt::RightEdge;
    case Qt::BottomRightSection:
        return Qt::BottomEdge | Qt::RightEdge;
    case Qt::BottomSection:
        return Qt::BottomEdge;
    case Qt::BottomLeftSection:
        return Qt::BottomEdge | Qt::LeftEdge;
    // These two have no edge to drag. They are listed instead of a default label so that a
    // compiler can warn of a section that is not handled.
    case Qt::NoSection:
    case Qt::TitleBarArea:
        break;
    }
    return {};
}

bool krv_window_start_native_drag_linux(QWidget *window, const QPoint &, Qt::WindowFrameSection section)
{
    // A drag moves the top-level window, whichever widget inside it was passed.
    QWindow *handle = window ? window->window()->windowHandle() : nullptr;
    // The window manager ends the drag when the left button comes up; without one it would never let go.
    if (!handle || !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        return false;
    if (section == Qt::TitleBarArea)
        return handle->startSystemMove();
    const Qt::Edges edges = krv_frameSectionEdges(section);
    return edges && handle->startSystemResize(edges);
}

void krv_initializeDrawingResources() {}

QImage krv_getDesktopImage(int)
{
    return {};
}

int krv_getDesktopAspectStyle(int)
{
    return DesktopCentered;
}

// Says nothing about the real state of the buttons; the drag above asks QGuiApplication instead.
Qt::MouseButtons krv_get_mouseButtons_linux()
{
    return Qt::NoButton;
}

QRect krv_get_window_geometry_linux(QWidget *)
{
    return {};
}

void krv_setWidgetPostion(QWidget *, const QPoint &) {}

void krv_paintTitleBarText(QPainter *, const QString &, const QRect &, bool, const QColor &) {}

void krv_paintTitleBarIcon(QPainter *, const QIcon &, const QRect &) {}

void krv_paintAirEffect(QPainter *, const QRect &, const QRegion &) {}

QPixmap krv_getTitleBarIcon(QWidget *)
{
    return {};
}

QString getEnvironmentVariable(QProcess *process, const QString &name)
{
    // A process that was given no environment has an empty list, so the answer is null even for a
    // variable that it would inherit.
    return valueOfVariable(process->environment(), name);
}

void setEnvironmentVariable(QProcess *process, const QString &name, const QString &value)
{
    QStringList environment = process->environment();
    // Both places are filled in one call, so a "%1" inside the name or the value stays as it is;
    // two chained calls would replace it.
    const QString entry = QStringLiteral("%1=%2").arg(name, value);
    const int index = indexOfVariable(environment, name);
    // A variable that is found keeps its place in the list but takes the new spelling: setting
    // path over Path=x leaves path=.
    if (index < 0)
        environment.append(entry);
    else
        environment[index] = entry;
    // environment() returned a copy, so the change takes effect only when the list is handed back.
    process->setEnvironment(environment);
}

QString getSystemEnvironmentVariable(const QString &name)
{
    return valueOfVariable(QProcess::systemEnvironment(), name);
}

const char *getGridVersion()
{
    return "6.8.1";
}

} // namespace Korvan

#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>

class QFontMetrics;
class QIcon;
class QPainter;
class QPalette;
class QProcess;
class QWidget;

// Everything the kit needs from the operating system or its window system, so that no caller tests the platform.
namespace Korvan {

/// The advance of the first `length` characters; -1 measures the whole text.
int krv_horizontalAdvanceFont(const QFontMetrics &metrics, const QString &text, int length = -1);
int krv_horizontalAdvanceFont(const QFontMetrics &metrics, const QChar &character);

/// Logical DPI of the screen that shows the widget's window; of the primary screen while there is none.
int krv_getWindowDPI(const QWidget *widget);
/// True while Qt scales for high DPI itself, in which case the kit does not.
bool krv_isDPIScalingActive();
double krv_pixelRatioDPI(const QWidget *widget);

// Native and device-independent coordinates are the same on this platform.
QRect krv_toNativeDPI(const QRect &rect, const QWidget *widget);
QSize krv_toNativeDPI(const QSize &size, const QWidget *widget);
QPoint krv_toNativeDPI(const QPoint &point, const QWidget *widget);
QMargins krv_toNativeDPI(const QMargins &margins, const QWidget *widget);
QRegion krv_toNativeDPI(const QRegion &region, const QWidget *widget);
QRect krv_fromNativeDPI(const QRect &rect, const QWidget *widget);
QSize krv_fromNativeDPI(const QSize &size, const QWidget *widget);
QPoint krv_fromNativeDPI(const QPoint &point, const QWidget *widget);
QMargins krv_fromNativeDPI(const QMargins &margins, const QWidget *widget);

/// The available area of the widget's screen; the whole virtual desktop for a null widget.
QRect krv_availableGeometry(const QWidget *widget);
/// The full geometry of the screen that shows `globalPos`.
QRect krv_screenGeometry(const QPoint &globalPos, const QWidget *widget);

/// The system's accent colour.
QColor krv_getColorizationColor();
/// Sets the title background (Window), text (WindowText), glyph (ButtonText) and frame (Shadow) colours.
void krv_initTitleBarPalette(QPalette &palette);

/// Marks the widget's native window as wanting blur behind it. True when the system now does the blurring.
bool krv_setBlurBehindWindow(QWidget *widget);
bool krv_blurBehindEnabled(QWidget *widget);
bool krv_blurBehindSupported();

/// The edges of a window that a drag of `section` resizes.
Qt::Edges krv_frameSectionEdges(Qt::WindowFrameSection section);
/// Hands a move (Qt::TitleBarArea) or a resize to the window manager while the left button is held.
/// False when it did not take over, so that the caller has to drag the window itself.
bool krv_window_start_native_drag_linux(QWidget *window, const QPoint &globalPos, Qt::WindowFrameSection section);

/// The results of krv_getDesktopAspectStyle().
enum DesktopAspectStyle { DesktopCentered = 0, DesktopTiled, DesktopStretched, DesktopFitted, DesktopFilled };

// Hooks for window systems that offer more. Here there is nothing native to ask or to do.
void krv_initializeDrawingResources();
QImage krv_getDesktopImage(int screen = -1);
int krv_getDesktopAspectStyle(int screen = -1);
Qt::MouseButtons krv_get_mouseButtons_linux();
QRect krv_get_window_geometry_linux(QWidget *window);
void krv_setWidgetPostion(QWidget *widget, const QPoint &pos);
void krv_paintTitleBarText(QPainter *painter, const QString &text, const QRect &rect, bool active, const QColor &color);
void krv_paintTitleBarIcon(QPainter *painter, const QIcon &icon, const QRect &rect);
void krv_paintAirEffect(QPainter *painter, const QRect &rect, const QRegion &region);
QPixmap krv_getTitleBarIcon(QWidget *widget);

// Names are compared without regard to case; an absent variable is a null string.
QString getEnvironmentVariable(QProcess *process, const QString &name);
void setEnvironmentVariable(QProcess *process, const QString &name, const QString &value);
QString getSystemEnvironmentVariable(const QString &name);

const char *getGridVersion();

} // namespace Korvan

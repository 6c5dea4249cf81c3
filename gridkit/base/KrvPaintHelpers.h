#pragma once

#include <QBrush>
#include <QPen>
#include <QRect>
#include <QString>

class QObject;
class QPainter;
class QPalette;
class QPixmap;
class QStyle;
class QStyleOptionToolButton;
class QWidget;
class QWindow;

namespace Korvan {

/// Paints a pixmap and, beside it, a text that is elided when too wide and in which every occurrence of
/// `highlight` is marked. `fits`, when given, tells whether the whole text was drawn.
/// Returns the rectangle that was left for the text.
QRect krv_paint_icon_and_text(QPainter &painter, Qt::LayoutDirection direction, const QPalette &palette,
                              const QRect &rect, const QPixmap &pixmap, Qt::Alignment iconAlignment,
                              const QString &text, Qt::Alignment textAlignment, Qt::TextElideMode elideMode,
                              int spacing, bool *fits = nullptr, const QString &highlight = QString(),
                              Qt::CaseSensitivity highlightCase = Qt::CaseInsensitive);

/// A frame three pixels wide just inside `rect`. Its pen stays on the painter.
void krv_paint_keyboard_focus(QPainter *painter, const QRect &rect, const QColor &color);

/// Gives a painter a solid pen until the end of the scope.
class KrvPen
{
public:
    KrvPen(QPainter *painter, const QColor &color, int width = 1);
    ~KrvPen();

private:
    Q_DISABLE_COPY(KrvPen)

    QPainter *m_painter;
    QPen m_previous;
};

/// Gives a painter a brush until the end of the scope.
class KrvBrush
{
public:
    KrvBrush(QPainter *painter, const QColor &color, Qt::BrushStyle style = Qt::SolidPattern);
    ~KrvBrush();

private:
    Q_DISABLE_COPY(KrvBrush)

    QPainter *m_painter;
    QBrush m_previous;
};

namespace KrvPrivate {

/// True for a window that carries the kit's own title bar.
bool krv_isExistWindowTitleBar(const QWidget *widget);
QWindow *krv_getWindow(const QWidget *widget);
/// The descendant that inherits `className`, direct children first. Null when that object is not a widget.
QWidget *krv_findChild(const QObject *parent, const char *className);

/// A one-pixel border inside the box.
void draw3dRect(QPainter &painter, int x, int y, int w, int h, const QColor &topLeft, const QColor &bottomRight);
void drawArrow(const QStyle *style, const QStyleOptionToolButton *option, const QRect &rect, QPainter *painter,
               const QWidget *widget = nullptr);

} // namespace KrvPrivate
} // namespace Korvan

#pragma once

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <QTransform>

class QObject;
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

/// Keeps what painting may change of a painter and, at the end of the scope, sets again only what changed. A
/// printer answers every restore() by writing its whole state out again, and every save() by writing what is
/// pending; this costs neither. The clip is not kept: what is painted in the scope leaves it as it found it.
class KrvPainterStateKeeper
{
public:
    explicit KrvPainterStateKeeper(QPainter &painter);
    ~KrvPainterStateKeeper();

private:
    Q_DISABLE_COPY(KrvPainterStateKeeper)

    QPainter &m_painter;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QBrush m_background;
    QPoint m_brushOrigin;
    qreal m_opacity;
    QPainter::RenderHints m_hints;
    QPainter::CompositionMode m_composition;
    Qt::BGMode m_backgroundMode;
    Qt::LayoutDirection m_direction;
    bool m_worldMatrixEnabled;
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

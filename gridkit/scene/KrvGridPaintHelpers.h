#pragma once

#include <QColor>
#include <QPixmap>

class QGraphicsEffect;
class QLineF;
class QPainter;
class QPalette;
class QTextDocument;
class QVariant;
class QWidget;

namespace Korvan {

/// a * b / c without overflow in between, halves rounded away from zero.
/// Dividing by zero gives the largest int, with the sign of a * b.
int krv_mul_div(int a, int b, int c);

/// Clips a line that runs rightwards or downwards to the rectangle.
/// False, and a null line, when neither end is inside, even if the line crosses the rectangle.
bool krv_intersect_line(QLineF &line, const QRect &rect);

void krv_draw_line(QPainter &painter, const QLineF &line);
/// The last argument has no effect.
void krv_draw_text(QPainter &painter, const QString &text, const QRect &rect, int flags, bool = false);
void krv_draw_focus_frame(QPainter &painter, const QColor &background, const QRect &rect, QWidget *widget);
/// Draws the document from the rectangle's top-left corner, clipped to the rectangle.
void krv_QTextDocument_draw(QPainter &painter, QTextDocument *document, const QPalette &palette, const QRect &rect);

/// Equal parts of two colours, mixed as lights or as inks.
QColor krv_qcolor_mix_rgb(const QColor &first, const QColor &second);
QColor krv_qcolor_mix_cmy(const QColor &first, const QColor &second);

/// Makes a pixmap of an image file's bytes, a pixmap, an image or a bitmap, and returns the value's type, even if the
/// pixmap came out null. For a value of another type the pixmap is null and the result QVariant::Invalid.
int krv_qvariant_to_pixmap(const QVariant &value, QPixmap &pixmap);
QPixmap krv_variant_to_pixmap(const QVariant &value);

/// The source as it looks through the effect, at the same size. Deletes the effect.
QPixmap krv_apply_effect_to_pixmap(const QPixmap &source, QGraphicsEffect *effect, double opacity);

} // namespace Korvan

#pragma once

class QPainter;
class QPen;
class QSizeF;
class QString;
class VedadoItem;
class VedadoOutput;

/// What the table and the cross-tab share: both stand as a grid in the designer and break their own pages.
namespace VedadoGridSupport {

/// The size of a new item, in the designer's pixels.
QSizeF defaultSize();
void paintPlaceholder(QPainter *painter, const QSizeF &size, const QPen &pen, const QString &caption);

/// Whether the output wants the grid laid out: it paints, or counts the pages of one that does.
bool isLaidOut(const VedadoOutput *output);
/// Whether the current page is one that the output produces.
bool isOnOutputPage(const VedadoItem &item, const VedadoOutput *output);
bool isRunStopped(const VedadoItem &item);

/// The room between `y` and the page footer, in the output's pixels.
double spaceBelow(const VedadoItem &item, const VedadoOutput *output, double y);
/// Asks the director for a new page and moves `y` to its first free line.
/// False, with `y` unchanged, when it refuses: on an endless output, in the page footer and on a page that is still
/// blank.
bool breakPage(const VedadoItem &item, const VedadoOutput *output, double &y);
void markPageUsed(const VedadoItem &item);
/// Lets the report go on at `y`.
void continueAt(const VedadoItem &item, const VedadoOutput *output, double y);

} // namespace VedadoGridSupport

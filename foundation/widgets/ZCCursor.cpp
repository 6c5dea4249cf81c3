/*
 * Turns a number into a cursor, first as a Qt shape and then from a table of bitmap cursors, and
 * shows a wait cursor while an object lives.
 */
#include "ZCCursor.h"

#include <QBitmap>
#include <QGuiApplication>

namespace {

struct BitmapCursor
{
    ZCCursor::Shape number;
    const char *name;
    QPoint hotSpot;
};

constexpr BitmapCursor bitmapCursors[] = {
    {ZCCursor::Lapiz, "lapiz", {11, 20}},
    {ZCCursor::Vaso, "vaso", {8, 22}},
    {ZCCursor::GetColor, "getcolor", {8, 23}},
};

QCursor cursorFor(int number)
{
    // Tested first, so a table entry numbered within Qt's range would never be reached.
    if (number >= 0 && number <= Qt::LastCursor)
        return Qt::CursorShape(number);

    for (const BitmapCursor &cursor : bitmapCursors) {
        if (cursor.number == number) {
            const QLatin1String name(cursor.name);
            return QCursor(QBitmap(QStringLiteral(":/Resources/cur_%1.png").arg(name)),
                           QBitmap(QStringLiteral(":/Resources/mask_%2.png").arg(name)), cursor.hotSpot.x(),
                           cursor.hotSpot.y());
        }
    }
    return Qt::ArrowCursor;
}

} // namespace

ZCCursor::ZCCursor(int nCursor) : m_cursor(cursorFor(nCursor)) {}

// Qt keeps override cursors on a stack, so these objects may nest; each destructor takes off one
// entry.
ZCWaitCursor::ZCWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

ZCWaitCursor::~ZCWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

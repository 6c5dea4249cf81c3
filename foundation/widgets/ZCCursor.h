#pragma once

#include <QCursor>

/// A cursor by its number: below 22 one of Qt's shapes, then the platform's own. Any other number is the arrow.
class ZCCursor
{
public:
    enum Shape { Lapiz = 22, Vaso = 23, GetColor = 24 };

    explicit ZCCursor(int nCursor);

    const QCursor &GetCursor() const { return m_cursor; }

private:
    QCursor m_cursor;
};

/// Shows the wait cursor for as long as it lives. Such objects may nest.
class ZCWaitCursor
{
public:
    ZCWaitCursor();
    ~ZCWaitCursor();

private:
    Q_DISABLE_COPY(ZCWaitCursor)
};

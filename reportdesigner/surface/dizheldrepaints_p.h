#pragma once

class QWidget;

/// Holds back the repainting of a column of sections while its sections are shown, resized or retitled, and
/// repaints the column once at the end. Qt clips every widget that asks for a repaint against all the siblings above
/// it, and a widget that is shown, or whose updates are turned back on, asks for one: a report of many sections that
/// asked a section at a time would cost the square of their number.
class DIZHeldRepaints
{
public:
    /// Holds nothing when the column's updates are already off: whoever turned them off turns them on.
    explicit DIZHeldRepaints(QWidget *column);
    ~DIZHeldRepaints();
    DIZHeldRepaints(const DIZHeldRepaints &) = delete;
    DIZHeldRepaints &operator=(const DIZHeldRepaints &) = delete;

private:
    QWidget *m_column;
};

#pragma once

class QWidget;

/// Kinetic scrolling.
class ZCScroller
{
public:
    ZCScroller() = delete;

    /// Lets the user scroll the widget by dragging with the left button. A QScrollArea scrolls by touch instead, which
    /// leaves the mouse to the widgets in it. An item view is also set to scroll by pixels.
    static void GrabGesture(QWidget *pWidget);
};

#pragma once

#include <QTest>
#include <QWidget>

/// Shows a window and waits until it has the keyboard.
inline bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

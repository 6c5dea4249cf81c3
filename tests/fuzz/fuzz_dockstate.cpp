// The stored dock state of a main window.

#include "Fuzzing.h"

#include <ZCDockWidget.h>

#include <QMainWindow>

void Fuzzing::run(const QByteArray &input)
{
    // Two docks share the left area, so a state can also order, split or tab them. The last one
    // belongs to the window but is never placed in it.
    const std::pair<const char *, Qt::DockWidgetArea> docks[] = {{"a", Qt::LeftDockWidgetArea},
                                                                 {"b", Qt::LeftDockWidgetArea},
                                                                 {"c", Qt::BottomDockWidgetArea},
                                                                 {"", Qt::RightDockWidgetArea},
                                                                 {"e", Qt::NoDockWidgetArea}};

    QMainWindow window;
    for (const auto &[name, area] : docks) {
        auto *dock = new ZCDockWidget(name, &window);
        dock->setObjectName(name);
        if (area != Qt::NoDockWidgetArea)
            window.addDockWidget(area, dock);
    }

    // The input may be refused or applied in part, so its result is not checked. Whatever
    // arrangement it leaves is the start for the check: saved, restored and saved again, it must
    // give the same bytes.
    ZCDockWidget::RestoreMainWindowState(&window, input);
    const QByteArray saved = ZCDockWidget::SaveMainWindowState(&window);
    ZCDockWidget::RestoreMainWindowState(&window, saved);
    require(ZCDockWidget::SaveMainWindowState(&window) == saved, "restoring a window's own state changes nothing");
}

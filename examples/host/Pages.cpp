#include "Pages.h"

#include <QObject>

std::vector<Page> hostPages()
{
    // clang-format off
    return {
        {"report-list", QObject::tr("Reports"), createReportsPage},
        {"kit-widgets", "Kit widgets", createKitWidgetsPage},
        {"grid-scene", QObject::tr("Grid scene"), createGridScenePage},
        {"kit-window", QObject::tr("Window frame"), createKitWindowPage},
        {"small-widgets", QObject::tr("Small widgets"), createSmallWidgetsPage},
        {"dashboard", QObject::tr("Dashboard"), createDashboardPage},
        {"charts", QObject::tr("Charts"), createChartsPage},
        {"cover-flow", QObject::tr("Cover flow"), createCoverFlowPage},
        {"item-views", QObject::tr("Item views"), createItemViewsPage},
        {"editors", QObject::tr("Editors"), createEditorsPage},
        {"dialogs", QObject::tr("Dialogs and wizards"), createDialogsPage},
        {"script", QObject::tr("Script editor"), createScriptPage},
        {"painting", QObject::tr("Painting helpers"), createPaintingPage},
    };
    // clang-format on
}

#include "Pages.h"

#include <QObject>

std::vector<Page> hostPages()
{
    // clang-format off
    return {
        {"report-list", QObject::tr("Reports"), createReportsPage},
        {"designer", QObject::tr("Report designer"), createDesignerPage},
        {"grid", QObject::tr("Data grid"), createGridPage},
        {"editors", QObject::tr("Editors"), createEditorsPage},
        {"item-views", QObject::tr("Item views"), createItemViewsPage},
        {"dashboard", QObject::tr("Dashboard"), createDashboardPage},
        {"charts", QObject::tr("Charts"), createChartsPage},
        {"cover-flow", QObject::tr("Cover flow"), createCoverFlowPage},
        {"small-widgets", QObject::tr("Small widgets"), createSmallWidgetsPage},
        {"dialogs", QObject::tr("Dialogs and wizards"), createDialogsPage},
        {"painting", QObject::tr("Painting helpers"), createPaintingPage},
        {"script", QObject::tr("Script editor"), createScriptPage},
        {"kit-widgets", QObject::tr("Kit widgets"), createKitWidgetsPage},
        {"kit-window", QObject::tr("Window frame"), createKitWindowPage},
        {"grid-scene", QObject::tr("Grid scene"), createGridScenePage},
    };
    // clang-format on
}

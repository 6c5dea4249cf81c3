#include "Pages.h"

#include <QObject>

std::vector<Page> hostPages()
{
    // clang-format off
    return {
        {"kit-widgets", "Kit widgets", createKitWidgetsPage},
        {"small-widgets", QObject::tr("Small widgets"), createSmallWidgetsPage},
        {"dialogs", QObject::tr("Dialogs and wizards"), createDialogsPage},
        {"painting", QObject::tr("Painting helpers"), createPaintingPage},
    };
    // clang-format on
}

#include "Pages.h"

std::vector<Page> hostPages()
{
    // clang-format off
    return {
        {"kit-widgets", "Kit widgets", createKitWidgetsPage},
    };
    // clang-format on
}

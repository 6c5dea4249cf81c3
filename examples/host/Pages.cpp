#include "Pages.h"

std::vector<Page> hostPages()
{
    // clang-format off
    return {
    };
    // clang-format on
}

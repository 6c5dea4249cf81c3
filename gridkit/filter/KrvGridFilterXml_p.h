#pragma once

#include "KrvGridXml_p.h"

namespace Korvan {

inline constexpr QLatin1String groupConditionElement("Korvan:GroupCondition");
inline constexpr QLatin1String historyElement("Korvan:FilterHistory");

} // namespace Korvan

/*
 * XML element names for group conditions and the filter history.
 */
#pragma once

#include "KrvGridXml_p.h"

namespace Korvan {

inline const QLatin1String groupConditionElement("Korvan:GroupCondition");
inline const QLatin1String historyElement("Korvan:FilterHistory");

} // namespace Korvan

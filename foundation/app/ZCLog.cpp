/*
 * Defines the foundation's logging category, which filter rules address by the name below.
 */
#include "ZCLog_p.h"

Q_LOGGING_CATEGORY(lcFoundation, "zclgui.foundation")

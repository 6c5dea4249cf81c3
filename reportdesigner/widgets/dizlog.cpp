/*
 * Defines the category; logging rules switch it by the name "zclgui.designer".
 */
#include "dizlog.h"

Q_LOGGING_CATEGORY(lcDesigner, "zclgui.designer")

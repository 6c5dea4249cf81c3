#pragma once

#include <QLoggingCategory>

/// The development lines of the designer's surface ("designer.surface"), off by default.
Q_DECLARE_LOGGING_CATEGORY(lcDizSurface)

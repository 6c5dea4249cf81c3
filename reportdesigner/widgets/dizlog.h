#pragma once

#include <QLoggingCategory>

/// The designer's debug lines: events such as a connection made or an object deleted, none per record or paint.
Q_DECLARE_LOGGING_CATEGORY(lcDesigner)

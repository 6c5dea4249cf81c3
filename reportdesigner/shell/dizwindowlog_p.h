#pragma once

#include <QLoggingCategory>

/// The designer window's messages ("vedado.designer").
Q_DECLARE_LOGGING_CATEGORY(lcDizWindow)

#pragma once

#include <QLoggingCategory>

/// The report engine's messages ("vedado").
Q_DECLARE_LOGGING_CATEGORY(lcVedado)
/// Debug lines that fire per record or per paint ("vedado.trace"); off until a logging rule turns them on.
Q_DECLARE_LOGGING_CATEGORY(lcVedadoTrace)

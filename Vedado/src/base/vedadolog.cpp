/*
 * Defines the two logging categories; the trace one starts at info level, which silences its debug
 * lines.
 */
#include "vedadolog.h"

Q_LOGGING_CATEGORY(lcVedado, "vedado")
Q_LOGGING_CATEGORY(lcVedadoTrace, "vedado.trace", QtInfoMsg)

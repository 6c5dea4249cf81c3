#include "vedadolog.h"

// Its debug lines tell of objects coming and going; a host turns them on with QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(lcVedado, "vedado", QtInfoMsg)
Q_LOGGING_CATEGORY(lcVedadoTrace, "vedado.trace", QtInfoMsg)

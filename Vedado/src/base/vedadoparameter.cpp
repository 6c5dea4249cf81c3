/*
 * Builds parameters through the base class's setters, so an id of "%" becomes random here too.
 */
#include "vedadoparameter.h"

#include "vedadolog.h"

VedadoParameter::VedadoParameter(const QString &id, const QVariant &value, DataType type)
{
    setID(id);
    setValue(value, type);
}

VedadoParameter::~VedadoParameter()
{
    qCDebug(lcVedado, "parameter deleted.");
}

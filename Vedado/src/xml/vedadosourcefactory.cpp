/*
 * Creates the plain VedadoSource that serves when no subclass overrides the factory.
 */
#include "vedadosourcefactory.h"

#include "vedadosource.h"

VedadoSourceFactory::~VedadoSourceFactory() = default;

VedadoSource *VedadoSourceFactory::createReportSource()
{
    return new VedadoSource;
}

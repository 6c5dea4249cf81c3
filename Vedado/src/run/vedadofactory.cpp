/*
 * Creates plain Vedado reports, handing them the parent they are given.
 */
#include "vedadofactory.h"

#include "vedado.h"

VedadoFactory::~VedadoFactory() = default;

Vedado *VedadoFactory::createReport(QObject *parent)
{
    return new Vedado(parent);
}

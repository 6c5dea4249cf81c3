/*
 * Defines the constructor and the virtual destructor outside the class body.
 */
#include "vedadouserfunction.h"

VedadoUserFunction::VedadoUserFunction() = default;

VedadoUserFunction::~VedadoUserFunction() = default;

/*
 * Hands the parent to QObject, which then owns the provider.
 */
#include "vedadocustomdsprovider.h"

VedadoCustomDSProvider::VedadoCustomDSProvider(QObject *parent) : QObject(parent) {}

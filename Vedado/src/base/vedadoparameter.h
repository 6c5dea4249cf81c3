#pragma once

#include "vedadodata.h"

/// A named, typed value for hosts. The definition itself keeps its parameters as plain variants.
class VedadoParameter : public VedadoData
{
public:
    VedadoParameter() = default;
    VedadoParameter(const QString &id, const QVariant &value, DataType type);
    VedadoParameter(const VedadoParameter &) = default;
    VedadoParameter &operator=(const VedadoParameter &) = default;
    ~VedadoParameter();
};

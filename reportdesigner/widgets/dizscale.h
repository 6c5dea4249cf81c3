#pragma once

#include "vedadoscale.h"

/// The screen scale by which the designer's rulers and sections turn millimetres into pixels and back. Made on the
/// stack for each conversion, so a change of the screen's resolution takes effect at once.
class DIZScale : public VedadoScale
{
public:
    DIZScale() = default;
};

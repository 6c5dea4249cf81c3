#pragma once

#include "vedadouserfunction.h"

/// A demonstration user function: the item shows "This is a user coded value!".
class DIZTestFunction : public VedadoUserFunction
{
public:
    DIZTestFunction() = default;

    void updateValue(VedadoItem *item, VedadoOutput *output, VedadoEvaluator *evaluator) override;
};

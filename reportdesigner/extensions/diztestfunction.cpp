/*
 * Sets a fixed text on the item, using neither the output nor the evaluator.
 */
#include "diztestfunction.h"

#include "vedadoitem.h"

void DIZTestFunction::updateValue(VedadoItem *item, VedadoOutput *output, VedadoEvaluator *evaluator)
{
    Q_UNUSED(output)
    Q_UNUSED(evaluator)
    item->setText(QStringLiteral("This is a user coded value!"), QString());
}

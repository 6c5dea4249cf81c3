#pragma once

#include <vedadoevaluator.h>

/// The evaluator that the host installs in its reports (Vedado::setEvaluator()). The columns of the platform's
/// item-model sources may hold dots, so "$D{cliente.nombre}" reads the column "cliente.nombre" of the current
/// detail's source unless "cliente" is a data source of the report. Other sources read as with the base.
class ZCVedadoEvaluator : public VedadoEvaluator
{
public:
    ZCVedadoEvaluator();

    /// The value of a data-source column or function. False for an empty expression, one the base cannot read, a
    /// missing source or an absent column; true, with the value untouched, for a source that is not open.
    bool getDataSourceValue(const QString &expression, QVariant &value) override;

private:
    struct Target
    {
        QString dataSourceId;
        QString column;
        QString function;
        int functionType = NoFunction;
        int row = -2; ///< -2 leaves the source where it is.
    };

    bool findTarget(const QString &expression, Target &target);
};

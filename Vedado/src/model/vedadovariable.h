#pragma once

#include "vedadodata.h"

#include <QPointer>
#include <QVector>

class VedadoDataSource;

/// An aggregate over the values that an expression takes from record to record; value() is its current result.
class VedadoVariable : public VedadoData
{
public:
    /// A System variable is not changed by updates.
    enum FunctionType : int {
        Count = 0,
        Sum = 1,
        Average = 2,
        StandardDeviation = 3,
        Minimum = 4,
        Maximum = 5,
        System = 6
    };
    enum ResetScope : int { Report = 0, Page = 1, Group = 2 };
    /// The run takes a record back with Undo, as at a page break, and applies it again with Redo.
    enum CorrectionType : int { NoCorrection = 0, Undo = 1, Redo = 2 };

    VedadoVariable();

    QString expression() const { return m_expression; }
    void setExpression(const QString &expression) { m_expression = expression; }

    FunctionType function() const { return m_function; }
    void setFunction(FunctionType function) { m_function = function; }
    void setFunction(const QString &name) { setFunction(nameToFunction(name)); }
    /// In any case; an unknown name gives Count.
    static FunctionType nameToFunction(const QString &name);
    QString functionToName() const;

    ResetScope scope() const { return m_scope; }
    void setScope(ResetScope scope) { m_scope = scope; }
    void setScope(const QString &name) { setScope(nameToScope(name)); }
    /// In any case; an unknown name gives Report.
    static ResetScope nameToScope(const QString &name);
    QString scopeToName() const;

    /// The data source whose records feed the variable; not owned.
    VedadoDataSource *relatedDataSource() const;
    void setRelatedDataSource(VedadoDataSource *source);

    /// Minimum always starts from 1.79769e308. For Maximum a value other than 0 is a floor.
    double initValue() const;
    /// Set the function first: Count keeps a whole number.
    void setInitValue(double value);
    /// initValue() as documents store it: six significant digits, and more when six do not read back equal.
    QString initValueToString() const;

    void reset();
    /// A value that is no number counts as 0.
    void update(const QVariant &value, CorrectionType correction = NoCorrection);
    /// Updates with the value of the last normal update.
    void correction(CorrectionType type);
    /// Overwrites the running result.
    void modifyValue(double value);

private:
    struct Moments
    {
        double mean = 0;
        double squaredDistances = 0;
    };

    struct Extreme
    {
        double value = 0;
        bool isSet = false;
    };

    double updateDeviation(double value, bool undo);
    double updateExtreme(double value, bool undo);

    QString m_expression;
    FunctionType m_function = Count;
    ResetScope m_scope = Report;
    QPointer<VedadoDataSource> m_dataSource;
    double m_initValue = 0;
    int m_initCount = 0;

    double m_sum = 0;
    qint64 m_count = 0;
    QVector<Moments> m_moments; // One entry for each value taken, so that undoing is exact.
    Extreme m_extreme;
    Extreme m_previousExtreme;
    QVariant m_lastValue;
};

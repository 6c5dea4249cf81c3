#pragma once

class VedadoEvaluator;
class VedadoItem;
class VedadoOutput;

/// Lets a host compute the content of the items whose function id names this function.
/// The report definition does not own its user functions.
class VedadoUserFunction
{
public:
    /// How the designer shows the function id of such an item.
    enum UserAccess { Hidden = 0, ReadOnly = 1, FullAccess = 2 };

    VedadoUserFunction();
    virtual ~VedadoUserFunction();

    /// Called at every value update of the item. The output is null when a field token asked for the update.
    virtual void updateValue(VedadoItem *item, VedadoOutput *output, VedadoEvaluator *evaluator) = 0;

    UserAccess userAccess() const { return m_userAccess; }
    void setUserAccess(UserAccess access) { m_userAccess = access; }

private:
    UserAccess m_userAccess = FullAccess;
};

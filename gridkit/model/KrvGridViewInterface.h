#pragma once

#include "KrvGridModelController.h"

namespace Korvan {

/// All that a model controller asks of its view or tells it.
class GridViewInterface
{
public:
    virtual ~GridViewInterface() = default;

    /// Before the controller applies what is pending, and afterwards if anything changed.
    virtual void controllerChanging() = 0;
    virtual void controllerChanged(GridModelController::Changes changes) = 0;

    virtual void raiseQueryRelation(RelationEventArgs *args) = 0;
    /// Clearing \a allow vetoes.
    virtual void raiseGroupExpanding(GridModelGroup *group, bool &allow) = 0;
    virtual void raiseGroupExpanded(GridModelGroup *group) = 0;
    virtual void raiseGroupCollapsing(GridModelGroup *group, bool &allow) = 0;
    virtual void raiseGroupCollapsed(GridModelGroup *group) = 0;
    virtual void raiseFilterActivated() = 0;
    virtual void raiseFilterDeactivated() = 0;
    /// \a oldSelection lives only during the call.
    virtual void raiseSelectionChanged(GridSelection *selection, GridSelection *oldSelection) = 0;

    virtual GridModelDataBinding *dataBindingByColumnIndex(int columnIndex) = 0;
    /// The column that gets the focus when none has it.
    virtual int getFirstColumnIndex() const = 0;
    virtual const QString &getCaptionForModelColumn(int modelColumn) = 0;

    /// Before another model is bound (\a removeColumns is true) or the model is reset (false), and after either.
    virtual void modelAboutToBeUpdated(bool removeColumns) = 0;
    virtual void modelUpdated() = 0;
    virtual void columnInserted(int modelColumn) = 0;
    /// A model column has gone: the view drops every column that holds \a binding, which may be null.
    virtual void columnRemoved(GridModelDataBinding *binding) = 0;

    /// The deepest level at which groups start expanded after a regrouping; negative for none.
    virtual int keepGroupLevelExpanded() const = 0;
    /// While true the controller applies nothing.
    virtual bool isDestroying() = 0;
};

} // namespace Korvan

/*
 * Declares the adaptor through which a model controller reaches a view by way of the
 * GridViewInterface virtuals alone. It keeps no state of its own except one buffer for a caption
 * returned by reference.
 */
#pragma once

#include "KrvGridViewInterface.h"

namespace Korvan {

class GridViewBase;

/// What a view answers to its model controller, which owns this adaptor.
class GridViewInterfaceImpl : public GridViewInterface
{
public:
    explicit GridViewInterfaceImpl(GridViewBase *view) : m_view(view) {}

    void controllerChanging() override;
    void controllerChanged(GridModelController::Changes changes) override;
    void raiseQueryRelation(RelationEventArgs *args) override;
    void raiseGroupExpanding(GridModelGroup *group, bool &allow) override;
    void raiseGroupExpanded(GridModelGroup *group) override;
    void raiseGroupCollapsing(GridModelGroup *group, bool &allow) override;
    void raiseGroupCollapsed(GridModelGroup *group) override;
    void raiseFilterActivated() override;
    void raiseFilterDeactivated() override;
    void raiseSelectionChanged(GridSelection *selection, GridSelection *oldSelection) override;
    GridModelDataBinding *dataBindingByColumnIndex(int columnIndex) override;
    int getFirstColumnIndex() const override;
    const QString &getCaptionForModelColumn(int modelColumn) override;
    void modelAboutToBeUpdated(bool removeColumns) override;
    void modelUpdated() override;
    void columnInserted(int modelColumn) override;
    void columnRemoved(GridModelDataBinding *binding) override;
    int keepGroupLevelExpanded() const override;
    bool isDestroying() override;

private:
    // Not owned. The overrides use it without a null test, so it must be set and the view must
    // outlive the calls made here.
    GridViewBase *m_view;
    // Backs the reference that getCaptionForModelColumn() returns, since QString() or a temporary
    // could not outlive the call.
    QString m_caption;
};

} // namespace Korvan

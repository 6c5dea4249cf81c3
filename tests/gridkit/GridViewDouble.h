/*
 * Records the calls that a grid controller makes on its view and answers its questions from public
 * fields that a test can set. Events go to the log as short texts, while change flags and removed
 * bindings have lists of their own. The controller pointer must be set before a binding or a
 * caption is asked for, as both are looked up through it.
 */
#pragma once

#include <KrvGridViewInterface.h>

#include <QStringList>

/// Stands in for a grid view: its columns are the model's, and it notes what it is told.
class GridViewDouble : public Korvan::GridViewInterface
{
public:
    using Changes = Korvan::GridModelController::Changes;

    void controllerChanging() override {}
    void controllerChanged(Changes flags) override { changes.append(flags); }
    void raiseQueryRelation(Korvan::RelationEventArgs *args) override { args->setModel(relationModel); }
    // Expanding and collapsing ask the same predicate, so a test that replaces it governs both.
    void raiseGroupExpanding(Korvan::GridModelGroup *group, bool &allow) override { allow = allows(group); }
    void raiseGroupExpanded(Korvan::GridModelGroup *group) override { log << "expanded " + group->value.toString(); }
    void raiseGroupCollapsing(Korvan::GridModelGroup *group, bool &allow) override { allow = allows(group); }
    void raiseGroupCollapsed(Korvan::GridModelGroup *group) override { log << "collapsed " + group->value.toString(); }
    void raiseFilterActivated() override { log << "filter on"; }
    void raiseFilterDeactivated() override { log << "filter off"; }
    void raiseSelectionChanged(Korvan::GridSelection *now, Korvan::GridSelection *before) override
    {
        // Notes the number of ranges, old before new, the reverse of the parameters: going from
        // one range to two gives "selection 1 -> 2".
        log << QString("selection %1 -> %2").arg(before->ranges().size()).arg(now->ranges().size());
    }
    Korvan::GridModelDataBinding *dataBindingByColumnIndex(int column) override
    {
        return controller->getDataBinding(column);
    }
    int getFirstColumnIndex() const override { return 0; }
    const QString &getCaptionForModelColumn(int column) override
    {
        // The interface wants a reference, so the text is kept in a member; the next call
        // overwrites it.
        return m_caption = controller->model()->headerData(column, Qt::Horizontal).toString();
    }
    void modelAboutToBeUpdated(bool removeColumns) override { log << (removeColumns ? "unbinding" : "resetting"); }
    void modelUpdated() override { log << "updated"; }
    void columnInserted(int column) override { log << QString("column %1").arg(column); }
    // Stores the pointer without reading through it, so it serves to tell which binding was
    // removed.
    void columnRemoved(Korvan::GridModelDataBinding *binding) override { removedBindings.append(binding); }
    int keepGroupLevelExpanded() const override { return expandedLevel; }
    bool isDestroying() override { return false; }

    Korvan::GridModelController *controller = nullptr;
    QAbstractItemModel *relationModel = nullptr;
    int expandedLevel = -1;
    std::function<bool(const Korvan::GridModelGroup *)> allows = [](auto) { return true; };

    QStringList log;
    QList<Changes> changes;
    QList<Korvan::GridModelDataBinding *> removedBindings;

private:
    QString m_caption;
};

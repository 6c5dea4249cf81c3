#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <memory>

class VedadoDataSource;
class VedadoDataSourceRelationPrivate;
class VedadoDirector;

/// A node of the tree that moves master and detail sources together, like nested loops.
///
/// The root has no source; its children are the Begin sources, and theirs the Child sources. A parent row is
/// visited once for each row of its child, and once when the child has none. Several children of one parent are
/// all refreshed for every parent row; those that have rows are then walked one after the other.
class VedadoDataSourceRelation
{
public:
    /// The node does not add itself to its parent.
    explicit VedadoDataSourceRelation(VedadoDirector *director, VedadoDataSource *source = nullptr,
                                      VedadoDataSourceRelation *parent = nullptr);
    ~VedadoDataSourceRelation();
    Q_DISABLE_COPY_MOVE(VedadoDataSourceRelation)

    VedadoDataSource *dataSource() const;
    VedadoDataSourceRelation *parent() const;
    VedadoDataSourceRelation *child(int index) const;
    int childCount() const;
    QList<VedadoDataSourceRelation *> childItems() const;
    /// The index among the parent's children: 0 without a parent, -1 when the parent does not list the node.
    int row() const;
    /// The child whose rows are being walked.
    int currentChildIndex() const;
    bool isValidChildIndex() const;
    /// Takes ownership.
    void appendChild(VedadoDataSourceRelation *child);
    /// Looks at this node and its direct children only.
    VedadoDataSourceRelation *find(VedadoDataSource *source);

    /// False for a disabled, Group or Sub source, and for a Child whose parent is not below this node.
    bool insertDataSource(VedadoDataSource *source);
    /// Builds the tree from a definition's sources; after a failure errorMsg() says why.
    bool insertDataSources(const QMap<QString, QPointer<VedadoDataSource>> &sources);
    QString errorMsg() const;

    /// Opens or refreshes every source below this node and puts it on its first row. False for an empty tree.
    bool open();

    /// Move a source that find() finds, together with the sources below it.
    bool nextRecord(VedadoDataSource *source);
    bool previousRecord(VedadoDataSource *source);
    bool firstRecord(VedadoDataSource *source);
    bool lastRecord(VedadoDataSource *source);

private:
    friend class VedadoDataSourceRelationPrivate;
    std::unique_ptr<VedadoDataSourceRelationPrivate> d;
};

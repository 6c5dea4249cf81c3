#include "vedadodatasourcerelation.h"

#include "vedadodatasource.h"
#include "vedadodirector.h"

#include <QHash>
#include <QVector>

#include <algorithm>

class VedadoDataSourceRelationPrivate
{
public:
    using Node = VedadoDataSourceRelation;

    enum RecordAction { Next, Previous, First, Last };

    /// Moves a node that find() returned, which may be none.
    static bool recordPointerChangePrivate(Node *node, RecordAction action);
    /// Gives the node's source its parent's key and runs it again, and so on downwards.
    static bool updateDataSourcePrivate(Node *node, RecordAction action);
    /// Steps to the nearest sibling that has rows, once the current child has no more.
    bool childIndexChangePrivate(RecordAction action);
    /// Brings the current child index into range; true when it was not.
    bool adjustChildIndex();

    bool updateChildren(RecordAction action);
    bool insertChild(VedadoDataSource *child);

    /// The levels of sources below the root. Refreshing and moving the sources descends the tree a level at a time,
    /// and no real report nests its sources nearly as deep.
    static constexpr int DeepestSource = 100;
    /// The levels of sources from the root down to this node.
    int depth() const;

    /// What placingWalks() gives a source whose parent never enters the tree.
    static constexpr int NeverPlaced = -1;
    /// For each of the sources, in ascending id order, the walk over them on which it is placed below this node.
    QVector<int> placingWalks(const QList<VedadoDataSource *> &sources) const;
    /// The nodes below this one by their source's id, the first in depth-first order for an id met twice.
    QHash<QString, Node *> nodesById() const;
    VedadoDataSource *parentSource() const { return parent ? parent->dataSource() : nullptr; }

    static bool isForward(RecordAction action) { return action == Next || action == First; }
    static bool isStep(RecordAction action) { return action == Next || action == Previous; }
    static bool hasRow(const Node *node);
    static bool move(VedadoDataSource *source, RecordAction action);

    Node *q = nullptr;
    Node *parent = nullptr;
    QPointer<VedadoDataSource> source;
    VedadoDirector *director = nullptr;
    int currentChild = 0;
    Node *lastFound = nullptr;
    QList<Node *> children;
    QString errorMessage;
};

using Private = VedadoDataSourceRelationPrivate;

bool Private::hasRow(const Node *node)
{
    const VedadoDataSource *source = node ? node->dataSource() : nullptr;
    return source && source->isValid();
}

bool Private::move(VedadoDataSource *source, RecordAction action)
{
    switch (action) {
    case Next:
        return source->next();
    case Previous:
        return source->previous();
    case First:
        return source->first();
    case Last:
        return source->last();
    }
    return false;
}

bool Private::recordPointerChangePrivate(Node *node, RecordAction action)
{
    if (!node || !node->dataSource())
        return false;

    Private &self = *node->d;
    if (recordPointerChangePrivate(node->child(self.currentChild), action) && isStep(action))
        return true;

    if (!move(self.source, action))
        return self.parentSource() && self.parent->d->childIndexChangePrivate(action);

    // The row is visited even when a child has nothing for it.
    self.updateChildren(action);
    return true;
}

bool Private::updateDataSourcePrivate(Node *node, RecordAction action)
{
    if (!node || !node->dataSource())
        return false;

    Private &self = *node->d;
    VedadoDataSource *source = self.source;
    if (const VedadoDataSource *master = self.parentSource())
        source->setForeignKeyValue(master->primaryKeyValue());

    bool placed = true;
    if (source->isOpened()) {
        source->evaluate(self.director ? self.director->evaluator() : nullptr);
        if (!source->update())
            return false;
        placed = move(source, isForward(action) ? First : Last) || source->allowEmpty();
    } else if (!self.director || !self.director->openDataSource(source)) {
        return false;
    }

    // Below a source without rows too: its children would otherwise keep the rows of an earlier key.
    return self.updateChildren(action) && placed;
}

bool Private::updateChildren(RecordAction action)
{
    if (children.isEmpty())
        return true;

    // Every child follows at once, so that none shows the rows of another parent row while it waits for its turn.
    bool updated = true;
    for (Node *child : qAsConst(children))
        updated = updateDataSourcePrivate(child, action) && updated;

    const int step = isForward(action) ? 1 : -1;
    currentChild = isForward(action) ? 0 : children.size() - 1;
    for (int index = currentChild; index >= 0 && index < children.size(); index += step) {
        if (hasRow(children.at(index))) {
            currentChild = index;
            break;
        }
    }
    return updated;
}

bool Private::childIndexChangePrivate(RecordAction action)
{
    if (!isStep(action)) {
        currentChild = action == First ? 0 : children.size() - 1;
        adjustChildIndex();
        updateDataSourcePrivate(q->child(currentChild), action);
        return q->isValidChildIndex();
    }

    const int step = isForward(action) ? 1 : -1;
    for (int index = currentChild + step; index >= 0 && index < children.size(); index += step) {
        Node *sibling = children.at(index);
        updateDataSourcePrivate(sibling, action);
        if (hasRow(sibling)) {
            currentChild = index;
            return true;
        }
    }
    return false;
}

bool Private::adjustChildIndex()
{
    const int before = currentChild;
    currentChild = currentChild < 0 ? 0 : std::min(currentChild, children.size() - 1);
    return currentChild != before;
}

int Private::depth() const
{
    int levels = 0;
    for (const Node *node = parent; node; node = node->d->parent)
        ++levels;
    return levels;
}

QHash<QString, Private::Node *> Private::nodesById() const
{
    QHash<QString, Node *> nodes;
    QList<Node *> stack;
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        stack.append(*child);
    while (!stack.isEmpty()) {
        Node *node = stack.takeLast();
        if (node->dataSource() && !nodes.contains(node->dataSource()->id()))
            nodes.insert(node->dataSource()->id(), node);
        for (auto child = node->d->children.crbegin(); child != node->d->children.crend(); ++child)
            stack.append(*child);
    }
    return nodes;
}

QVector<int> Private::placingWalks(const QList<VedadoDataSource *> &sources) const
{
    // Walking the sources again and again, each walk places every Begin source and every child whose parent is
    // already placed: a child comes on its parent's walk when it sorts after its parent, and on the next one when it
    // sorts before. Its walk follows from its parent's, so that a long chain costs its length and not its square.
    constexpr int unknown = -2;
    constexpr int onChain = -3;
    constexpr int placedBefore = -1; // The place in the walk of a node that was in the tree already.
    const QHash<QString, Node *> nodes = nodesById();
    QHash<QString, int> indexById;
    for (int index = sources.size() - 1; index >= 0; --index)
        indexById.insert(sources.at(index)->id(), index);

    QVector<int> walks(sources.size(), unknown);
    QVector<int> chain;
    for (int first = 0; first < sources.size(); ++first) {
        // Up the parents to one whose walk is known, then down again.
        int walk = NeverPlaced;
        int parentIndex = placedBefore;
        for (int index = first;;) {
            if (walks.at(index) != unknown) {
                walk = walks.at(index) == onChain ? NeverPlaced : walks.at(index);
                parentIndex = index;
                break;
            }
            const VedadoDataSource *source = sources.at(index);
            if (source->openRole() == VedadoDataSource::Begin || nodes.contains(source->parentId())) {
                walk = 1;
                parentIndex = source->openRole() == VedadoDataSource::Begin ? index - sources.size() : placedBefore;
                chain.append(index);
                break;
            }
            walks[index] = onChain;
            chain.append(index);
            if (source->openRole() != VedadoDataSource::Child || !indexById.contains(source->parentId()))
                break;
            index = indexById.value(source->parentId());
        }
        while (!chain.isEmpty()) {
            const int index = chain.takeLast();
            if (walk != NeverPlaced && index < parentIndex)
                ++walk;
            walks[index] = walk;
            parentIndex = index;
        }
    }
    return walks;
}

bool Private::insertChild(VedadoDataSource *child)
{
    for (Node *node : qAsConst(children)) {
        if (node->dataSource() && node->dataSource()->id() == child->parentId()) {
            node->appendChild(new Node(director, child, node));
            return true;
        }
        if (node->d->insertChild(child))
            return true;
    }
    return false;
}

VedadoDataSourceRelation::VedadoDataSourceRelation(VedadoDirector *director, VedadoDataSource *source,
                                                   VedadoDataSourceRelation *parent)
    : d(std::make_unique<Private>())
{
    d->q = this;
    d->parent = parent;
    d->source = source;
    d->director = director;
}

VedadoDataSourceRelation::~VedadoDataSourceRelation()
{
    qDeleteAll(d->children);
}

VedadoDataSource *VedadoDataSourceRelation::dataSource() const
{
    return d->source;
}

VedadoDataSourceRelation *VedadoDataSourceRelation::parent() const
{
    return d->parent;
}

VedadoDataSourceRelation *VedadoDataSourceRelation::child(int index) const
{
    return index >= 0 ? d->children.value(index) : nullptr;
}

int VedadoDataSourceRelation::childCount() const
{
    return d->children.size();
}

QList<VedadoDataSourceRelation *> VedadoDataSourceRelation::childItems() const
{
    return d->children;
}

int VedadoDataSourceRelation::row() const
{
    return d->parent ? d->parent->d->children.indexOf(d->q) : 0;
}

int VedadoDataSourceRelation::currentChildIndex() const
{
    return d->currentChild;
}

bool VedadoDataSourceRelation::isValidChildIndex() const
{
    return d->currentChild >= 0 && d->currentChild < childCount();
}

void VedadoDataSourceRelation::appendChild(VedadoDataSourceRelation *child)
{
    if (child)
        d->children.append(child);
}

VedadoDataSourceRelation *VedadoDataSourceRelation::find(VedadoDataSource *source)
{
    if (d->source == source)
        return this;
    if (d->lastFound && d->lastFound->dataSource() == source)
        return d->lastFound;
    for (VedadoDataSourceRelation *node : qAsConst(d->children)) {
        if (node->dataSource() == source)
            return d->lastFound = node;
    }
    return nullptr;
}

bool VedadoDataSourceRelation::insertDataSource(VedadoDataSource *source)
{
    if (!source || !source->isEnabled())
        return false;
    if (source->openRole() == VedadoDataSource::Begin) {
        appendChild(new VedadoDataSourceRelation(d->director, source, this));
        return true;
    }
    return source->openRole() == VedadoDataSource::Child && d->insertChild(source);
}

bool VedadoDataSourceRelation::insertDataSources(const QMap<QString, QPointer<VedadoDataSource>> &sources)
{
    QList<VedadoDataSource *> pending;
    for (VedadoDataSource *source : sources) {
        if (!source || !source->isEnabled())
            continue;
        const bool isChild = source->openRole() == VedadoDataSource::Child;
        if (isChild && !sources.contains(source->parentId())) {
            d->errorMessage =
                QObject::tr("Invalid child data source, \"%1\" parent id not found").arg(source->parentId());
            return false;
        }
        if (isChild || source->openRole() == VedadoDataSource::Begin)
            pending.append(source);
    }

    const QVector<int> walks = d->placingWalks(pending);
    QVector<int> placed;
    for (int index = 0; index < pending.size(); ++index) {
        if (walks.at(index) != Private::NeverPlaced)
            placed.append(index);
    }
    std::stable_sort(placed.begin(), placed.end(), [&walks](int a, int b) { return walks.at(a) < walks.at(b); });

    QHash<QString, VedadoDataSourceRelation *> nodeById = d->nodesById();
    QString tooDeep;
    for (const int index : qAsConst(placed)) {
        VedadoDataSource *source = pending.at(index);
        VedadoDataSourceRelation *parent =
            source->openRole() == VedadoDataSource::Begin ? this : nodeById.value(source->parentId());
        // A child of a source left out stays out too: its parent id names no node.
        if (!parent)
            continue;
        if (parent->d->depth() >= Private::DeepestSource) {
            if (tooDeep.isEmpty())
                tooDeep = source->id();
            continue;
        }
        auto *node = new VedadoDataSourceRelation(parent->d->director, source, parent);
        parent->appendChild(node);
        if (!nodeById.contains(source->id()))
            nodeById.insert(source->id(), node);
    }

    if (!tooDeep.isEmpty()) {
        d->errorMessage =
            QObject::tr(
                "Could not open data source relation at data source %1, which is nested more than %2 levels deep")
                .arg(tooDeep)
                .arg(Private::DeepestSource);
        return false;
    }
    if (placed.size() < pending.size()) {
        const auto unplaced = std::find(walks.cbegin(), walks.cend(), Private::NeverPlaced);
        d->errorMessage = QObject::tr("Could not open data source relation at data source %1")
                              .arg(pending.at(int(unplaced - walks.cbegin()))->id());
        return false;
    }
    return true;
}

QString VedadoDataSourceRelation::errorMsg() const
{
    return d->errorMessage;
}

bool VedadoDataSourceRelation::open()
{
    const auto openNode = [](VedadoDataSourceRelation *node) {
        return Private::updateDataSourcePrivate(node, Private::First);
    };
    if (d->source)
        return openNode(this);
    return !d->children.isEmpty() && std::all_of(d->children.cbegin(), d->children.cend(), openNode);
}

bool VedadoDataSourceRelation::nextRecord(VedadoDataSource *source)
{
    return Private::recordPointerChangePrivate(find(source), Private::Next);
}

bool VedadoDataSourceRelation::previousRecord(VedadoDataSource *source)
{
    return Private::recordPointerChangePrivate(find(source), Private::Previous);
}

bool VedadoDataSourceRelation::firstRecord(VedadoDataSource *source)
{
    return Private::recordPointerChangePrivate(find(source), Private::First);
}

bool VedadoDataSourceRelation::lastRecord(VedadoDataSource *source)
{
    return Private::recordPointerChangePrivate(find(source), Private::Last);
}

#include "dizpostedevents_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QMetaMethod>
#include <QVector>
#include <QWidget>

namespace {

/// The calls that a scene queues to itself by name, each of which does nothing when the scene has nothing of its kind
/// waiting. Polishing and the repainting of changed items can ask for an update, so that comes last.
constexpr const char *sceneCallNames[] = {"_q_polishItems", "_q_processDirtyItems", "_q_emitUpdated"};

/// A second round runs what the first one queued.
constexpr int sceneCallRounds = 2;

/// The scene's calls, found once. None when this Qt lacks one of them: the calls are then left to the event loop.
const QVector<QMetaMethod> &sceneCalls()
{
    static const QVector<QMetaMethod> calls = [] {
        QVector<QMetaMethod> found;
        for (const char *name : sceneCallNames) {
            const int index = QGraphicsScene::staticMetaObject.indexOfMethod(QByteArray(name) + "()");
            if (index < 0)
                return QVector<QMetaMethod>();
            found.append(QGraphicsScene::staticMetaObject.method(index));
        }
        return found;
    }();
    return calls;
}

} // namespace

void runQueuedSceneCalls(QGraphicsScene *scene)
{
    const QVector<QMetaMethod> &calls = sceneCalls();
    if (!scene || calls.isEmpty())
        return;
    for (int round = 0; round < sceneCallRounds; ++round) {
        QCoreApplication::removePostedEvents(scene, QEvent::MetaCall);
        for (const QMetaMethod &call : calls)
            call.invoke(scene, Qt::DirectConnection);
    }
}

void indexSceneItems(QGraphicsScene *scene)
{
    // A query of an area brings the index up to date first.
    if (scene)
        scene->items(scene->sceneRect());
}

void answerPostedWidgetEvents(QWidget *widget)
{
    if (!widget)
        return;
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    for (QWidget *each : qAsConst(widgets)) {
        QCoreApplication::removePostedEvents(each, QEvent::PolishRequest);
        QCoreApplication::removePostedEvents(each, QEvent::LayoutRequest);
    }
    widget->ensurePolished();
    // A widget that had no request waiting takes one as a request to lay out what is already laid out.
    for (QWidget *each : qAsConst(widgets)) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(each, &request);
    }
}

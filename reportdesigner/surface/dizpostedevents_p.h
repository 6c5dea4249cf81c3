#pragma once

class QGraphicsScene;
class QWidget;

// Qt answers much of what a new scene or widget needs through the thread's queue of posted events. It searches that
// whole queue whenever it posts a layout request to an object that has an event waiting, deletes such an object, or
// delivers the events of one object, and only a delivery of everything makes the queue shorter again; that would also
// run the calls that the host has queued. Likewise a scene's item index waits for a timer of its own, and Qt searches
// all of the thread's timers when an object with one dies. A report can have tens of thousands of sections, each with
// a scene and a dozen widgets, so the designer answers their events and builds their indexes itself: the queue and the
// timers then stay as they were, and each section costs the same however many came before it.

/// Runs now the updates, polishing and repainting that the scene has queued to itself.
void runQueuedSceneCalls(QGraphicsScene *scene);

/// Builds the scene's item index now, which stops the timer that it would otherwise wait for.
void indexSceneItems(QGraphicsScene *scene);

/// Polishes the widget and its children and answers the layout requests posted to them.
void answerPostedWidgetEvents(QWidget *widget);

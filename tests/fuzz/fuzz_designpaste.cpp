// A copied fragment pasted into each section of a new report, drawn, undone and done again.

#include "DesignerWindow.h"
#include "Fuzzing.h"

#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizsectionscene.h"
#include "vedadoitem.h"

#include <QUndoStack>

#include <memory>

namespace {

int reportItemCount(const QGraphicsScene *scene)
{
    int count = 0;
    const QList<QGraphicsItem *> items = scene->items();
    // A scene can hold other graphics items as well; only those that are report items too add 1.
    for (QGraphicsItem *item : items)
        count += dynamic_cast<VedadoItem *>(item) != nullptr;
    return count;
}

} // namespace

void Fuzzing::run(const QByteArray &input)
{
    auto document = std::make_unique<DIZDocument>(designerWindow());
    document->newFile(QStringLiteral("report%1.rdx"));
    document->resize(600, 400);
    designerWindow()->setCopyXML(QString::fromUtf8(input));
    for (DIZDesignSection *section : document->designSections()) {
        DIZSectionScene *scene = section->sectionScene();
        // paste() is given no target, so the section's scene has to be made current first.
        document->setCurrentScene(scene);
        document->paste();
    }
    document->grab();
    QUndoStack *history = document->undoStack();
    // The history is emptied completely before the check, since it covers all sections together,
    // and then replayed in full so that the second drawing shows the pasted items again.
    while (history->canUndo())
        history->undo();
    for (DIZDesignSection *section : document->designSections())
        require(reportItemCount(section->sectionScene()) == 0, "undoing every paste leaves no item");
    while (history->canRedo())
        history->redo();
    document->grab();
    // The text is not checked; saving only has to get through with whatever was pasted.
    document->saveToString();
}

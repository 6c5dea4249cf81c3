/*
 * Keeps the column of section surfaces in step with the report definition, and with it the ruler,
 * the geometry editor and the tracking of the selection. updateSectionsByReportDef() finds or
 * creates a surface for each section, orders them by layout index, and then adjusts the column,
 * grid and ruler. Surfaces are found through the scene they show, so a surface must have its scene
 * before it is updated. The list, the current section, the current scene and the first selected
 * item all point to objects that can go away, and the removal methods clear them.
 */
#include "dizdocument.h"

#include "dizcommand.h"
#include "dizdef.h"
#include "dizdesignarea.h"
#include "dizdesignsection.h"
#include "dizheldrepaints_p.h"
#include "dizmainwindow.h"
#include "dizpostedevents_p.h"
#include "dizpropertyeditor.h"
#include "dizruler.h"
#include "dizsectionscene.h"
#include "dizsurfacelog_p.h"
#include "vedado.h"
#include "vedadogroup.h"
#include "vedadopageoption.h"

#include <QApplication>
#include <QHash>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

// The column of sections

void DIZDocument::updateSectionsByReportDef()
{
    // The guard lives until the method returns and so spans the whole rebuild, including the new
    // layout and the resized column.
    const DIZHeldRepaints held(m_sectionColumn);
    // The first design section of each scene, as designSection() finds it, without searching the list for each.
    QHash<const QGraphicsScene *, DIZDesignSection *> shown;
    shown.reserve(m_designSections.size());
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        if (designSection->sectionScene() && !shown.contains(designSection->sectionScene()))
            shown.insert(designSection->sectionScene(), designSection);
    }
    QList<int> layoutOrders;
    // Updates the surface of a section or creates a missing one, and notes its layout order. Null
    // is accepted because a report need not have every header and footer.
    const auto visit = [&](VedadoSection *section) {
        if (!section)
            return;
        // QHash::value() gives null for a section without a surface, which is what leads to the
        // creation below.
        if (DIZDesignSection *designSection = shown.value(section)) {
            updateSection(designSection);
        } else {
            // addSection() ignores a section that is not a designer scene. Comparing the sizes
            // shows whether it added one; otherwise the last surface would be stored under the
            // wrong section.
            const int before = m_designSections.size();
            addSection(section);
            if (m_designSections.size() > before)
                shown.insert(section, m_designSections.constLast());
        }
        layoutOrders.append(section->layoutIndex());
    };
    // The order of these visits decides only the order in which surfaces are created. Their place
    // in the column comes from the layout indexes sorted below.
    visit(m_reportDef->pageHeader());
    visit(m_reportDef->reportHeader());
    for (VedadoSection *detail : m_reportDef->details()) {
        for (VedadoGroup *group : detail->groups()) {
            visit(group->header());
            visit(group->footer());
        }
        visit(detail);
    }
    visit(m_reportDef->reportFooter());
    visit(m_reportDef->pageFooter());
    // These steps build on each other: the layout is filled first, then the column takes its size
    // from it, and the ruler at the end takes its width from the column.
    updateSectionsLayoutOrder(layoutOrders);
    adjustContent();
    updateGrid();
    resizeRuler();
}

void DIZDocument::updateSectionsLayoutOrder(QList<int> &layoutOrders)
{
    // Empties the layout but not the column: takeAt() hands over the layout item, and deleting
    // that item leaves the section widget alive.
    while (QLayoutItem *item = m_sectionLayout->takeAt(0))
        delete item;
    // Sorts the caller's own list in place, so orders 30, 10, 20 come back as 10, 20, 30, which is
    // also the order from top to bottom.
    std::sort(layoutOrders.begin(), layoutOrders.end());
    // The first design section of each layout order, as designSectionByLayoutIndex() finds it.
    QHash<int, DIZDesignSection *> byOrder;
    byOrder.reserve(m_designSections.size());
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        if (designSection->sectionScene() && !byOrder.contains(designSection->sectionScene()->layoutIndex()))
            byOrder.insert(designSection->sectionScene()->layoutIndex(), designSection);
    }
    for (int order : qAsConst(layoutOrders)) {
        // An order without a surface gives null and is passed over, as happens for a section that
        // addSection() did not accept.
        if (DIZDesignSection *designSection = byOrder.value(order))
            m_sectionLayout->addWidget(designSection);
    }
}

void DIZDocument::addSection(VedadoSection *section)
{
    // Only a designer scene can be shown on a surface; null and any other kind of section end here
    // without effect.
    auto *scene = qobject_cast<DIZSectionScene *>(section);
    if (!scene)
        return;
    auto *designSection = new DIZDesignSection(m_mainWindow, this, m_sectionColumn);
    // The scene must be set before updateSection(), which returns at once for a surface without
    // one.
    designSection->setSectionScene(scene);
    // A child widget created after its parent was shown stays hidden until it is shown explicitly.
    designSection->show();
    // The first sizing happens before the resize signal is connected, so a new section does not
    // push itself into the geometry editor.
    updateSection(designSection);
    // Qt finds a slot's sender among all the objects connected to the receiver, that is every section.
    connect(designSection, &DIZDesignSection::sectionResized, this,
            [this, designSection] { showSectionInGeometryEditor(designSection); });
    // This slot reads the clicked area from sender(), so it needs a direct connection from the
    // area's signal and no lambda in between.
    connect(designSection->designArea(), &DIZDesignArea::sectionClickFocus, this, &DIZDocument::slotSectionClickFocus);
    m_designSections.append(designSection);
    answerPostedWidgetEvents(designSection);
    qCDebug(lcDizSurface, "Section added. (%s)", qPrintable(section->caption()));
}

// A section not yet shown gets its surface here, but no place in the layout;
// updateSectionsLayoutOrder() gives it one, from orders such as the one returned.
int DIZDocument::updateSection(VedadoSection *section)
{
    if (!section)
        return -1;
    if (DIZDesignSection *designSection = this->designSection(section))
        updateSection(designSection);
    else
        addSection(section);
    return section->layoutIndex();
}

void DIZDocument::updateSection(DIZDesignSection *designSection)
{
    DIZSectionScene *scene = designSection ? designSection->sectionScene() : nullptr;
    if (!scene)
        return;
    const VedadoPageOption *option = m_reportDef->option();
    // The usual size is the page width between the margins and the scene's own height.
    double width = purePageWidth();
    double height = scene->height();
    // In a label report the detail section stands for a single label, so it takes the label's
    // size; the other sections keep the page width.
    if (option->reportType() == Vedado::Label && scene->type() == VedadoSection::Detail) {
        width = option->labelSize().width();
        height = option->labelSize().height();
    }
    designSection->setHeightMM(height);
    designSection->setWidthMM(width);
    designSection->setTitle(scene->caption());
    // Every refresh of a surface drops its selection, so zooming and changing the page settings
    // deselect the items too.
    scene->clearSelection();
}

void DIZDocument::removeSection(VedadoSection *section)
{
    DIZDesignSection *designSection = this->designSection(section);
    if (!designSection)
        return;
    // The editor and the current section must let go of the surface while it still exists, because
    // the surface is deleted immediately afterwards.
    forgetSection(designSection);
    m_designSections.removeOne(designSection);
    delete designSection;
}

void DIZDocument::removeGroupSections(VedadoSection *detail)
{
    if (!detail)
        return;
    // Header and footer are each optional. Only the surfaces of the groups go; the one of the
    // detail section itself stays.
    for (VedadoGroup *group : detail->groups()) {
        if (group->header())
            removeSection(group->header());
        if (group->footer())
            removeSection(group->footer());
    }
}

void DIZDocument::forgetSection(DIZDesignSection *designSection)
{
    // Cleared by hand although it is a QPointer: one caller deletes the surface later through the
    // event loop, and until then the pointer would still lead to it.
    if (m_currentDesignSection == designSection)
        m_currentDesignSection = nullptr;
    if (m_mainWindow) {
        // The editor is emptied only when it shows this very section, so work on another section
        // is not disturbed.
        if (DIZPropertyEditor *editor = m_mainWindow->propertyEditor(); editor && editor->section() == designSection) {
            editor->setSection(nullptr);
            editor->setItem(nullptr);
        }
    }
}

void DIZDocument::sceneAboutToBeDeleted(DIZSectionScene *scene)
{
    // Commands that touch the scene's items are dropped: each leaves the stack at its next undo or redo.
    for (int index = 0; index < m_undoStack->count(); ++index) {
        // The stack hands out its commands as const, hence the cast. Commands of other types give
        // null and remain untouched, as do those that do not refer to the scene.
        auto *command = dynamic_cast<DIZCommand *>(const_cast<QUndoCommand *>(m_undoStack->command(index)));
        if (command && command->refersTo(scene))
            command->forget();
    }
    if (DIZDesignSection *designSection = this->designSection(scene)) {
        forgetSection(designSection);
        m_designSections.removeOne(designSection);
        // Deletion is left to the event loop, so the surface outlives this call, and possibly the
        // scene. It is therefore detached from the scene on the next line.
        designSection->deleteLater();
        designSection->setSectionScene(nullptr);
    }
    // A QPointer turns null only in the destructor of QObject, which is the last to run, so a
    // scene still being taken down has to be cleared here explicitly.
    if (m_currentScene == scene)
        m_currentScene = nullptr;
    // This is a plain pointer that nothing resets by itself. The test asks the item for its scene,
    // so it must run while the scene's items still exist.
    if (m_firstSelectedItem && m_firstSelectedItem->scene() == scene)
        m_firstSelectedItem = nullptr;
    if (m_mainWindow) {
        // Checked apart from the section, because the editor may hold an item of this scene while
        // it shows another section.
        if (DIZPropertyEditor *editor = m_mainWindow->propertyEditor();
            editor && editor->item() && editor->item()->scene() == scene)
            editor->setItem(nullptr);
    }
}

// Finds the surface by comparing scenes, one after the other. Null is refused first, since it
// would otherwise match a surface that has no scene.
DIZDesignSection *DIZDocument::designSection(VedadoSection *section) const
{
    if (!section)
        return nullptr;
    for (DIZDesignSection *designSection : m_designSections) {
        if (designSection->sectionScene() == section)
            return designSection;
    }
    return nullptr;
}

// Surfaces without a scene are skipped, and if two sections share a layout index the first in the
// list is returned.
DIZDesignSection *DIZDocument::designSectionByLayoutIndex(int layoutIndex) const
{
    for (DIZDesignSection *designSection : m_designSections) {
        if (designSection->sectionScene() && designSection->sectionScene()->layoutIndex() == layoutIndex)
            return designSection;
    }
    return nullptr;
}

void DIZDocument::setCurrentDesignSection(DIZDesignSection *designSection)
{
    // Remembered even when no geometry editor is open, so that initPropertyEditor() can hand it
    // over later.
    m_currentDesignSection = designSection;
    if (m_mainWindow && m_mainWindow->isPropEditor()) {
        if (DIZPropertyEditor *editor = m_mainWindow->propertyEditor()) {
            // The editor learns its document before the section, as in initPropertyEditor(),
            // because the section belongs to that document.
            editor->setDocument(this);
            editor->setSection(designSection);
        }
    }
}

DIZDesignSection *DIZDocument::currentDesignSection() const
{
    // Null once the surface has been deleted, as the member is a QPointer; callers have to test
    // it.
    return m_currentDesignSection;
}

DIZSectionScene *DIZDocument::currentScene() const
{
    return m_currentScene;
}

// The current scene and the current design section are stored separately and neither setter
// changes the other, so whoever switches sections has to set both.
void DIZDocument::setCurrentScene(DIZSectionScene *scene)
{
    m_currentScene = scene;
}

void DIZDocument::initPropertyEditor()
{
    if (!m_mainWindow || !m_mainWindow->isPropEditor())
        return;
    if (DIZPropertyEditor *editor = m_mainWindow->propertyEditor()) {
        editor->setDocument(this);
        editor->setSection(m_currentDesignSection);
        // With the item cleared, the editor starts out with the section and keeps nothing from an
        // item shown before.
        editor->setItem(nullptr);
    }
}

void DIZDocument::updatePageSettings()
{
    const DIZHeldRepaints held(m_sectionColumn);
    // Page size, margins and label size all enter the size of a surface, so every section is
    // measured again.
    for (DIZDesignSection *designSection : qAsConst(m_designSections))
        updateSection(designSection);
    // Resizing the surfaces may have left another section in the geometry editor, so the current
    // one is put back.
    showSectionInGeometryEditor(m_currentDesignSection);
    if (m_mainWindow) {
        // The option may have new languages as well, so the managers are reset and the language
        // menu is built anew.
        m_mainWindow->resetManagers(this);
        updateLanguageMenu(m_mainWindow->languageMenu(), m_mainWindow->languageActionGroup(), m_mainWindow);
    }
}

void DIZDocument::adjustContent()
{
    // sizeHint() and resizeRuler() read the column's size, so they give the right result only once
    // this has run after a change of the layout.
    m_sectionColumn->adjustSize();
}

double DIZDocument::purePageWidth() const
{
    const VedadoPageOption *option = m_reportDef->option();
    // A page 210 mm wide with margins of 20 and 10 leaves 180 mm for the sections.
    return option->pageWidthMM() - option->leftMarginMM() - option->rightMarginMM();
}

// Works only when called through a signal of a design section; otherwise sender() or the cast
// gives null, which the called method ignores.
void DIZDocument::slotSectionResized(QSize)
{
    showSectionInGeometryEditor(qobject_cast<DIZDesignSection *>(sender()));
}

void DIZDocument::showSectionInGeometryEditor(DIZDesignSection *designSection)
{
    // Null is allowed, so callers can pass the current section without testing it first.
    if (!designSection || !m_mainWindow || !m_mainWindow->isPropEditor())
        return;
    if (DIZPropertyEditor *editor = m_mainWindow->propertyEditor())
        editor->setSection(designSection);
}

void DIZDocument::resizeRuler()
{
    // The ruler covers the wider of view and column: for a view of 800 pixels and a column of 1200
    // it becomes 1200 wide.
    m_horizontalRuler->resize(qMax(width(), m_sectionColumn->width()), DIZRuler::Thickness);
}

QSize DIZDocument::sizeHint() const
{
    // The scroll area keeps the size its widget had when first asked, before any section was laid out in it.
    const QMargins margins = viewportMargins();
    const int frame = 2 * frameWidth();
    // The viewport margins count as well as the frame, because the space they reserve lies outside
    // the area in which the column is shown.
    const QSize content = m_sectionColumn->size()
                          + QSize(frame + margins.left() + margins.right(), frame + margins.top() + margins.bottom());
    const int line = fontMetrics().height();
    constexpr int widthInLines = 36; // the bounds of QScrollArea's own hint
    constexpr int heightInLines = 24;
    // Width and height are limited separately. With a font 16 pixels high the bounds are 576 by
    // 384, so content of 900 by 300 gives 576 by 300.
    return content.boundedTo(QSize(widthInLines * line, heightInLines * line));
}

void DIZDocument::resizeEvent(QResizeEvent *event)
{
    resizeRuler();
    QScrollArea::resizeEvent(event);
}

void DIZDocument::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
}

void DIZDocument::slotHorizontalScroll(int value)
{
    // The sign is turned because the content moves left as the scroll bar moves right: at a value
    // of 120 the scale starts at -120.
    m_horizontalRuler->setScaleOffset(-value, true);
}

// Zoom, grid and tools

void DIZDocument::zoom(ZoomMode mode)
{
    // Zooming resizes the surfaces, which can set the modified flag although the report itself
    // stays the same; the old state is kept for the end.
    const bool wasModified = m_modified;
    const DIZHeldRepaints held(m_sectionColumn);
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        DIZDesignArea *area = designSection->designArea();
        switch (mode) {
        case ZoomIn:
            area->zoomIn();
            break;
        case ZoomOut:
            area->zoomOut();
            break;
        case ZoomOne:
            area->zoomOne();
            break;
        case ZoomFull:
            area->zoomFull();
            break;
        case ZoomFit:
            area->zoomFit();
            break;
        }
        // Each area works out its own scale, and that of the last section remains as the
        // document's. Without sections the scale stays as it was.
        m_zoomScale = area->zoomScale();
        designSection->verticalRuler()->setZoomScale(m_zoomScale);
        // The surface is sized again after its area has changed scale, so that it fits the new
        // zoom; this also clears its selection.
        updateSection(designSection);
        // An empty rectangle at the origin with no margins scrolls the area back to its top left
        // corner.
        area->ensureVisible(QRectF(0, 0, 0, 0), 0, 0);
    }
    // The column has to take its new size before resizeRuler() reads its width.
    adjustContent();
    m_horizontalRuler->setZoomScale(m_zoomScale);
    resizeRuler();
    // Every section has just reported its new size to the geometry editor, the last one last; the editor goes back
    // to the section the user works in.
    showSectionInGeometryEditor(m_currentDesignSection);
    // Zooming alone must not make the report ask to be saved. Changes made before the zoom keep
    // their flag.
    if (!wasModified)
        setModified(false);
}

void DIZDocument::updateGrid()
{
    if (!m_mainWindow)
        return;
    // The grid settings belong to the main window, so each open report takes them over from there
    // instead of having its own.
    const QSize step = m_mainWindow->grid();
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        DIZSectionScene *scene = designSection->sectionScene();
        if (!scene)
            continue;
        scene->setShowGrid(m_mainWindow->isShowGrid());
        scene->setSnapX(m_mainWindow->isSnapGrid());
        scene->setSnapY(m_mainWindow->isSnapGrid());
        scene->setGridX(step.width());
        scene->setGridY(step.height());
        // Unlike update(), invalidating also discards a background that a view has cached, so an
        // old grid cannot remain visible.
        scene->invalidate(scene->sceneRect(), QGraphicsScene::AllLayers);
        // A shown section repaints once the event loop runs; a hidden one has nothing to repaint, and its update can
        // be seen to now.
        if (!designSection->isVisible())
            runQueuedSceneCalls(scene);
    }
}

void DIZDocument::setToolMode()
{
    if (!m_mainWindow)
        return;
    // Only selection and insertion are handled; in any other state the areas keep their drag mode
    // and cursor.
    const int state = m_mainWindow->currentToolState();
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        DIZDesignArea *area = designSection->designArea();
        if (state == DIZMainWindow::Selection) {
            area->setDragMode(QGraphicsView::RubberBandDrag);
            // The cursor goes on the viewport because that is the widget under the mouse within a
            // graphics view.
            area->viewport()->setCursor(Qt::ArrowCursor);
        } else if (state == DIZMainWindow::Insertion) {
            // Without this, pressing the mouse to place a new item would draw a selection frame.
            area->setDragMode(QGraphicsView::NoDrag);
            area->viewport()->setCursor(Qt::CrossCursor);
        }
    }
}

// Selection tracking

void DIZDocument::slotSectionClickFocus()
{
    // Ctrl extends the selection across sections, so the others keep theirs. The comparison is
    // exact: Ctrl together with Shift does not count as Ctrl.
    if (QApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    auto *area = qobject_cast<DIZDesignArea *>(sender());
    // When the slot was not reached through an area's signal, the current scene is taken as the
    // clicked one.
    const DIZSectionScene *clicked = area ? area->sectionScene() : m_currentScene.data();
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        // The clicked scene is left out, since its selection is the one being made.
        if (designSection->sectionScene() && designSection->sectionScene() != clicked)
            designSection->sectionScene()->clearSelection();
    }
}

void DIZDocument::slotSectionFirstItemSelected(VedadoItem *item)
{
    // Null is the request to forget the reference, which alignment then replaces with the first
    // selected item it finds.
    if (!item) {
        m_firstSelectedItem = nullptr;
        return;
    }
    int count = 0;
    // Counted over all sections, because an item selected in one section can join a selection
    // begun in another.
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        if (designSection->sectionScene())
            count += designSection->sectionScene()->selectedItems().size();
    }
    // Clicking A alone gives a count of 1 and makes A the reference; adding B with Ctrl gives 2,
    // so A stays the item that the others are aligned to.
    if (count == 1) {
        m_firstSelectedItem = item;
        qCDebug(lcDizSurface, "DIZDocument::slotSectionFirstItemSelected() ... scount=1");
    }
}

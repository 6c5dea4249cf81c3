/*
 * Applies the user's edits to the selected items of the open report and supplies dialogs, menus
 * and completion lists with data from its definition. Alignment, locking, keys and property
 * changes run through the scenes of every section, while copy, cut, paste and the zone work on the
 * current scene alone. Alignment gathers its moves and resizes in one undo command; the property
 * dialogs are run modally, one class for each kind of item. The main window is optional and is
 * tested before use, whereas the language, font, data-source and keyword methods need a definition
 * to be in place already.
 */
#include "dizdocument.h"

#include "dizbarcodepropdialog.h"
#include "dizcommand.h"
#include "dizcrosstabdialog.h"
#include "dizdatasourcetree.h"
#include "dizdef.h"
#include "dizdesignsection.h"
#include "dizfieldpropdialog.h"
#include "dizgraphicsviewdialog.h"
#include "dizgraphitemdialogfactory.h"
#include "dizgraphpropdialog.h"
#include "dizimagepropdialog.h"
#include "dizitemwidgetfactory.h"
#include "dizlabelpropdialog.h"
#include "dizlanguage.h"
#include "dizmainwindow.h"
#include "dizpropertyeditor.h"
#include "dizsectiondialog.h"
#include "dizsectionscene.h"
#include "dizshapepropdialog.h"
#include "dizsurfacelog_p.h"
#include "diztableitemdialog.h"
#include "diztextpropdialog.h"
#include "rxdxmlcopyreader.h"
#include "vedadodatasource.h"
#include "vedadoevaluator.h"
#include "vedadographitem.h"
#include "vedadopageoption.h"

#include <QApplication>
#include <QDialog>
#include <QUndoStack>

#include <memory>

namespace {

/// Runs the item's own property dialog, which writes the item and marks the document modified when accepted.
template <class Dialog>
bool runPropertyDialog(VedadoItem *item, DIZDocument *document)
{
    // The dialog lives on the stack and exec() blocks until it is closed, so the item must stay
    // alive for that whole time.
    Dialog dialog(item, document);
    dialog.exec();
    // True means that a dialog was opened, not that it was accepted; a cancelled dialog gives true
    // as well.
    return true;
}

/// Shows an override cursor for as long as it lives.
class WaitCursor
{
public:
    // Override cursors form a stack in Qt, so each one set here has to be matched by exactly one
    // restore, which the destructor guarantees on every way out of the scope.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and so take away an override that belongs to
    // somebody else.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Returns the selection as a list of its own, so a caller can change items or the selection while
// it walks the result. Qt promises no particular order for selectedItems().
QList<VedadoItem *> selectedReportItems(const QGraphicsScene *scene)
{
    QList<VedadoItem *> items;
    const QList<QGraphicsItem *> selection = scene->selectedItems();
    for (QGraphicsItem *graphicsItem : selection) {
        // Other graphics items can be selected in a scene too; the cast gives null for them and
        // they are left out.
        if (auto *item = dynamic_cast<VedadoItem *>(graphicsItem))
            items.append(item);
    }
    return items;
}

} // namespace

// Alignment and z order

void DIZDocument::itemAlignmentOperation(ItemOperation operation)
{
    // Stays null until the first selected item turns up in any section, which is how the end of
    // the method knows whether there was anything to do.
    std::unique_ptr<DIZAlignItemCommand> command;
    // Taken into a local because it may be null: the first selected item found then stands in as
    // the reference, without changing the member.
    VedadoItem *reference = m_firstSelectedItem;
    QList<VedadoItem *> restacked;
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        DIZSectionScene *scene = designSection->sectionScene();
        if (!scene)
            continue;
        qCDebug(lcDizSurface, "section: %s", qPrintable(designSection->title()));
        for (VedadoItem *item : selectedReportItems(scene)) {
            qCDebug(lcDizSurface, "-> selected item: %s", qPrintable(item->tag()));
            if (!command) {
                // One command collects the items of all sections, so a single undo step covers the
                // whole operation. It is constructed with the scene in which the first selected
                // item was found.
                command = std::make_unique<DIZAlignItemCommand>(scene);
                if (!reference)
                    reference = item;
            }
            // Stacking needs no reference and ignores the lock, so it is dealt with before the
            // test that skips the reference and locked items.
            if (operation == BringToFront || operation == MoveToBack) {
                const qreal next = scene->nextZValue();
                // The back is reached by negating the next value: if the scene answers 5, the item
                // gets 5 to come to the front and -5 to go to the back.
                item->setZValue(operation == BringToFront ? next : -next);
                restacked.append(item);
                continue;
            }
            // A locked item neither moves nor resizes, whatever it is aligned to.
            if (item == reference || item->isLocked())
                continue;
            // Scene positions are compared rather than positions relative to a parent item.
            // Starting the target from the item's own position keeps the coordinate that the
            // chosen alignment does not touch.
            const QPointF position = item->scenePos();
            const QPointF origin = reference->scenePos();
            const QRectF bounds = item->boundingRect();
            const QRectF referenceBounds = reference->boundingRect();
            QPointF target = position;
            switch (operation) {
            case AlignLeft:
                // Only the position's x is taken over; the widths play no part because the
                // positions are compared at the left.
                target.setX(origin.x());
                break;
            case AlignRight:
                // Brings the right edges together. With a reference at x 100 and 80 wide, an item
                // 30 wide goes to 100 + 80 - 30 = 150, and both end at 180.
                target.setX(origin.x() + referenceBounds.width() - bounds.width());
                break;
            // The centre lines of the names: a horizontal centre line is a line across, so y changes.
            case AlignHCenter:
                // With a reference at y 50 and 40 high, an item 10 high goes to 50 + 20 - 5 = 65,
                // so that both centres lie at 70.
                target.setY(origin.y() + referenceBounds.height() / 2 - bounds.height() / 2);
                break;
            case AlignVCenter:
                target.setX(origin.x() + referenceBounds.width() / 2 - bounds.width() / 2);
                break;
            case AlignTop:
                target.setY(origin.y());
                break;
            case AlignBottom:
                target.setY(origin.y() + referenceBounds.height() - bounds.height());
                break;
            case AlignSameWidth:
                // This overload records an old and a new size instead of positions. Only the width
                // comes from the reference; the item keeps its own height.
                command->addItem(item, item->currentSize(),
                                 QSizeF(reference->currentSize().width(), item->currentSize().height()));
                // Inside the switch, continue goes on to the next item, which keeps a resized item
                // from also being recorded as a move below.
                continue;
            case AlignSameHeight:
                command->addItem(item, item->currentSize(),
                                 QSizeF(item->currentSize().width(), reference->currentSize().height()));
                continue;
            default:
                break;
            }
            command->addItem(item, position, target);
        }
    }
    // With nothing selected, neither the undo stack nor the modified flag is touched.
    if (!command)
        return;
    // The stack takes ownership of the command, hence release(), and push() calls its redo() at
    // once; the loop above only recorded the moves and sizes.
    m_undoStack->push(command.release());
    setDocumentModified();
    // The command leaves the stacking out, so nothing else tells the geometry editor that its item's value changed.
    if (m_mainWindow && m_mainWindow->isPropEditor()) {
        // Setting the same item again makes the editor read it anew. It is done only when that
        // item was restacked, so an editor showing something else is left alone.
        DIZPropertyEditor *editor = m_mainWindow->propertyEditor();
        if (editor && restacked.contains(editor->item()))
            editor->setItem(editor->item());
    }
}

// Item and section dialogs

void DIZDocument::itemEdit(VedadoItem *item)
{
    if (!item)
        return;
    // Only an item made with a custom tool has a function of that tool; the others keep the one they have.
    if (m_mainWindow) {
        // The function is set before the dialog opens, so the dialog already finds it on the item.
        const QString functionId = m_mainWindow->userFunctionIdByCustomToolId(item->customToolId());
        if (!functionId.isEmpty())
            item->setFunctionId(functionId);
    }
    runItemDialog(item);
}

// The result says whether a dialog was opened, whatever the user then did with it. The item's
// objectType() must match its real kind, because it alone selects the dialog class.
bool DIZDocument::runItemDialog(VedadoItem *item)
{
    // Each kind of item has its own property dialog; a kind whose dialog is not part of the designer opens none.
    switch (item->objectType()) {
    case VedadoItem::Label:
        return runPropertyDialog<DIZLabelPropDialog>(item, this);
    case VedadoItem::Field: {
        DIZFieldPropDialog dialog(item, this);
        // The host's extra widgets are optional. Without a factory the field dialog runs alone and
        // nothing further is written after it closes.
        DIZItemWidgetFactory *factory = m_mainWindow ? m_mainWindow->fieldItemDialogWidgetFactory() : nullptr;
        if (dialog.exec() == QDialog::Accepted && factory) {
            // The factory's widgets may have grown the dialog; the next opening starts from its least height.
            dialog.resize(dialog.width(), 0);
            // The factory writes its own values only after the dialog was accepted, and
            // afterUpdateData() has to follow updateData() because it is the step for an item
            // already written.
            factory->updateData(item);
            factory->afterUpdateData(item);
        }
        return true;
    }
    case VedadoItem::Text:
        return runPropertyDialog<DIZTextPropDialog>(item, this);
    case VedadoItem::Line:
    case VedadoItem::Rectangle:
    case VedadoItem::Ellipse:
        return runPropertyDialog<DIZShapePropDialog>(item, this);
    case VedadoItem::Image:
        return runPropertyDialog<DIZImagePropDialog>(item, this);
    case VedadoItem::Barcode:
        return runPropertyDialog<DIZBarcodePropDialog>(item, this);
    case VedadoItem::Graph:
        // A factory installed by the host replaces the designer's graph dialog altogether. If it
        // creates no dialog for this item, the method returns false and does not fall back to the
        // designer's own.
        if (DIZGraphItemDialogFactory *factory = m_mainWindow ? m_mainWindow->graphItemDialogFactory() : nullptr) {
            // The smart pointer deletes the dialog on each return below, although the dialog also
            // has the document passed as its parent.
            const std::unique_ptr<QDialog> dialog(factory->createDialog(item, this));
            if (!dialog)
                return false;
            // The widgets are filled from the item before the dialog is customized and shown; on a
            // cancel nothing is written back to the item.
            factory->updateWidget(dialog.get(), item);
            m_mainWindow->customizeDialog(dialog.get());
            if (dialog->exec() == QDialog::Accepted) {
                factory->updateData(dialog.get(), item);
                factory->afterUpdateData(item);
                // Here the factory writes the item, so the document is marked as modified at this
                // place instead of by the dialog.
                setModified(true);
            }
            return true;
        }
        return runPropertyDialog<DIZGraphPropDialog>(item, this);
    case VedadoItem::GraphicsView: {
        // The document is the parent, so that the platform's dialog modifiers see the dialog.
        DIZGraphicsViewDialog dialog(item, this, this);
        dialog.exec();
        return true;
    }
    case VedadoItem::CrossTab:
        return runPropertyDialog<DIZCrossTabDialog>(item, this);
    case VedadoItem::Table:
        return runPropertyDialog<DIZTableItemDialog>(item, this);
    default:
        return false;
    }
}

// Fills a factory's widget from the item but writes nothing back: calling the factory's
// updateData() after acceptance is left to the caller, unlike in runItemDialog(). Returns null for
// a null item or when the factory creates nothing.
QWidget *DIZDocument::createGraphItemDialog(VedadoGraphItem *item)
{
    if (!item)
        return nullptr;
    DIZGraphItemDialogFactory *factory = m_mainWindow ? m_mainWindow->graphItemDialogFactory() : nullptr;
    if (!factory)
        return new DIZGraphPropDialog(item, this);
    QWidget *widget = factory->createDialog(item, this);
    if (widget)
        factory->updateWidget(widget, item);
    return widget;
}

void DIZDocument::sectionPropDialog(VedadoSection *section)
{
    // Null stands for the section the user works in. A section that has no surface in this
    // document, or no current section, opens no dialog.
    DIZDesignSection *designSection = section ? this->designSection(section) : m_currentDesignSection.data();
    if (!designSection)
        return;
    DIZSectionDialog dialog(this, designSection, this);
    // Both outcomes are reported to the dialog, so changes can be tried out while it is open and
    // are then either applied or taken back.
    if (dialog.exec() == QDialog::Accepted)
        dialog.applyChanges();
    else
        dialog.discardChanges();
}

// Lock, zone, language

void DIZDocument::lock_unlock(bool locked)
{
    // Reaches the selected items of every section. The modified flag is left alone because the
    // lock is not part of the stored report.
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        if (DIZSectionScene *scene = designSection->sectionScene()) {
            for (VedadoItem *item : selectedReportItems(scene))
                item->setLocked(locked);
        }
    }
}

void DIZDocument::setZoneValue(int zone)
{
    // The zone goes to the selection of the current scene only, in contrast to locking, which
    // covers all sections.
    if (m_currentScene) {
        for (VedadoItem *item : selectedReportItems(m_currentScene))
            item->setZoneId(zone);
    }
    setModified(true);
}

QString DIZDocument::currentLanguage() const
{
    return m_reportDef->option()->currentLanguage();
}

void DIZDocument::setCurrentLanguage(const QString &code)
{
    m_reportDef->option()->setCurrentLanguage(code, false);
    // Changing the option does not itself redraw the items, so those that show text by language
    // are repainted right after it.
    updateLanguage();
}

void DIZDocument::updateLanguage()
{
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        DIZSectionScene *scene = designSection->sectionScene();
        if (!scene)
            continue;
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            // Only labels and fields are scheduled for a repaint. Their content is not changed
            // here; they are expected to pick up the language when they paint.
            if (item->type() == VedadoItem::Label || item->type() == VedadoItem::Field)
                item->update();
        }
    }
}

void DIZDocument::updateLanguageMenu(QMenu *menu, QActionGroup *group, QWidget *parent)
{
    if (!menu)
        return;
    // A temporary object carries the languages and the current one just long enough to build the
    // menu; both have to be set before buildLanguageMenu() reads them.
    DIZLanguage language(nullptr);
    language.setLanguages(m_reportDef->option()->languages());
    language.setCurrentLanguage(m_reportDef->option()->currentLanguage());
    language.buildLanguageMenu(menu, group, parent);
}

void DIZDocument::setDefaultFont(const QFont &font)
{
    m_reportDef->option()->setDefaultFont(font);
}

// Copy and paste

void DIZDocument::copy()
{
    // With nothing selected the method returns before it writes, so the text of an earlier copy
    // stays available for pasting.
    if (!m_currentScene || m_currentScene->selectedItems().isEmpty() || !m_mainWindow)
        return;
    QString text;
    // The writer fills the string through the pointer it is given, so the string is declared first
    // and outlives it.
    RXDXMLCopyWriter writer(m_currentScene, &text);
    writer.write(nullptr);
    // The text is kept by the main window and not by the document, which lets paste() in another
    // report of the same window read it.
    m_mainWindow->setCopyXML(text);
    qCDebug(lcDizSurface, "Clipboard: %s", qPrintable(text));
}

void DIZDocument::cut()
{
    if (!m_currentScene)
        return;
    // The copy has to come first, since the removal takes away the very items that the writer
    // reads from the selection.
    copy();
    m_currentScene->removeItemCommand(nullptr, true);
}

void DIZDocument::paste()
{
    if (!m_currentScene || !m_mainWindow || m_mainWindow->copyXML().isEmpty())
        return;
    RXDXMLCopyReader reader(m_currentScene);
    // The definition is handed over before read(), so that the reader has it while it creates the
    // items in the current scene.
    reader.setReportDef(m_reportDef);
    if (!reader.read(nullptr, m_mainWindow->copyXML()))
        qCDebug(lcDizSurface, "Error: %s", qPrintable(reader.errorString()));
}

// Keys and the property managers

void DIZDocument::keyboardAction(QKeyEvent *event)
{
    // Every section gets the same event, so a selection that spans several sections moves, resizes
    // or disappears together.
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        if (DIZSectionScene *scene = designSection->sectionScene())
            scene->keyboardAction(event);
    }
}

void DIZDocument::actionManagerChanged(int property)
{
    for (DIZDesignSection *designSection : qAsConst(m_designSections)) {
        if (DIZSectionScene *scene = designSection->sectionScene())
            scene->actionManagerChanged(property);
    }
}

void DIZDocument::updateManagers()
{
    // Runs the scene's own selection handler although the selection has not changed, so that the
    // managers show the current scene's state again.
    if (m_currentScene)
        m_currentScene->slotSelectionChanged();
}

// Data sources and completion

void DIZDocument::initReportDef()
{
    if (!m_mainWindow)
        return;
    // Hands the host's models, renderers and data sources, which the main window keeps, to this
    // report's definition. Without a main window the definition stays as it is.
    m_reportDef->setItemModels(m_mainWindow->itemModels());
    m_reportDef->addGraphItemRenderers(m_mainWindow->graphItemRenderers());
    m_reportDef->addDataSources(m_mainWindow->customDataSources());
}

void DIZDocument::updateDataSourceTree(DIZDataSourceTree *tree, bool dataSources, bool variables, bool parameters,
                                       bool force)
{
    if (!tree)
        return;
    // The error handler is set even when the refresh below is skipped, so the tree reports to this
    // document's definition in either case.
    tree->setErrorHandler(m_reportDef->error());
    // A hidden tree is left alone and does not record this document, so the next call with the
    // tree visible fills it. A visible tree already showing this document is refilled only when
    // forced.
    if (!tree->isVisible() || (!force && tree->currentDocument() == this))
        return;
    {
        // The inner block ends the wait cursor as soon as the tree is filled, before the tree is
        // told its document.
        WaitCursor cursor;
        qCDebug(lcDizSurface, "Update data source tree...");
        if (dataSources)
            tree->updateDataSources(m_reportDef);
        if (variables)
            tree->updateVariables(m_reportDef);
        if (parameters)
            tree->updateParameters(m_reportDef);
    }
    // Recorded last, and read back by the test above to tell whether the tree already shows this
    // document.
    tree->setCurrentDocument(this);
}

void DIZDocument::loadDataSourceColumnNames(QStringList &list, VedadoDataSource *dataSource)
{
    // Appends to the caller's list and does not clear it. One source gives its own names, null
    // gives those of all sources in the definition; a name found in two sources then appears
    // twice.
    if (dataSource) {
        list += dataSource->keywordList();
        return;
    }
    const QStringList ids = m_reportDef->dataSourceIdList();
    for (const QString &id : ids) {
        if (VedadoDataSource *source = m_reportDef->dataSource(id))
            list += source->keywordList();
    }
}

QStringList DIZDocument::dataSourceColumnNames(const QString &id)
{
    // An unknown id gives an empty list and not an error.
    VedadoDataSource *source = m_reportDef->dataSource(id);
    return source ? source->keywordList() : QStringList();
}

QStringList DIZDocument::allKeywords(VedadoItem::SourceType sourceType)
{
    QStringList words;
    switch (sourceType) {
    case VedadoItem::DataSource:
        // Null asks for the columns of every data source.
        loadDataSourceColumnNames(words, nullptr);
        break;
    case VedadoItem::Parameter:
        // For this kind alone the names come from the main window; the expression case below reads
        // the parameters of the definition.
        if (m_mainWindow)
            words = m_mainWindow->parameterIDList();
        break;
    case VedadoItem::Variable:
        words = m_reportDef->variableIdList();
        break;
    case VedadoItem::SystemVariable:
        words = VedadoEvaluator::availableSystemVariables();
        break;
    case VedadoItem::Expression:
    case VedadoItem::Template: {
        loadDataSourceColumnNames(words, nullptr);
        // Each batch is appended before the call that treats it as its source type, so the order
        // of these lines matters. System variables are joined to the report's variables and share
        // their type.
        VedadoEvaluator::tokenizeKeyWordList(words, VedadoItem::DataSource);
        words += m_reportDef->parameterIdList();
        VedadoEvaluator::tokenizeKeyWordList(words, VedadoItem::Parameter);
        words += m_reportDef->variableIdList();
        words += VedadoEvaluator::availableSystemVariables();
        VedadoEvaluator::tokenizeKeyWordList(words, VedadoItem::Variable);
        break;
    }
    // Any other source type has nothing to complete and yields the empty list.
    default:
        break;
    }
    return words;
}

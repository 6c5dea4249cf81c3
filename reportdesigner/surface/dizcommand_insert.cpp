/*
 * Creates and places the item of a drawing tool when redo() finds that the command has none yet.
 * The object type picks the class from a table, the section may refuse the item, and the type then
 * decides whether a point, a rectangle or a line shapes it. Preferences and property managers come
 * from the main window, reached through the scene. m_item is set only near the end, so an
 * insertion that stops early leaves the command without an item.
 */
#include "dizcommand.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizpreferences.h"
#include "dizpropertymanager.h"
#include "dizsectionscene.h"
#include "dizshapepropertymanager.h"
#include "vedadobarcodeitem.h"
#include "vedadocrosstabitem.h"
#include "vedadoellipseitem.h"
#include "vedadofielditem.h"
#include "vedadographicsviewitem.h"
#include "vedadographitem.h"
#include "vedadoimageitem.h"
#include "vedadolabelitem.h"
#include "vedadolineitem.h"
#include "vedadorectitem.h"
#include "vedadotableitem.h"
#include "vedadotextitem.h"

namespace {

// Used when the preferred size is 0, which is its default, or negative.
constexpr double defaultFieldWidth = 120;
constexpr double defaultFieldHeight = 18;

using ItemFactory = VedadoItem *(*)(VedadoDef *);

// Gives the item constructors a common function type for the table, as the address of a
// constructor cannot be taken.
template <class Item>
VedadoItem *make(VedadoDef *def)
{
    return new Item(def);
}

// The label's constructor also takes an object type, so make() does not fit it.
VedadoItem *makeLabel(VedadoDef *def)
{
    return new VedadoLabelItem(VedadoItem::Label, def);
}

struct ItemKind
{
    VedadoItem::ObjectType type;
    ItemFactory factory;
};

// A type can be inserted only if it has a row here, and the class in that row must be the one
// insertItem() casts to.
constexpr ItemKind itemKinds[] = {
    {VedadoItem::Label, makeLabel},
    {VedadoItem::Field, make<VedadoFieldItem>},
    {VedadoItem::Text, make<VedadoTextItem>},
    {VedadoItem::Line, make<VedadoLineItem>},
    {VedadoItem::Rectangle, make<VedadoRectItem>},
    {VedadoItem::Ellipse, make<VedadoEllipseItem>},
    {VedadoItem::Image, make<VedadoImageItem>},
    {VedadoItem::Barcode, make<VedadoBarcodeItem>},
    {VedadoItem::Graph, make<VedadoGraphItem>},
    {VedadoItem::CrossTab, make<VedadoCrossTabItem>},
    {VedadoItem::Table, make<VedadoTableItem>},
    {VedadoItem::GraphicsView, make<VedadoGraphicsViewItem>},
};

VedadoItem *createItem(VedadoItem::ObjectType type, VedadoDef *def)
{
    for (const ItemKind &kind : itemKinds) {
        if (kind.type == type)
            return kind.factory(def);
    }
    return nullptr;
}

} // namespace

void DIZInsertItemCommand::insertItem()
{
    if (!m_scene)
        return;
    DIZMainWindow *mainWindow = m_scene->mainWindow();
    DIZPropertyManager *textManager = mainWindow->propertyManager(QStringLiteral("pmtxt"));
    // Null when the manager is missing or of another class; shapes then keep the look they were
    // created with.
    auto *shapeManager =
        qobject_cast<DIZShapePropertyManager *>(mainWindow->propertyManager(QStringLiteral("pmshape")));
    VedadoDef *def = m_scene->document() ? m_scene->document()->reportDef() : nullptr;

    VedadoItem *item = createItem(m_objectType, def);
    if (!item)
        return;
    item->setCustomToolId(m_itemTypeId);
    // Asked before the scene or m_item knows the item, so that a refusal only has to delete it.
    if (!item->isValidLocation(m_scene->type())) {
        m_errorMessage = tr("This report item is not supported in this section.");
        m_valid = false;
        delete item;
        return;
    }

    const auto applyShape = [&] {
        if (shapeManager) {
            shapeManager->applyChangesToItem(item, DIZPropertyManager::Everything);
            shapeManager->setEnabled(true);
        }
    };
    const auto placeInRect = [&] {
        // Comes first so that the drawn size and place prevail over any defaults.
        item->setDefaultForEditor();
        // Drawing up and to the left gives negative sizes: from (50, 40) to (20, 10) the rectangle
        // has size (-30, -30), and normalized it starts at (20, 10) with size (30, 30).
        const QRectF rect = m_rect.normalized();
        item->resize(rect.size());
        item->setExactPos(rect.topLeft());
    };

    switch (m_objectType) {
    case VedadoItem::Label:
    case VedadoItem::Text:
        item->setDefaultForEditor();
        if (textManager)
            textManager->applyChangesToItem(item, DIZPropertyManager::Everything);
        item->setPos(m_position);
        break;
    case VedadoItem::Field: {
        const DIZPreferences &preferences = mainWindow->preferences();
        const QString text = preferences.defaultFieldText.isEmpty() ? tr("Field") : preferences.defaultFieldText;
        // A preference of 200 gives a width of 200, one of 0 gives 120; the height is chosen
        // separately in the same way.
        const double width = preferences.defaultFieldWidth > 0 ? preferences.defaultFieldWidth : defaultFieldWidth;
        const double height = preferences.defaultFieldHeight > 0 ? preferences.defaultFieldHeight : defaultFieldHeight;
        item->resize(QSizeF(width, height));
        item->setText(text, QString());
        if (textManager)
            textManager->applyChangesToItem(item, DIZPropertyManager::Everything);
        item->setPos(m_position);
        break;
    }
    case VedadoItem::Line:
        static_cast<VedadoLineItem *>(item)->setLine(m_line);
        applyShape();
        break;
    case VedadoItem::Rectangle:
    case VedadoItem::Ellipse:
        placeInRect();
        applyShape();
        break;
    case VedadoItem::Image:
    case VedadoItem::Graph:
    case VedadoItem::GraphicsView:
        placeInRect();
        break;
    // Barcodes, cross tables and tables come here: they take their place from the point alone and
    // ignore a drawn rectangle.
    default:
        item->setDefaultForEditor();
        item->setPos(m_position);
        break;
    }

    // From now on redo() finds an item and puts this one back instead of creating another.
    m_item = item;
    item->setSelected(true);
    m_scene->addItemForEditor(item, true);
    // Saved once the item has its final place, so that the first move or resize is measured from
    // here.
    item->saveSelectState();
    m_scene->emitContentChanged();
}

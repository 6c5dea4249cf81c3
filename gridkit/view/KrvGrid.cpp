/*
 * Runs a widget as a shell around one root view: it passes palette, font and style changes on to
 * the view and paints a placeholder while there is no root primitive. setViewType() creates a view
 * and setRootView() installs it, destroying the one before. The resources, the translation flag
 * and the theme manager are shared by all grids of the process. Layouts are written by the view
 * straight to the device, but read into memory and checked before the view parses them.
 */
#include "KrvGrid.h"

#include "KrvCommonStyle.h"
#include "KrvDpi.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvPaintHelpers.h"
#include "KrvPictureReader_p.h"
#include "KrvPlatform.h"
#include "checkedfile_p.h"
#include "checkedxml_p.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// Q_INIT_RESOURCE only works outside namespaces.
static void registerGridResources()
{
    // Q_INIT_RESOURCE also keeps resources in a static library from being dropped by the linker.
    Q_INIT_RESOURCE(KrvGridResources);
    Q_INIT_RESOURCE(KrvGridTranslations);
}

namespace Korvan {

namespace {

constexpr int PlaceholderSide = 200;
constexpr int PlaceholderSpacing = 5;
const QLatin1String TranslationFolder(":/translations/grid");
const QLatin1String LogoResource(":res/korvanlogo32x32.png");

// Set on success alone, so a failed attempt can be repeated with another name.
bool translationInstalled = false;

void ensureResources()
{
    static const bool registered = (registerGridResources(), true);
    Q_UNUSED(registered)
}

} // namespace

Grid::Grid(QWidget *parent) : GraphicControl(parent)
{
    ensureResources();
    CommonStyle::ensureStyle();
    setAutoFillBackground(false);
    setBackgroundRole(QPalette::Base);
    qRegisterMetaType<GridViewBase *>();
    themeManager()->addGrid(this);
}

Grid::~Grid()
{
    // The view goes first: its editors and filter popups may hold grids of their own, which must not find the
    // theme without grids and take it with them while this grid still needs it.
    setRootView(nullptr);
    GridThemeManager *theme = themeManager();
    // The grid has to leave before hasGrid() is asked, or it would count itself and the theme
    // would outlive the last grid.
    theme->removeGrid(this);
    if (!theme->hasGrid())
        GridThemeManager::destroyInstance();
}

GridThemeManager *Grid::themeManager()
{
    return GridThemeManager::instance();
}

QString Grid::tr_compatible(const char *text, const char *disambiguation)
{
    // Without the qualifier the name would find this member again and recurse without end.
    return Korvan::tr_compatible(text, disambiguation);
}

void Grid::setViewType(GridViewType type)
{
    // The old view goes before the new one is created, so the two do not exist side by side.
    // Setting the same type again also builds a fresh view.
    if (m_rootView)
        setRootView(nullptr);
    m_viewType = type;
    setRootView(createView(type));
}

void Grid::setRootView(GridViewBase *view)
{
    setUpdatesEnabled(false);
    if (m_rootView)
        GridViewBase::destroyView(m_rootView);
    m_rootView = view;
    if (!view) {
        setRoot(nullptr);
    } else {
        setRoot(view->layout());
        view->optionsref()->setScrollBars(ScrollAuto);
        // Qt applies qproperty rules when it polishes a widget, normally once before the first
        // show. A grid polished earlier is polished again so that the rules are applied with the
        // new view in place; one not yet polished gets them later anyway.
        if (testAttribute(Qt::WA_WState_Polished)) {
            style()->unpolish(this);
            style()->polish(this);
        }
        // A new view has seen none of the grid's earlier changes, so it is given the style,
        // palette and font here.
        styleChanged();
        paletteChanged();
        fontChanged();
    }
    setUpdatesEnabled(true);
}

bool Grid::loadTranslation(const QString &name)
{
    if (translationInstalled)
        return true;
    // The application object is the parent because the translator has to outlive this call once it
    // is installed.
    auto *translator = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    if (!name.isEmpty()) {
        // For fr_fr QTranslator tries fr_fr.qm first and can fall back to fr.qm.
        loaded = translator->load(name, TranslationFolder);
    } else {
        const QStringList languages = QLocale().uiLanguages();
        for (const QString &language : languages) {
            if (translator->load(QLocale(language), QString(), QString(), TranslationFolder, QStringLiteral(".qm"))) {
                loaded = true;
                break;
            }
        }
    }
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    translationInstalled = true;
    return true;
}

QSize Grid::sizeHint() const
{
    if (m_rootView && m_rootView->layout())
        return m_rootView->layout()->sizeHint();
    return krv_DPIScaled(QSize(PlaceholderSide, PlaceholderSide), this);
}

bool Grid::isPaintLocked() const
{
    return m_rootView && m_rootView->isUpdating();
}

GridNativeDragObject *Grid::createNativeDragDropObject(const QPoint &point)
{
    if (m_rootView)
        return m_rootView->createNativeDragDropObject(point);
    return GraphicControl::createNativeDragDropObject(point);
}

void Grid::paletteChanged()
{
    if (m_rootView)
        m_rootView->optionsref()->paletteChanged();
}

void Grid::fontChanged()
{
    if (!m_rootView)
        return;
    m_rootView->optionsref()->fontChanged();
    // Rows and headers were measured in the old font; kept, they would clip the new one.
    m_rootView->markColumnsChanged();
    m_rootView->requestUpdateLayout();
}

void Grid::styleChanged()
{
    CommonStyle::ensureStyle();
    // Without a style sheet on the widget the stored values have to go, or they would keep
    // overriding the options and the theme.
    if (!testAttribute(Qt::WA_StyleSheet))
        m_styleSheet.clear();
    themeManager()->updateViews();
    if (m_rootView) {
        m_rootView->optionsref()->styleChanged();
        m_rootView->requestUpdateLayout();
    }
}

void Grid::paintEvent(QPaintEvent *event)
{
    if (rootPrimitive()) {
        GraphicControl::paintEvent(event);
        return;
    }
    paintPlaceholder();
}

void Grid::paintPlaceholder()
{
    QPainter painter(this);
    painter.setPen(QColor(Qt::gray));
    painter.setFont(QFont(QStringLiteral("Arial")));
    // Loaded at the first placeholder, when the application is running as a QPixmap requires, and
    // shared by all grids afterwards.
    static const QPixmap logo(LogoResource);
    const QString text = tr_compatible(KrvGridIsNotConfiguredString);
    const int textWidth = krv_horizontalAdvanceFont(painter.fontMetrics(), text, -1);
    // A text 150 wide and a logo 32 wide ask for a box of 192, which starts at x = 54 in a grid
    // 300 wide. A grid narrower than the box limits it to its own width.
    const QSize box(qMin(textWidth + logo.width() + 10, width()), height());
    const QRect content = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, box, rect());
    krv_paint_icon_and_text(painter, Qt::LeftToRight, palette(), content, logo, Qt::AlignLeft | Qt::AlignVCenter, text,
                            Qt::AlignHCenter | Qt::AlignVCenter, Qt::ElideRight, PlaceholderSpacing);
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

bool Grid::saveLayoutToFile(const QString &fileName, SaveOptionFlags flags)
{
    // The old file stays until the whole layout is written.
    if (!m_rootView)
        return false;
    // Nothing to save counts as success, and a file already there is left untouched.
    if (!flags)
        return true;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The flush is needed: commit() overlooks a failure to write what is still buffered.
    if (!saveLayoutToDevice(&file, flags) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool Grid::saveLayoutToDevice(QIODevice *device, SaveOptionFlags flags)
{
    if (!m_rootView)
        return false;
    if (!flags)
        return true;
    QXmlStreamWriter writer(device);
    writer.setAutoFormatting(flags.testFlag(SaveFormatted));
    return m_rootView->saveToXML(&writer, flags);
}

bool Grid::loadLayoutFromFile(const QString &fileName)
{
    // A pipe would be waited for, and a device such as /dev/zero read without end.
    QFile file;
    if (!krv_open_regular_file(file, fileName))
        return false;
    return loadLayoutFromDevice(&file);
}

bool Grid::loadLayoutFromDevice(QIODevice *device)
{
    if (!m_rootView || !device)
        return false;
    // The reader would read on as long as the device gives and expand every reference to the entities of the
    // document's type, where a few kilobytes of references stand for gigabytes.
    const std::optional<QByteArray> bytes = FileCheck::readWhole(*device, FileCheck::MostFileBytes);
    if (!bytes || !FileCheck::entitiesWithinBound(*bytes))
        return false;
    // Parses the bytes that were just checked; a refusal above comes before the view has changed
    // anything.
    QXmlStreamReader reader(*bytes);
    return m_rootView->loadFromXML(&reader);
}

bool krv_check_native_border(Grid *grid)
{
    QStyleOptionFrame option;
    option.initFrom(grid);
    option.frameShape = QFrame::NoFrame;
    // The size is a mere sample, as the difference alone counts: a style answering (1, 1, 98 x 98)
    // makes the result true, one returning the rectangle unchanged makes it false.
    option.rect = QRect(0, 0, 100, 100);
    return grid->style()->subElementRect(QStyle::SE_FrameLayoutItem, &option, grid) != option.rect;
}

} // namespace Korvan

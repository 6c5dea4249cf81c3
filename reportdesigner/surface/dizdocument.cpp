/*
 * Holds one open report as a scrolling column of sections, and ties together its definition, the
 * source it is read from and written to, and its undo stack. A new or loaded report first resets
 * the definition, fills it, and then builds the section widgets from it. Loading and saving both
 * finish in updateReportSource, which settles the name and title and clears the modified flag.
 * Closing asks about unsaved changes before it detaches the report from the main window's shared
 * tools, and the destructor releases what could still point to the report.
 */
#include "dizdocument.h"

#include "dizdatasourcetree.h"
#include "dizdef.h"
#include "dizdesignsection.h"
#include "dizmainwindow.h"
#include "dizpropertyeditor.h"
#include "dizpropertymanager.h"
#include "dizruler.h"
#include "dizsectionscene.h"
#include "dizsurfacelog_p.h"
#include "rxdxmldefreader.h"
#include "vedadopageoption.h"
#include "vedadosource.h"
#include "vedadosourcefactory.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

// Debug and info messages of this category stay off unless a logging rule turns them on.
Q_LOGGING_CATEGORY(lcDizSurface, "designer.surface", QtWarningMsg)

namespace {

/// Numbers the new reports of the whole process; closing a document does not give its number back.
int newReportCounter = 1;

/// The viewport starts just above the ruler's base line.
constexpr int rulerOverlap = 2;

/// The main window's property managers: the text toolbar and the shape toolbar.
constexpr const char *propertyManagerKeys[] = {"pmtxt", "pmshape"};

/// Shows an override cursor for as long as it lives.
class OverrideCursor
{
public:
    explicit OverrideCursor(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
    ~OverrideCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and so take away an override that someone else
    // had set.
    OverrideCursor(const OverrideCursor &) = delete;
    OverrideCursor &operator=(const OverrideCursor &) = delete;
};

QString documentTitle()
{
    return DIZDocument::tr("Vedado Designer");
}

} // namespace

DIZDocument::DIZDocument(DIZMainWindow *mainWindow) : QScrollArea(mainWindow), m_mainWindow(mainWindow)
{
    // An accepted close also deletes the document, so pointers to it must be dropped by then or in
    // the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setBackgroundRole(QPalette::Dark);
    m_undoStack = new QUndoStack(this);

    VedadoSourceFactory *factory = m_mainWindow ? m_mainWindow->reportSourceFactory() : nullptr;
    m_reportSource.reset(factory ? factory->createReportSource() : nullptr);
    // Without a window, a factory or a result from the factory, a plain source takes its place.
    // The other methods rely on this and use the source without a null check.
    if (!m_reportSource)
        m_reportSource = std::make_unique<VedadoSource>();

    m_reportDef = new DIZDef(m_mainWindow, this, this);
    if (m_mainWindow)
        m_reportDef->setZintPath(m_mainWindow->zintPath());

    m_horizontalRuler = new DIZRuler(Qt::Horizontal, this);
    m_horizontalRuler->setRulerMargin(DIZRuler::Thickness);
    m_horizontalRuler->move(0, 0);
    // The ruler is a child of the scroll area itself and lies in this margin above the viewport,
    // so scrolling down leaves it in place.
    setViewportMargins(0, DIZRuler::Thickness - rulerOverlap, 0, 0);

    m_sectionColumn = new QWidget;
    m_sectionColumn->setBackgroundRole(QPalette::Window);
    m_sectionLayout = new QVBoxLayout(m_sectionColumn);
    m_sectionLayout->setContentsMargins(0, 0, 0, 0);
    m_sectionLayout->setSpacing(0);
    // The scroll area takes ownership of the column, which is why it was made without a parent.
    setWidget(m_sectionColumn);

    // The ruler is outside the scrolled widget and does not follow it sideways by itself.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &DIZDocument::slotHorizontalScroll);
}

// The order matters: the undo commands go first, then the shared tools let go of the report, then
// the scenes forget it. The definition is a child object and is deleted only after this body has
// run.
DIZDocument::~DIZDocument()
{
    // The undo commands hold items of the scenes, which the definition deletes after this.
    m_undoStack->clear();
    // The toolbars and the geometry editor are let go only when they work on this report: another one stays open.
    if (m_mainWindow && !m_mainWindow->isDesctructing()) {
        const bool toolbarsOnThis =
            std::any_of(std::begin(propertyManagerKeys), std::end(propertyManagerKeys), [this](const char *key) {
                const DIZPropertyManager *manager = m_mainWindow->propertyManager(QLatin1String(key));
                // A window without this manager is passed over, and one match is enough, since the
                // reset covers the managers together.
                return manager && manager->document() == this;
            });
        if (toolbarsOnThis)
            m_mainWindow->resetManagers(nullptr);
        DIZPropertyEditor *editor = m_mainWindow->propertyEditor();
        if (editor && editor->document() == this) {
            editor->setDocument(nullptr);
            editor->setSection(nullptr);
            editor->setItem(nullptr);
        }
    }
    // The scenes are the definition's children; they must not reach back into a document that is going.
    for (DIZSectionScene *scene : m_reportDef->findChildren<DIZSectionScene *>())
        scene->forgetDocument();
}

// Files

void DIZDocument::newFile(const QString &fileNameTemplate)
{
    initReportDef();
    // The number fills the template's place marker: "report%1" gives "report1" for the first new
    // report and "report2" for the next, even if the first has been closed.
    const int number = newReportCounter++;
    m_untitled = true;
    m_reportSource->setFileName(fileNameTemplate.arg(number), true);
    // Qt shows the modified mark where "[*]" stands, and nothing there while the window is
    // unmodified.
    setWindowTitle(m_reportSource->fileName() + QStringLiteral("[*]"));
    m_reportDef->addPageHeader();
    m_reportDef->addDetail();
    m_reportDef->addPageFooter();
    if (m_mainWindow) {
        m_reportDef->option()->setDefaultFont(m_mainWindow->defaultFont());
        updateLanguageMenu(m_mainWindow->languageMenu(), m_mainWindow->languageActionGroup(), m_mainWindow);
        m_mainWindow->resetManagers(this);
    }
    // Comes after the sections and the default font are set, so that whatever flagged the document
    // during this setup does not make a fresh report count as changed.
    setModified(false);
    updateSectionsByReportDef();
}

bool DIZDocument::load(const QString &fileName)
{
    bool loaded = false;
    {
        // The inner block ends the wait cursor before a message box can open, so the user answers
        // it with the normal cursor.
        OverrideCursor cursor(Qt::WaitCursor);
        initReportDef();
        m_reportSource->setFileName(fileName, true);
        m_reportSource->setReportDef(m_reportDef);
        RXDXMLDefReader reader(m_reportDef);
        loaded = m_reportSource->load(reader);
        // The section widgets are built only from a definition that was read in full. After a
        // failure the method reports the definition's error and returns false, and the title is
        // left as it was.
        if (loaded) {
            updateSectionsByReportDef();
            if (m_mainWindow)
                m_mainWindow->resetManagers(this);
            setModified(false);
        }
    }
    if (!loaded) {
        QMessageBox::warning(this, documentTitle(), m_reportDef->error()->errorMsg(), QMessageBox::Ok);
        return false;
    }
    updateReportSource(fileName);
    if (m_mainWindow)
        updateLanguageMenu(m_mainWindow->languageMenu(), m_mainWindow->languageActionGroup(), m_mainWindow);
    return true;
}

bool DIZDocument::save()
{
    return save(m_reportSource->fileName());
}

bool DIZDocument::save(const QString &fileName)
{
    const QString name = fileName.isEmpty() ? m_reportSource->fileName() : fileName;
    // Kept because the source's save takes no name: the new one has to be set on the source
    // beforehand, and must be taken back if writing fails.
    const QString previousName = m_reportSource->fileName();
    bool saved = false;
    {
        OverrideCursor cursor(Qt::BusyCursor);
        m_reportSource->setReportDef(m_reportDef);
        m_reportSource->setFileName(name, true);
        RXDXMLDefWriter writer;
        writer.setReportDef(m_reportDef);
        saved = m_reportSource->save(writer);
    }
    if (!saved) {
        // A failed save leaves the document under its old name.
        m_reportSource->setFileName(previousName, true);
        QMessageBox::warning(this, documentTitle(), m_reportDef->error()->errorMsg(), QMessageBox::Ok);
        return false;
    }
    updateReportSource(name);
    return true;
}

// Uses the same writer as a save but directs it to a string, so the source, the file name and the
// modified flag stay as they are.
QString DIZDocument::saveToString()
{
    QString text;
    RXDXMLDefWriter writer(&text);
    writer.setReportDef(m_reportDef);
    writer.write(nullptr);
    return text;
}

void DIZDocument::updateReportSource(const QString &fileName)
{
    if (m_reportSource->sourceType() == VedadoSource::File) {
        // The canonical path is empty for a file that does not exist, so this has to run after the
        // file was read or written, not before. It also resolves links and relative parts.
        m_reportSource->setFileName(QFileInfo(fileName).canonicalFilePath(), true);
        setWindowTitle(m_reportSource->fileName() + QStringLiteral("[*]"));
    } else {
        // Other sources need not name a file, so the name is shown as given and not resolved as a
        // path.
        setWindowTitle(fileName + QStringLiteral("[*]"));
    }
    // From now on a save on closing writes to this name without asking for one.
    m_untitled = false;
    setModified(false);
}

QString DIZDocument::fileName() const
{
    return m_reportSource->fileName();
}

QString DIZDocument::userFriendlyCurrentFile() const
{
    return m_reportSource->fileName();
}

QString DIZDocument::strippedName(const QString &fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

void DIZDocument::setSubWindow(QMdiSubWindow *subWindow)
{
    m_subWindow = subWindow;
    if (m_subWindow)
        m_subWindow->setWindowIcon(QIcon(QStringLiteral(":/designer/images/24x24/vedadotemplate.png")));
}

// Modification and closing

void DIZDocument::setModified(bool modified)
{
    // Stored before the menus are updated, so that they can already read the new state.
    m_modified = modified;
    setWindowModified(modified);
    if (m_mainWindow)
        m_mainWindow->updateMenus(this);
}

void DIZDocument::setDocumentModified()
{
    setModified(true);
}

void DIZDocument::sceneContentModified(QList<QRectF>) {}

// Returns true when closing may go on: nothing to save, changes discarded, or a save that
// succeeded. A failed save gives false, which keeps the document open with its changes.
bool DIZDocument::maybeSave()
{
    if (!m_modified)
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, documentTitle(),
        tr("'%1' has been modified.\nDo you want to save your changes?").arg(userFriendlyCurrentFile()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::Save:
        return m_untitled ? saveUntitled() : save();
    case QMessageBox::Discard:
        return true;
    // Cancel ends here, and so does closing the box with Escape.
    default:
        return false;
    }
}

bool DIZDocument::saveUntitled()
{
    // No window means no dialog to ask for a name, so the changes count as unsaved and the close
    // is refused.
    if (!m_mainWindow)
        return false;
    const QString chosen = m_mainWindow->getSaveFileName(m_mainWindow->lastFolder() + QLatin1Char('/') + fileName());
    // An empty choice means that the dialog was cancelled; nothing is written then, and the close
    // is refused too.
    return !chosen.isEmpty() && m_mainWindow->save(this, chosen);
}

void DIZDocument::closeEvent(QCloseEvent *event)
{
    // Asked before anything is detached, since a refused close must leave the report with its undo
    // stack and data tree intact.
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    if (m_mainWindow) {
        // The group outlives this report and must not go on offering its undo steps.
        m_mainWindow->undoGroup()->removeStack(m_undoStack);
        // The tree may show another report, one that stays open when the window's close is refused later on.
        DIZDataSourceTree *tree = m_mainWindow->dataSourceTree();
        if (tree && tree->currentDocument() == this) {
            tree->clearDataSources();
            tree->clearVariables();
            tree->setCurrentDocument(nullptr);
        }
        m_mainWindow->documentClosed();
    }
    event->accept();
}

void DIZDocument::testFunction() {}

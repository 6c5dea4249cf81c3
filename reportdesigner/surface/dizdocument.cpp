#include "dizdocument.h"

#include "dizdef.h"
#include "dizdesignsection.h"
#include "dizsectionscene.h"
#include "vedadosource.h"

#include <QUndoStack>

Q_LOGGING_CATEGORY(lcDizSurface, "designer.surface", QtWarningMsg)

DIZDocument::DIZDocument(DIZMainWindow *mainWindow) : m_mainWindow(mainWindow)
{
    m_undoStack = new QUndoStack(this);
    m_reportDef = new DIZDef(mainWindow, this, this);
}
DIZDocument::~DIZDocument() = default;
void DIZDocument::newFile(const QString &) {}
bool DIZDocument::load(const QString &)
{
    return false;
}
bool DIZDocument::save()
{
    return false;
}
bool DIZDocument::save(const QString &)
{
    return false;
}
QString DIZDocument::saveToString()
{
    return {};
}
bool DIZDocument::maybeSave()
{
    return true;
}
QString DIZDocument::fileName() const
{
    return {};
}
QString DIZDocument::userFriendlyCurrentFile() const
{
    return {};
}
QString DIZDocument::strippedName(const QString &)
{
    return {};
}
void DIZDocument::updateReportSource(const QString &) {}
void DIZDocument::setSubWindow(QMdiSubWindow *) {}
void DIZDocument::addSection(VedadoSection *) {}
int DIZDocument::updateSection(VedadoSection *)
{
    return -1;
}
void DIZDocument::updateSection(DIZDesignSection *) {}
void DIZDocument::updateSectionsByReportDef() {}
void DIZDocument::updateSectionsLayoutOrder(QList<int> &) {}
void DIZDocument::removeSection(VedadoSection *) {}
void DIZDocument::removeGroupSections(VedadoSection *) {}
void DIZDocument::sceneAboutToBeDeleted(DIZSectionScene *) {}
DIZDesignSection *DIZDocument::designSection(VedadoSection *) const
{
    return nullptr;
}
DIZDesignSection *DIZDocument::designSectionByLayoutIndex(int) const
{
    return nullptr;
}
DIZDesignSection *DIZDocument::currentDesignSection() const
{
    return nullptr;
}
void DIZDocument::setCurrentDesignSection(DIZDesignSection *) {}
DIZSectionScene *DIZDocument::currentScene() const
{
    return nullptr;
}
void DIZDocument::setCurrentScene(DIZSectionScene *) {}
void DIZDocument::updatePageSettings() {}
void DIZDocument::adjustContent() {}
double DIZDocument::purePageWidth() const
{
    return 0;
}
QWidget *DIZDocument::createGraphItemDialog(VedadoGraphItem *)
{
    return nullptr;
}
void DIZDocument::sectionPropDialog(VedadoSection *) {}
void DIZDocument::itemAlignmentOperation(ItemOperation) {}
void DIZDocument::lock_unlock(bool) {}
void DIZDocument::setZoneValue(int) {}
void DIZDocument::copy() {}
void DIZDocument::cut() {}
void DIZDocument::paste() {}
void DIZDocument::keyboardAction(QKeyEvent *) {}
void DIZDocument::updateManagers() {}
void DIZDocument::initPropertyEditor() {}
void DIZDocument::zoom(ZoomMode) {}
void DIZDocument::updateGrid() {}
void DIZDocument::setToolMode() {}
QString DIZDocument::currentLanguage() const
{
    return {};
}
void DIZDocument::setCurrentLanguage(const QString &) {}
void DIZDocument::updateLanguage() {}
void DIZDocument::updateLanguageMenu(QMenu *, QActionGroup *, QWidget *) {}
void DIZDocument::setDefaultFont(const QFont &) {}
void DIZDocument::updateDataSourceTree(DIZDataSourceTree *, bool, bool, bool, bool) {}
void DIZDocument::loadDataSourceColumnNames(QStringList &, VedadoDataSource *) {}
QStringList DIZDocument::dataSourceColumnNames(const QString &)
{
    return {};
}
QStringList DIZDocument::allKeywords(VedadoItem::SourceType)
{
    return {};
}
void DIZDocument::initReportDef() {}
void DIZDocument::testFunction() {}
void DIZDocument::setDocumentModified() {}
void DIZDocument::sceneContentModified(QList<QRectF>) {}
void DIZDocument::setModified(bool) {}
void DIZDocument::slotSectionResized(QSize) {}
void DIZDocument::itemEdit(VedadoItem *) {}
void DIZDocument::actionManagerChanged(int) {}
void DIZDocument::slotSectionClickFocus() {}
void DIZDocument::slotSectionFirstItemSelected(VedadoItem *) {}
void DIZDocument::slotHorizontalScroll(int) {}
void DIZDocument::closeEvent(QCloseEvent *) {}
void DIZDocument::resizeEvent(QResizeEvent *) {}
void DIZDocument::scrollContentsBy(int, int) {}

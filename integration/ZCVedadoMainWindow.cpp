/*
 * Adapts the report designer's window to the platform by taking entries out of the menus and
 * toolbars that the base class has built. removePlatformEntries() works on the base class's
 * members, so they must be filled before it runs. A second call changes nothing more, as absent
 * actions and null menus are passed over.
 */
#include "ZCVedadoMainWindow.h"

#include <QMenu>
#include <QToolBar>

namespace {

// Null actions and a null widget are skipped. QWidget::removeAction() only detaches an action and
// does not delete it.
void removeFrom(QWidget *widget, std::initializer_list<QAction *> actions)
{
    if (!widget)
        return;
    for (QAction *action : actions) {
        if (action)
            widget->removeAction(action);
    }
}

/// Deletes a menu and clears the window's pointer to it; the menu bar drops its entry with it.
void deleteMenu(QPointer<QMenu> &menu)
{
    // Deleting a null pointer does nothing, so a menu that is already gone is accepted.
    delete menu.data();
    menu = nullptr;
}

} // namespace

ZCVedadoMainWindow::ZCVedadoMainWindow(QWidget *parent) : DIZMainWindow(parent) {}

void ZCVedadoMainWindow::removePlatformEntries()
{
    removeFrom(m_fileMenu, {m_runReportAct});
    deleteMenu(m_runReportMenu);
    removeFrom(m_reportMenu, {m_testDataAct, m_parametersAct});
    removeFrom(m_fileToolBar, {m_testDataAct, m_runReportAct, m_previewAct, m_qtPreviewAct, m_printerAct, m_pdfAct,
                               m_svgAct, m_textFileAct, m_parametersAct});
    removeFrom(m_insertMenu, {m_tableAct});
    removeFrom(m_toolsToolBar, {m_tableAct});
    deleteMenu(m_helpMenu);
}

void ZCVedadoMainWindow::closeEvent(QCloseEvent *event)
{
    DIZMainWindow::closeEvent(event);
}

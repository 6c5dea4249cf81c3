/*
 * Hosts the report window inside a dialog and sends the window's own close request, the dialog's
 * close event and done() through one check, which lets the dialog go only once the window's MDI
 * area is empty.
 */
#include "ZCVedadoDialog.h"

#include <dizmainwindow.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QVBoxLayout>

ZCVedadoDialog::ZCVedadoDialog(QWidget *parent, DIZMainWindow *window) : QDialog(parent), window(window)
{
    // Both are read while the window still stands alone, because the layout below makes it a child
    // whose geometry the dialog governs.
    const bool maximized = window->isMaximized();
    const QSize size = window->size();

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window);
    setLayout(layout);
    connect(window, &DIZBaseWindow::aboutToClose, this, &QWidget::close);

    setWindowTitle(tr("Editor de informes"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        resize(size);
}

bool ZCVedadoDialog::CierraVentanas()
{
    // A window already destroyed, or one without an MDI area, counts as having nothing left to
    // close.
    auto *area = window ? qobject_cast<QMdiArea *>(window->centralWidget()) : nullptr;
    if (!area)
        return true;
    area->closeAllSubWindows();
    QCoreApplication::processEvents();
    return area->subWindowList().isEmpty();
}

void ZCVedadoDialog::done(int result)
{
    if (CierraVentanas())
        QDialog::done(result);
}

void ZCVedadoDialog::closeEvent(QCloseEvent *event)
{
    if (CierraVentanas())
        event->accept();
    else
        event->ignore();
}

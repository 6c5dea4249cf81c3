#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "dizdatasourcetree.h"
#include "dizmainwindow.h"
#include "dizparametereditor.h"
#include "dizpreferencesdialog.h"
#include "diztestdatawindow.h"
#include "dizwindowlog_p.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSettings>

// Every designer dialog runs through execDialog(). A dialog takes its case there, built on its object, handed to
// customizeDialog() where the table of dialogs says so, run modally, and applied when accepted or discarded.
// A case without a dialog returns false: those dialogs are not part of this build yet.

void DIZMainWindow::customizeDialog(QDialog *) {}

template <class Dialog>
int DIZMainWindow::execDesignerDialog(Dialog &dialog)
{
    customizeDialog(&dialog);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        dialog.applyChanges();
    else
        dialog.discardChanges();
    return result;
}

bool DIZMainWindow::execDialog(DesignerDialog kind, DIZDocument *document, DIZSectionScene *scene)
{
    return false;
}

void DIZMainWindow::detailsDialog() {}

void DIZMainWindow::detailsDialog(DIZDocument *document, DIZSectionScene *scene) {}

void DIZMainWindow::groupSettings(DIZDocument *document, DIZSectionScene *scene) {}

void DIZMainWindow::pageSettingsDialog() {}

void DIZMainWindow::variablesDialog() {}

void DIZMainWindow::dataSourcesDialog() {}

void DIZMainWindow::editScripts() {}

void DIZMainWindow::editParameters()
{
    execDialog(DesignerDialog::Parameters);
}

void DIZMainWindow::optionsDialog()
{
    execDialog(DesignerDialog::Preferences);
}

void DIZMainWindow::connectDB()
{
    execDialog(DesignerDialog::Connections);
}

void DIZMainWindow::setZones() {}

void DIZMainWindow::runReportDialog() {}

void DIZMainWindow::openDB()
{
    execDialog(DesignerDialog::OpenFromDatabase);
}

void DIZMainWindow::testDataEditor()
{
    auto window = new DIZTestDataWindow(this);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

/*
 * Runs the designer's modal dialogs from one switch and tells the caller whether the work was
 * accepted and carried out. The slots below it pick the active document where one is needed, check
 * what must hold first, and pass on the kind of dialog. Ids kept in the window preselect an entry
 * in some dialogs, and accepted results go back to the window, its preferences or the document.
 * The test data window stays outside this path, as it is not modal.
 */
#include "dizconnectiondialog.h"
#include "dizdatasourcedialog.h"
#include "dizdatasourcetree.h"
#include "dizdetaildialog.h"
#include "dizdocument.h"
#include "dizgroupdialog.h"
#include "dizmainwindow.h"
#include "dizopenfromdbdialog.h"
#include "dizpagedialog.h"
#include "dizparametereditor.h"
#include "dizpreferencesdialog.h"
#include "dizrunnerdialog.h"
#include "dizscriptdialog.h"
#include "dizsectionscene.h"
#include "dizsetzonedialog.h"
#include "diztestdatawindow.h"
#include "dizvariabledialog.h"
#include "vedadogroup.h"
#include "vedadosource.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSettings>

// Every designer dialog runs through execDialog(). A dialog takes its case there, built on its object, handed to
// customizeDialog() where the table of dialogs says so, run modally, and applied when accepted or discarded.
// Opening from a database makes its source with createDatabaseSource() and, when accepted, hands it to
// openFromDatabase(); the text output leaves the chosen template in m_textTemplateFile.

void DIZMainWindow::customizeDialog(QDialog *) {}

// A template because applyChanges() and discardChanges() are not part of QDialog and have to be
// found on the concrete type. It returns the QDialog code, not a bool, so callers compare it with
// Accepted.
template <class Dialog>
int DIZMainWindow::execDesignerDialog(Dialog &dialog)
{
    customizeDialog(&dialog);
    const int result = dialog.exec();
    // Escape and the close button also end in Rejected, so they discard as Cancel does.
    if (result == QDialog::Accepted)
        dialog.applyChanges();
    else
        dialog.discardChanges();
    return result;
}

// False covers both a cancelled dialog and a missing document or group, so a caller cannot tell
// them apart.
bool DIZMainWindow::execDialog(DesignerDialog kind, DIZDocument *document, DIZSectionScene *scene)
{
    // The document and the scene are for the dialogs that edit them.
    Q_UNUSED(document)
    Q_UNUSED(scene)
    switch (kind) {
    case DesignerDialog::Parameters: {
        QDialog dialog(this);
        dialog.setObjectName("DIZParameterDialogUI");
        constexpr QSize DialogSize(949, 641);
        dialog.resize(DialogSize);
        dialog.setWindowTitle(tr("Parameters"));
        auto layout = new QHBoxLayout(&dialog);
        layout->setObjectName("horizontalLayout");
        auto placeholder = new QWidget(&dialog);
        placeholder->setObjectName("widget");
        layout->addWidget(placeholder);
        auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, &dialog);
        buttons->setObjectName("buttonBox");
        layout->addWidget(buttons);
        // The button box only emits signals; without these two connections OK and Cancel would
        // leave exec() running.
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto editor = new DIZParameterEditor(m_dummyDef, m_removedParameters, &dialog);
        // Index 0 puts the editor left of the placeholder and the buttons, though both were added
        // earlier.
        layout->insertWidget(0, editor);
        editor->load();
        editor->setCurrentParameter(m_currentParameterId);
        // Cancel returns before save(), so the parameter branch is rebuilt only after an accepted
        // edit.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        editor->save();
        rebuildParameterBranch();
        return true;
    }
    case DesignerDialog::Preferences: {
        DIZPreferencesDialog dialog(this);
        dialog.load(m_preferences);
        customizeDialog(&dialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The member is filled first, because both applying and writing to the settings read from
        // it.
        dialog.save(m_preferences);
        applyPreferences(m_preferences);
        QSettings settings;
        m_preferences.write(settings);
        return true;
    }
    case DesignerDialog::Scripts: {
        // The script dialog is not handed to customizeDialog().
        DIZScriptDialog dialog(document, this);
        // Written out here because execDesignerDialog() would call the hook.
        const int result = dialog.exec();
        if (result == QDialog::Accepted)
            dialog.applyChanges();
        else
            dialog.discardChanges();
        return result == QDialog::Accepted;
    }
    case DesignerDialog::PageSettings: {
        if (!document)
            return false;
        DIZPageDialog dialog(document, this);
        return execDesignerDialog(dialog) == QDialog::Accepted;
    }
    case DesignerDialog::DataSources: {
        if (!document)
            return false;
        DIZDataSourceDialog dialog(document, this);
        dialog.setCurrentDataSource(m_currentDataSourceId);
        customizeDialog(&dialog);
        const int result = dialog.exec();
        if (result == QDialog::Accepted)
            dialog.applyChanges();
        else
            dialog.discardChanges();
        return result == QDialog::Accepted;
    }
    case DesignerDialog::Variables: {
        DIZVariableDialog dialog(document, this);
        customizeDialog(&dialog);
        // The selection follows the hook here, so the window's current id has the last word; for
        // data sources the hook comes last.
        dialog.setCurrentVariable(m_currentVariableId);
        const int result = dialog.exec();
        if (result == QDialog::Accepted)
            dialog.applyChanges();
        else
            dialog.discardChanges();
        return result == QDialog::Accepted;
    }
    case DesignerDialog::Group: {
        // Without a scene the group stays null, and the case ends below without showing a dialog.
        VedadoGroup *group = scene ? scene->group() : nullptr;
        if (!document || !group || !group->detail())
            return false;
        DIZGroupDialog dialog(document, group->detail(), this);
        dialog.setCurrentGroup(group);
        return execDesignerDialog(dialog) == QDialog::Accepted;
    }
    case DesignerDialog::Details: {
        if (!document)
            return false;
        // The scene is not checked and may be absent, as when detailsDialog() passes only the
        // active document.
        DIZDetailDialog dialog(document, scene, this);
        return execDesignerDialog(dialog) == QDialog::Accepted;
    }
    case DesignerDialog::Runner: {
        DIZRunnerDialog dialog(this, document, this);
        customizeDialog(&dialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // exec() has closed the dialog by now, but the object lives until the case returns, so the
        // report can still run from it.
        dialog.runReport();
        return true;
    }
    case DesignerDialog::SetZone: {
        DIZSetZoneDialog dialog(this);
        customizeDialog(&dialog);
        if (dialog.exec() != QDialog::Accepted || !document)
            return false;
        document->setZoneValue(dialog.zoneID());
        return true;
    }
    case DesignerDialog::TextOutputTemplate: {
        DIZTextOutputTemplateSelect dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Reached only on acceptance, so a cancelled choice keeps the earlier template.
        m_textTemplateFile = dialog.fileName();
        return true;
    }
    case DesignerDialog::Connections: {
        DIZConnectionDialog dialog(this, this);
        return execDesignerDialog(dialog) == QDialog::Accepted;
    }
    case DesignerDialog::OpenFromDatabase: {
        // Declared before the dialog, which holds only a raw pointer to it: on cancel the dialog
        // is destroyed first, then the source.
        std::unique_ptr<VedadoSource> source = createDatabaseSource();
        DIZOpenFromDBDialog dialog(this);
        dialog.setReportSource(source.get());
        customizeDialog(&dialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Ownership moves on here. The result is that of the load, so false can follow an accepted
        // dialog, while a report that is already open is activated and gives true.
        return openFromDatabase(std::move(source));
    }
    }
    return false;
}

void DIZMainWindow::detailsDialog()
{
    if (DIZDocument *document = activeDocument())
        execDialog(DesignerDialog::Details, document);
}

void DIZMainWindow::detailsDialog(DIZDocument *document, DIZSectionScene *scene)
{
    execDialog(DesignerDialog::Details, document, scene);
}

// Needs no checks of its own, as the Group case tests the document, the group and its detail.
void DIZMainWindow::groupSettings(DIZDocument *document, DIZSectionScene *scene)
{
    execDialog(DesignerDialog::Group, document, scene);
}

void DIZMainWindow::pageSettingsDialog()
{
    if (DIZDocument *document = activeDocument())
        execDialog(DesignerDialog::PageSettings, document);
}

void DIZMainWindow::variablesDialog()
{
    if (DIZDocument *document = activeDocument())
        execDialog(DesignerDialog::Variables, document);
}

void DIZMainWindow::dataSourcesDialog()
{
    if (DIZDocument *document = activeDocument())
        execDialog(DesignerDialog::DataSources, document);
}

// The Scripts case passes the document on unchecked, so this test is what keeps a null away from
// the dialog.
void DIZMainWindow::editScripts()
{
    if (DIZDocument *document = activeDocument())
        execDialog(DesignerDialog::Scripts, document);
}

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

void DIZMainWindow::setZones()
{
    DIZDocument *document = activeDocument();
    // The order matters: each test dereferences what the one before it found. With nothing
    // selected no dialog appears.
    if (!document || !document->currentScene() || document->currentScene()->selectedItems().isEmpty())
        return;
    execDialog(DesignerDialog::SetZone, document, document->currentScene());
}

void DIZMainWindow::runReportDialog()
{
    DIZDocument *document = activeDocument();
    // An unmodified document runs without saving. For a modified untitled one save() goes on to
    // saveAs(), and cancelling the file dialog there also cancels the run.
    if (!document || (document->isModified() && !save()))
        return;
    execDialog(DesignerDialog::Runner, document);
}

void DIZMainWindow::openDB()
{
    execDialog(DesignerDialog::OpenFromDatabase);
}

void DIZMainWindow::testDataEditor()
{
    auto window = new DIZTestDataWindow(this);
    window->setWindowFlag(Qt::Window);
    // The window outlives this call, so it is made on the heap and deletes itself when closed;
    // otherwise closed windows would pile up until their parent goes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

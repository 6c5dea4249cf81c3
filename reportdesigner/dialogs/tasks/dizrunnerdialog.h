#pragma once

#include "ui_dizrunnerdialog.h"

#include <QDialog>
#include <QList>

class DIZDocument;
class DIZMainWindow;
class DIZParameterEditor;

/// The main window's "Run report" dialog: the output, a batch of the open reports, the designer-wide parameters
/// and a page range. runReport() hands the choices to the main window, which asks for files and runs. The edited
/// parameters reach the designer's definition before the run and, whatever the user pressed, when the dialog goes.
class DIZRunnerDialog : public QDialog, public Ui::DIZRunnerDialogUI
{
    Q_OBJECT
public:
    DIZRunnerDialog(DIZMainWindow *mainWindow, DIZDocument *document, QWidget *parent);
    ~DIZRunnerDialog() override;

    void runReport();
    DIZParameterEditor *parameterEditor() const { return m_parameterEditor; }

private slots:
    void extend(bool on);
    void enableBatchMode(bool enable);

private:
    DIZMainWindow *m_mainWindow;
    DIZDocument *m_document;
    DIZParameterEditor *m_parameterEditor;
    QList<DIZDocument *> m_documents;
};

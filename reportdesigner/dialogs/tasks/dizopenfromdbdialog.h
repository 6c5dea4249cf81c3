#pragma once

#include "ui_dizopenfromdbdialog.h"

#include <QDialog>

class DIZMainWindow;
class VedadoSource;

/// Asks where a report stored in a database lies: the stored connection, the table, the column that holds the
/// definition, and the key column and value of its row. It shows the main window's last choices. OK writes the
/// answers, as typed, into the report source handed in, which the caller must set before running the dialog.
class DIZOpenFromDBDialog : public QDialog, public Ui::DIZOpenFromDBDialogUI
{
    Q_OBJECT
public:
    /// The main window is the parent too.
    explicit DIZOpenFromDBDialog(DIZMainWindow *mainWindow);

    void setReportSource(VedadoSource *source) { m_source = source; }
    VedadoSource *reportSource() const { return m_source; }

protected slots:
    void accept() override;
    void reject() override;

private:
    DIZMainWindow *m_mainWindow;
    VedadoSource *m_source = nullptr;
};

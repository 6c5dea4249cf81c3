#pragma once

#include <dizmainwindow.h>

/// The report designer's window as the platform shows it, inside its own host dialog.
class ZCVedadoMainWindow : public DIZMainWindow
{
    Q_OBJECT
public:
    explicit ZCVedadoMainWindow(QWidget *parent = nullptr);

    /// Takes away the entries that the platform does not offer: running to an output of the user's choice, the test
    /// data editor, the parameters in the file and report menus, table views and the help menu. The actions stay
    /// children of the window; "Parameters..." stays on the report toolbar.
    void removePlatformEntries();

protected:
    void closeEvent(QCloseEvent *event) override;
};

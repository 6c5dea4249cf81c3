#pragma once

#include <QDialog>
#include <QPointer>

class DIZMainWindow;

/// The modal dialog that holds the report designer's window. Every way of closing it (the designer's own exit, the
/// close button, Escape) first closes the designer's documents, and a document that refuses keeps the dialog open.
class ZCVedadoDialog : public QDialog
{
    Q_OBJECT
public:
    /// The dialog becomes the window's parent; a maximized window makes a maximized dialog.
    ZCVedadoDialog(QWidget *parent, DIZMainWindow *window);

    /// Closes every document of the designer; true when none is left.
    bool CierraVentanas();

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<DIZMainWindow> window;
};

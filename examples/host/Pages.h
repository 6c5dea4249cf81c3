#pragma once

#include <QString>

#include <vector>

class QWidget;

/// A page of the host's window, showing one family of the library's classes.
struct Page
{
    QString name; ///< Names the page's picture.
    QString title;
    QWidget *(*create)();
};

std::vector<Page> hostPages();

// Each is defined in a file of its own in pages/.
QWidget *createKitWidgetsPage();
QWidget *createKitWindowPage();
QWidget *createChartsPage();
QWidget *createCoverFlowPage();
QWidget *createDashboardPage();
QWidget *createDesignerPage();
QWidget *createGridScenePage();
QWidget *createDialogsPage();
QWidget *createItemViewsPage();
QWidget *createEditorsPage();
QWidget *createGridPage();
QWidget *createPaintingPage();
QWidget *createReportsPage();
QWidget *createScriptPage();
QWidget *createSmallWidgetsPage();

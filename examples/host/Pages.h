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

/// Gives each field of the page that shows a text at least the width of that text, so that a narrow window scrolls
/// the page rather than the text inside its field. A spin box's field is left to the spin box.
void keepFieldTextsWhole(QWidget *page);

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

// The preview window's actions, menus and tool bars.

#include "vedadopreviewwindow_p.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>

namespace {

// Builds the window's commands once and spreads them over its menus and tool bars. createActions()
// has to run first: it fills d->actions, and createMenus() and createToolBars() place those same
// QAction objects, so that one change of state shows in both places. A triggered action calls a
// slot of the window, except for the view modes, which report through their group. The zoom and
// page boxes made with the tool bars feed zoomChanged() and loadPage(). The accessors at the end
// hand the same objects to the host.
struct ActionLook
{
    QString text;
    QString iconText = {};
    QString toolTip = {};
    const char *icon = nullptr;
    QKeySequence shortcut = {};
};

// Turns a look into an action that \a parent owns. Fields left empty are harmless: QAction derives
// a missing icon text or tool tip from the text, and an empty key sequence means no shortcut.
QAction *newAction(QObject *parent, const ActionLook &look)
{
    auto *action = new QAction(look.text, parent);
    action->setIconText(look.iconText);
    action->setToolTip(look.toolTip);
    action->setShortcut(look.shortcut);
    // Without its picture a button shows the text.
    const QString icon = QLatin1String(":/images/24x24/") + QLatin1String(look.icon);
    // The pointer is tested as well as the path: without an icon the path names just the folder,
    // and QFile::exists() is true for folders too.
    if (look.icon && QFile::exists(icon))
        action->setIcon(QIcon(icon));
    return action;
}

/// Leaves Escape to the popup list that is open: Qt offers the key to the window's Close shortcut first, and would
/// close the window with the list.
class EscapeClosesPopup : public QObject
{
public:
    using QObject::QObject;

protected:
    // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary key press instead of
    // looking for a shortcut. The event itself is passed on, so the list still receives Escape and
    // closes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type is checked before the cast to a key event. The visibility check limits this to
        // an open list; while it is closed, Escape still closes the window.
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)
            && static_cast<QWidget *>(watched)->isVisible())
            event->accept();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Each action is a child of the window, which deletes it. The pointers in d->actions are null
// until this has run.
void VedadoPreviewWindow::createActions()
{
    using Window = VedadoPreviewWindow;
    VedadoPreviewWindowPrivate::Actions &a = d->actions;
    // The slot is a template parameter because the callers pass members of the window, a static
    // function and lambdas. The window is the context of each connection, which therefore ends
    // with it.
    const auto add = [this](const ActionLook &look, auto slot) {
        QAction *action = newAction(this, look);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };

    // Starts disabled, which also keeps its shortcut from firing.
    a.open = add({tr("Open report file"), {}, {}, "open.png", tr("Ctrl+O")}, &Window::open);
    a.open->setStatusTip(tr("Open Vedado Intermediate report file"));
    a.open->setEnabled(false);
    a.about = add({tr("&About")}, &Window::about);
    a.about->setStatusTip(tr("Show the application's About box"));
    a.aboutQt = add({tr("About &Qt")}, &QApplication::aboutQt);
    a.aboutQt->setStatusTip(tr("Show the Qt library's About box"));
    // Escape as a window-wide shortcut is what makes EscapeClosesPopup necessary for the zoom
    // list.
    a.close = add({tr("Close"), {}, tr("Exit preview"), "close.png", Qt::Key_Escape}, &Window::close);

    a.print = add({tr("Print the report"), tr("Print"), tr("Print"), "printer.png", Qt::CTRL + Qt::Key_P},
                  &Window::activatePrint);
    a.pdf = add({tr("Print report to PDF file"), tr("PDF"), tr("Print to PDF file"), "pdf.png"}, &Window::activatePdf);
    a.svg =
        add({tr("Print report to SVG files"), tr("SVG"), tr("Print to SVG files"), "svg.png"}, &Window::activateSvg);
    a.xls = add({tr("Print report to XLS/HTML file"), tr("XLS"), tr("Print to XLS/HTML file"), "xls.png"},
                &Window::activateXls);
    // Hidden in the menu and on the tool bar at once, though both add it. A host can show it
    // through actionXls().
    a.xls->setVisible(false);

    a.zoomIn =
        add({tr("Zoom in the page"), tr("Zoom in"), tr("Zoom in page"), "zoomin.png", Qt::Key_Plus}, &Window::zoomPlus);
    a.zoomOut =
        add({tr("Zoom out page"), tr("Zoom out"), tr("Zoom out"), "zoomout.png", Qt::Key_Minus}, &Window::zoomMinus);
    a.zoomOff = add({tr("Original page size"), tr("1:1"), tr("1:1 size"), "zoomone.png", Qt::Key_0}, &Window::zoom1);
    a.adjustSize =
        add({tr("Adjust size to contents"), {}, {}, nullptr, Qt::CTRL + Qt::Key_A}, &Window::adjustSizeToOptimalWidth);
    addAction(a.adjustSize); // It is on no tool bar, and the shortcuts of a hidden menu bar do not work.

    // The paging slots take a position, and a pointer to a member function carries no default
    // argument. The lambdas make the call without one.
    a.firstPage = add({tr("First page"), tr("First"), tr("Go to first page"), "first.png", Qt::CTRL + Qt::Key_Home},
                      [this] { firstPage(); });
    a.previousPage =
        add({tr("Previous page"), tr("Previous"), tr("Go to previous page"), "previous.png", Qt::CTRL + Qt::Key_Left},
            [this] { prevPage(); });
    a.nextPage = add({tr("Next page"), tr("Next"), tr("Go to next page"), "next.png", Qt::CTRL + Qt::Key_Right},
                     [this] { nextPage(); });
    a.lastPage = add({tr("Last page"), tr("Last"), tr("Go to final page"), "last.png", Qt::CTRL + Qt::Key_End},
                     [this] { lastPage(); });
    // Picks the overload without a page, which asks the user for the number.
    a.goToPage =
        add({tr("Go to page..."), tr("Go to"), tr("Go to specified page"), "gotopage.png", Qt::CTRL + Qt::Key_G},
            qOverload<>(&Window::gotoPage));
    a.nextReport =
        add({tr("Next report"), tr("Next report"), tr("Go to next report"), "nrurivozav.png"}, &Window::nrurIvozav);
    a.previousReport =
        add({tr("Previous report"), tr("Previous report"), tr("Go to previous report"), "prevreport.png"},
            &Window::prevReport);

    // An action group is exclusive by default, so checking one mode unchecks the other two. Its
    // triggered signal comes from a user's choice or trigger(), not from setChecked(), so code can
    // move the mark without running viewChange().
    auto *viewModes = new QActionGroup(this);
    connect(viewModes, &QActionGroup::triggered, this, &Window::viewChange);
    const auto addViewMode = [&](const QString &text, const QString &toolTip, const char *icon) {
        // Made with newAction() and not with add(), as the group's signal already covers these
        // actions and a slot of their own would handle a click twice.
        QAction *action = viewModes->addAction(newAction(this, {text, {}, toolTip, icon}));
        action->setCheckable(true);
        return action;
    };
    a.viewSingle = addViewMode(tr("One page"), tr("One page mode"), "onepage.png");
    a.viewDouble = addViewMode(tr("Two pages"), tr("Two pages mode"), "twopages.png");
    a.viewContinuous = addViewMode(tr("Continous"), tr("Continous mode"), "twopagesv.png");
    // Moves only the mark; the container's show type is not touched here.
    a.viewSingle->setChecked(true);
}

// Needs the actions from createActions(). The menus hold no copies, so enabling or hiding an
// action elsewhere is enough to update them.
void VedadoPreviewWindow::createMenus()
{
    const VedadoPreviewWindowPrivate::Actions &a = d->actions;

    QMenu *menu = menuBar()->addMenu(tr("&File"));
    menu->addActions({a.open, a.print, a.pdf, a.svg, a.xls});
    menu->addSeparator();
    menu->addAction(a.close);

    menu = menuBar()->addMenu(tr("&View"));
    menu->addActions({a.viewSingle, a.viewDouble, a.viewContinuous});
    menu->addSeparator();
    menu->addActions({a.zoomOff, a.zoomIn, a.zoomOut, a.adjustSize});

    menu = menuBar()->addMenu(tr("&Navigate"));
    menu->addActions({a.firstPage, a.previousPage, a.nextPage, a.lastPage});
    menu->addSeparator();
    menu->addActions({a.nextReport, a.previousReport});
    menu->addSeparator();
    menu->addAction(a.goToPage);

    menuBar()->addSeparator();
    menuBar()->addMenu(tr("&About"))->addActions({a.about, a.aboutQt});
    // While the bar is hidden, the actions that also stand on a tool bar remain within reach
    // there.
    menuBar()->hide();
}

// Needs the actions and also d->container, because updateZoomInfo() reads the current scale from
// it. refreshActions() in turn needs the page box that is made here.
void VedadoPreviewWindow::createToolBars()
{
    const VedadoPreviewWindowPrivate::Actions &a = d->actions;

    d->zoomBox = new QComboBox(this);
    // Steps of 10 up to 200, then of 100: 190 leads to 200, and 200 to 300, 400 and 500. The
    // number is stored as item data too, which is how updateZoomInfo() finds the entry.
    for (int percent = 10; percent <= 500; percent += percent < 200 ? 10 : 100)
        d->zoomBox->addItem(tr("%1 %").arg(percent), percent);
    // Using the box leaves the keyboard focus where it was.
    d->zoomBox->setFocusPolicy(Qt::NoFocus);
    // The filter sits on the list and not on the box, since the open list is what receives the
    // keys. The box owns the filter.
    d->zoomBox->view()->installEventFilter(new EscapeClosesPopup(d->zoomBox));
    updateZoomInfo();
    // textActivated is emitted only when the user picks an entry, so the selection that
    // updateZoomInfo() makes does not zoom again.
    connect(d->zoomBox, &QComboBox::textActivated, this, qOverload<const QString &>(&VedadoPreviewWindow::zoomChanged));

    d->pageBox = new QSpinBox(this);
    d->pageBox->setPrefix(tr("Page: "));
    // The range is fixed and not tied to the report; loadPagePrivate() ignores a number beyond the
    // last page.
    d->pageBox->setRange(1, 9999);
    d->pageBox->setMinimumWidth(120);
    d->pageBox->setFocusPolicy(Qt::ClickFocus);
    // valueChanged also fires when code sets the value, which is why refreshActions() blocks the
    // box's signals.
    connect(d->pageBox, qOverload<int>(&QSpinBox::valueChanged), this, &VedadoPreviewWindow::loadPage);

    // The saved window state knows the tool bars by these names.
    d->fileToolBar = addToolBar(tr("File"));
    d->fileToolBar->setObjectName(QStringLiteral("tbFile"));
    d->fileToolBar->addActions({a.print, a.pdf, a.svg, a.xls});

    d->viewToolBar = addToolBar(tr("View"));
    d->viewToolBar->setObjectName(QStringLiteral("tbView"));
    d->viewToolBar->addActions({a.zoomIn, a.zoomOut, a.zoomOff});
    d->viewToolBar->addSeparator();
    d->viewToolBar->addWidget(d->zoomBox);

    QToolBar *navigation = d->navigationToolBar = addToolBar(tr("Navigate"));
    // Plain text, matched letter by letter when a window state is restored: with another name,
    // this bar would lose its saved place.
    navigation->setObjectName(QStringLiteral("d->tbNav"));
    navigation->addActions({a.firstPage, a.previousPage, a.nextPage, a.lastPage});
    navigation->addSeparator();
    navigation->addAction(a.goToPage);
    navigation->addWidget(d->pageBox);
    navigation->addActions({a.previousReport, a.nextReport});
    navigation->addSeparator();
    navigation->addActions({a.viewSingle, a.viewDouble, a.viewContinuous});
    navigation->addSeparator();
    navigation->addAction(a.close);
}

// Like the other accessors, returns the window's own action and not a copy. It still belongs to
// the window and must not be deleted by the caller.
QAction *VedadoPreviewWindow::actionPrint() const
{
    return d->actions.print;
}

QAction *VedadoPreviewWindow::actionPdf() const
{
    return d->actions.pdf;
}

QAction *VedadoPreviewWindow::actionSvg() const
{
    return d->actions.svg;
}

QAction *VedadoPreviewWindow::actionXls() const
{
    return d->actions.xls;
}

QAction *VedadoPreviewWindow::actionClose() const
{
    return d->actions.close;
}

// refreshActions() sets the enabled state of the paging and report actions anew each time it runs,
// so a host that disables one finds it overwritten. Visibility is left alone.
QAction *VedadoPreviewWindow::actionFirstPage() const
{
    return d->actions.firstPage;
}

QAction *VedadoPreviewWindow::actionNextPage() const
{
    return d->actions.nextPage;
}

QAction *VedadoPreviewWindow::actionPreviousPage() const
{
    return d->actions.previousPage;
}

QAction *VedadoPreviewWindow::actionLastPage() const
{
    return d->actions.lastPage;
}

QAction *VedadoPreviewWindow::actionGoToPage() const
{
    return d->actions.goToPage;
}

QAction *VedadoPreviewWindow::actionZoomIn() const
{
    return d->actions.zoomIn;
}

QAction *VedadoPreviewWindow::actionZoomOut() const
{
    return d->actions.zoomOut;
}

QAction *VedadoPreviewWindow::actionZoomOff() const
{
    return d->actions.zoomOff;
}

// Returns the action for the next report, the one that triggers nrurIvozav().
QAction *VedadoPreviewWindow::actionNrurIvozav() const
{
    return d->actions.nextReport;
}

QAction *VedadoPreviewWindow::actionPreviousReport() const
{
    return d->actions.previousReport;
}

// To change the view through a mode action, call trigger(); setChecked() would move the mark and
// leave the pages as they are.
QAction *VedadoPreviewWindow::actionViewSingleMode() const
{
    return d->actions.viewSingle;
}

QAction *VedadoPreviewWindow::actionViewDoubleMode() const
{
    return d->actions.viewDouble;
}

QAction *VedadoPreviewWindow::actionViewContinousMode() const
{
    return d->actions.viewContinuous;
}

// The tool bars are null until createToolBars() has run, and they belong to the window.
QToolBar *VedadoPreviewWindow::toolBarFile() const
{
    return d->fileToolBar;
}

QToolBar *VedadoPreviewWindow::toolBarView() const
{
    return d->viewToolBar;
}

QToolBar *VedadoPreviewWindow::toolBarNavigation() const
{
    return d->navigationToolBar;
}

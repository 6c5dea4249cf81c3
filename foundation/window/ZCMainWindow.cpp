#include "ZCMainWindow.h"

#include "ZCApplication.h"
#include "ZCIcon.h"
#include "ZCKeySequence.h"
#include "ZCView.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyleFactory>

#include <memory>

namespace {

ZCMainWindow *g_pTheMainWindow = nullptr;
QList<ZCMainWindow *> g_aMainWindows;
bool g_bMultiplesMainWindows = false;

const QLatin1String SettingsGroup("MainWindow");
constexpr int ProgressBarAspect = 20;

} // namespace

void SetMultiplesMainWindows(bool bMultiple)
{
    g_bMultiplesMainWindows = bMultiple;
}

ZCMainWindow *GetMainWindow()
{
    if (!g_bMultiplesMainWindows)
        return g_pTheMainWindow;

    auto *active = qobject_cast<ZCMainWindow *>(QApplication::activeWindow());
    if (g_aMainWindows.contains(active))
        return active;
    return g_aMainWindows.isEmpty() ? nullptr : g_aMainWindows.constLast();
}

ZCMainWindow::ZCMainWindow(const QString &szName, QWidget *pParent, Qt::WindowFlags flags)
    : QMainWindow(pParent, flags), m_name(szName)
{
    setStatusBar(new QStatusBar);
    g_pTheMainWindow = this;
    if (g_bMultiplesMainWindows)
        g_aMainWindows.append(this);
}

ZCMainWindow::~ZCMainWindow()
{
    for (ZCView *view : qAsConst(m_views)) {
        if (view)
            view->m_window = nullptr;
    }
    g_pTheMainWindow = nullptr;
    g_aMainWindows.removeAll(this);
}

QMenu *ZCMainWindow::createMenuVer()
{
    if (m_viewMenu)
        return m_viewMenu;

    m_viewMenu = new QMenu(tr("&Ver"), this);
    m_toolbarsMenu = createMenuVerToolbars();
    m_viewMenu->addMenu(m_toolbarsMenu);
    m_customizeMenu = createMenuPersonalizar();
    m_viewMenu->addMenu(m_customizeMenu);
    m_viewMenuAnchor = m_viewMenu->addSeparator();

    m_fullScreenAction =
        new QAction(ZCIcon(QStringLiteral(":/Resources/tv_pantalla.png")), tr("Pantalla completa"), this);
    m_fullScreenAction->setShortcut(ZCKeySequence(KeyPantallaCompleta));
    connect(m_fullScreenAction, &QAction::triggered, this, &ZCMainWindow::OnFullScreen);
    m_viewMenu->addAction(m_fullScreenAction);
    m_viewMenu->addSeparator();
    return m_viewMenu;
}

QMenu *ZCMainWindow::createMenuVerToolbars()
{
    auto *menu = new QMenu(tr("Herramientas"), this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillToolbarsMenu(menu); });
    return menu;
}

void ZCMainWindow::populateMenuVerToolbars()
{
    if (m_toolbarsMenu)
        fillToolbarsMenu(m_toolbarsMenu);
}

void ZCMainWindow::fillToolbarsMenu(QMenu *menu)
{
    menu->clear();
    const std::unique_ptr<QMenu> popup(createPopupMenu());
    if (!popup)
        return;
    for (QAction *action : popup->actions()) {
        if (action->isSeparator())
            menu->addSeparator();
        else
            menu->addAction(action);
    }
}

QMenu *ZCMainWindow::createMenuPersonalizar()
{
    auto *menu = new QMenu(tr("Personalizar"), this);
    menu->addMenu(stylesMenu());
    return menu;
}

QMenu *ZCMainWindow::stylesMenu()
{
    return m_stylesMenu ? m_stylesMenu : createMenuAndActionsEstilos();
}

QMenu *ZCMainWindow::createMenuAndActionsEstilos()
{
    auto *group = new QActionGroup(this);
    m_stylesMenu = new QMenu(tr("Estilos"), this);

    const ZCApplication *application = GetApplication();
    if (!application)
        return m_stylesMenu;

    const auto addStyle = [this, group](const QString &text, bool isSystem, bool checked) {
        QAction *action = group->addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        action->setData(isSystem);
        m_stylesMenu->addAction(action);
    };
    addStyle(tr("Sistema (%1)").arg(application->GetNombreEstiloSistema()), true, application->IsEstiloSistema());
    m_stylesMenu->addSeparator();

    QString current;
    application->GetNombreCurrentEstilo(current);
    for (const QString &key : QStyleFactory::keys())
        addStyle(key, false, !application->IsEstiloSistema() && key == current);

    connect(group, &QActionGroup::triggered, this, &ZCMainWindow::OnEstiloChange);
    return m_stylesMenu;
}

void ZCMainWindow::OnEstiloChange(QAction *pAction)
{
    ZCApplication *application = GetApplication();
    if (!application)
        return;
    if (pAction->data().toBool())
        application->SetCurrentEstiloSistema();
    else
        application->SetCurrentEstilo(pAction->text(), true);
}

void ZCMainWindow::DuplicarSubMenusVer()
{
    m_toolbarsMenu = createMenuVerToolbars();
    m_stylesMenu = copyOf(stylesMenu());
    m_customizeMenu = createMenuPersonalizar();
    // That copy now hangs in the customise menu, so the host gets a further one to place where it likes.
    m_stylesMenu = copyOf(m_stylesMenu);
}

QMenu *ZCMainWindow::copyOf(const QMenu *menu)
{
    auto *copy = new QMenu(menu->title(), this);
    copy->addActions(menu->actions());
    return copy;
}

void ZCMainWindow::OnFullScreen()
{
    if (!isFullScreen()) {
        m_sizeBeforeFullScreen = size();
        m_posBeforeFullScreen = pos();
        m_stateBeforeFullScreen = windowState();
        showFullScreen();
        return;
    }

    setWindowState(m_stateBeforeFullScreen);
    // Resizing would take the window out of the maximized state again. While the window still has the screen's
    // geometry, a resize alone would also put it in the screen's corner, its title bar above the edge.
    if (m_sizeBeforeFullScreen.isValid() && !isMaximized()) {
        move(m_posBeforeFullScreen);
        resize(m_sizeBeforeFullScreen);
    }
}

void ZCMainWindow::LoadSettings(unsigned short nFlags)
{
    ZCSettingsMainWindow(SettingsGroup).LoadSettings(this, nFlags, true);
}

void ZCMainWindow::SaveSettings(unsigned short nFlags) const
{
    ZCSettingsMainWindow(SettingsGroup).SaveSettings(this, nFlags);
}

bool ZCMainWindow::ExistenSettings() const
{
    return ZCSettings().childGroups().contains(SettingsGroup);
}

void ZCMainWindow::InitProgressBar(const QString &szTitle, const QString &szIconPath)
{
    // A status bar lists a widget as often as it is added.
    EndProgressBar();
    QStatusBar *status = statusBar();

    if (!m_progressIcon)
        m_progressIcon = new QLabel(this);
    m_progressIcon->setPixmap(QPixmap(szIconPath));
    m_progressIcon->setMaximumSize(status->height(), status->height());
    m_progressIcon->setScaledContents(true);
    status->addPermanentWidget(m_progressIcon);

    if (!m_progressTitle)
        m_progressTitle = new QLabel(this);
    m_progressTitle->setText(szTitle);
    status->addPermanentWidget(m_progressTitle);

    if (!m_progressBar) {
        const int height = m_progressTitle->sizeHint().height();
        m_progressBar = new QProgressBar(this);
        m_progressBar->setRange(0, 100);
        m_progressBar->setMaximumSize(ProgressBarAspect * height, height);
    }
    m_progressBar->setValue(0);
    status->addPermanentWidget(m_progressBar);

    m_progressIcon->setVisible(!szIconPath.isEmpty());
    m_progressTitle->show();
    m_progressBar->show();
}

void ZCMainWindow::EndProgressBar()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{m_progressIcon, m_progressTitle, m_progressBar}) {
        if (widget) {
            statusBar()->removeWidget(widget);
            widget->hide();
        }
    }
}

void ZCMainWindow::setTitleProgressBar(const QString &szTitle)
{
    if (m_progressTitle)
        m_progressTitle->setText(szTitle);
}

void ZCMainWindow::setValueProgressBar(int nValue)
{
    if (m_progressBar)
        m_progressBar->setValue(nValue);
}

void ZCMainWindow::SaleView(ZCView *pView)
{
    const int index = pView ? m_views.indexOf(pView) : -1;
    if (index < 0)
        return;
    m_views[index] = nullptr;
    pView->m_window = nullptr;
}

void ZCMainWindow::UpdateAllViews(ZCView *pSender, int nHint, void *p1, void *p2, void *p3, void *p4, void *p5,
                                  void *p6)
{
    const QPointer<ZCMainWindow> alive(this);
    ++m_broadcastDepth;
    // By position, because a receiver may add views.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (int i = 0; i < m_views.size(); ++i) {
        ZCView *view = m_views.at(i);
        if (view && view != pSender)
            view->OnUpdateView(pSender, nHint, p1, p2, p3, p4, p5, p6);
        if (!alive)
            return;
    }
    if (--m_broadcastDepth == 0)
        m_views.removeAll(nullptr);
}

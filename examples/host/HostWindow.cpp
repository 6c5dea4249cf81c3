#include "HostWindow.h"

#include "HostDesigner.h"
#include "Pages.h"
#include "pages/GridPage.h"

#include <KrvGrid.h>
#include <ZCVedadoMainWindow.h>

#include <ZCApplication.h>
#include <ZCDockWidget.h>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

/// The size the pages are laid out for, and that of the sample pictures.
constexpr QSize pageSize(1180, 760);

/// A page given less room than its widgets need scrolls, rather than laying them over each other: the window's own
/// least size is smaller than some pages.
QScrollArea *scrolled(QWidget *page)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

QWidget *pageOf(QWidget *area)
{
    return static_cast<QScrollArea *>(area)->widget();
}

} // namespace

HostWindow::HostWindow() : m_pageList(new QListWidget), m_pages(new QStackedWidget)
{
    setWindowTitle(tr("libZCLGui sample host"));
    setCentralWidget(m_pages);
    // The window is first shown as large as the pages like, on a screen that has room for it, with the frame and the
    // desktop's panels beside it.
    constexpr double room = 0.9;
    resize(pageSize.boundedTo(screen()->availableGeometry().size() * room));
    // Without a minimum of its own the window would take each page's, and ask the platform anew at every page.
    setMinimumSize(720, 480);
    createMenus();

    ZCDockWidget *pages = addDock("Pages", tr("Pages"), m_pageList, Qt::LeftDockWidgetArea);
    resizeDocks({pages}, {200}, Qt::Horizontal);
    auto *text = new QPlainTextEdit(tr("This dock hides when the pointer leaves it. Its pin keeps it open."));
    text->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    ZCDockWidget *notes = addDock("Notes", tr("Notes"), text, Qt::RightDockWidgetArea);
    notes->SetAutoOcultable(true, false);
    notes->hide();

    for (const Page &page : hostPages()) {
        QWidget *widget = page.create();
        widget->setObjectName(page.name);
        m_pages->addWidget(scrolled(widget));
        m_pageList->addItem(page.title);
    }
    // The list keeps its entries whole when another dock takes room, as the Notes do when they open.
    m_pageList->setMinimumWidth(m_pageList->sizeHintForColumn(0) + 2 * m_pageList->frameWidth()
                                + m_pageList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pageList));
    connect(m_pageList, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    m_pageList->setCurrentRow(0);
}

ZCDockWidget *HostWindow::addDock(const QString &name, const QString &title, QWidget *content, Qt::DockWidgetArea area)
{
    auto *dock = new ZCDockWidget(title, this);
    dock->setObjectName(name);
    dock->setWidget(content);
    addDockWidget(area, dock);
    return dock;
}

void HostWindow::createMenus()
{
    menuBar()->addMenu(tr("&File"))->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence::Quit);
    menuBar()->addMenu(createMenuVer());
    GetMenuPersonalizar()->addAction(tr("Light style sheet"), GetApplication(), &ZCApplication::SetCSSNieve);
}

void HostWindow::restoreLayouts()
{
    if (auto *grids = findChild<GridPage *>())
        grids->restoreLayouts();
    m_saveLayouts = true;
}

void HostWindow::closeEvent(QCloseEvent *event)
{
    auto *grids = findChild<GridPage *>();
    // A value left in an open editor is the user's last edit: it is kept, or the window stays to say why not.
    if (grids && !grids->finishEdits()) {
        event->ignore();
        return;
    }
    if (grids && m_saveLayouts)
        grids->saveLayouts();
    GetApplication()->SaveSettings();
    SaveSettings();
    ZCMainWindow::closeEvent(event);
}

void HostWindow::showEvent(QShowEvent *event)
{
    ZCMainWindow::showEvent(event);
    // Docks that the settings left floating are shown before the window, which the window manager then stacks over
    // them: they are raised once the window is up.
    QTimer::singleShot(0, this, [this] {
        for (QDockWidget *dock : findChildren<QDockWidget *>()) {
            if (dock->isFloating() && dock->isVisible())
                dock->raise();
        }
    });
}

bool HostWindow::savePictures(const QDir &folder)
{
    // The pictures are the same whatever the screen they are made on.
    resize(pageSize);
    QHash<QString, QImage> pictures;
    for (int row = 0; row < m_pages->count(); ++row) {
        m_pageList->setCurrentRow(row);
        QCoreApplication::processEvents();
        const QImage picture = grab().toImage();
        const QString name = pageOf(m_pages->currentWidget())->objectName();
        if (!picture.save(folder.filePath(name + ".png")))
            return false;
        pictures.insert(name, picture);
        if (name == "grid" && !saveGridPictures(folder, pictures))
            return false;
    }
    const QImage designer = designerPicture();
    if (!designer.save(folder.filePath("designer.png")))
        return false;
    return readmePicture({pictures.value("editors"), pictures.value("dashboard")}).save(folder.filePath("widgets.png"))
           && readmePicture({designer, pictures.value("grid-orders")}).save(folder.filePath("designer-grid.png"));
}

bool HostWindow::saveGridPictures(const QDir &folder, QHash<QString, QImage> &pictures)
{
    auto *page = findChild<GridPage *>();
    for (int view = GridPage::Orders; view <= GridPage::Products; ++view) {
        page->setCurrentView(GridPage::View(view));
        QCoreApplication::processEvents();
        const QImage picture = grab().toImage();
        const QString name = "grid-" + page->grid(GridPage::View(view))->objectName();
        if (!picture.save(folder.filePath(name + ".png")))
            return false;
        pictures.insert(name, picture);
    }
    page->setCurrentView(GridPage::Orders);
    return true;
}

QImage HostWindow::designerPicture() const
{
    // The designer shows the file's name, which the built-in one would spell as a resource.
    QTemporaryDir folder;
    const QString file = folder.filePath("invoice.rdx");
    QFile::copy(":/reports/invoice.rdx", file);
    HostDesigner designer;
    designer.setReportFile(file);
    const std::unique_ptr<ZCVedadoMainWindow> window(designer.CreateMainWindow(nullptr));
    // The designer opens maximized, which is the screen's size where there is no screen.
    window->showNormal();
    window->resize(size());
    if (auto *area = qobject_cast<QMdiArea *>(window->centralWidget()); area && area->activeSubWindow())
        area->activeSubWindow()->showMaximized();
    QCoreApplication::processEvents();
    return window->grab().toImage();
}

QImage HostWindow::readmePicture(const QVector<QImage> &pages)
{
    constexpr int gap = 8;
    constexpr double scale = 0.6;
    const QSize size = this->size() * scale;
    QImage picture(gap + pages.size() * (size.width() + gap), size.height() + 2 * gap, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int i = 0; i < pages.size(); ++i)
        painter.drawImage(gap + i * (size.width() + gap), gap,
                          pages[i].scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return picture;
}

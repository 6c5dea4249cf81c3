#include "HostWindow.h"

#include "Pages.h"

#include <ZCApplication.h>
#include <ZCDockWidget.h>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>

HostWindow::HostWindow() : m_pageList(new QListWidget), m_pages(new QStackedWidget)
{
    setWindowTitle(tr("libZCLGui sample host"));
    setCentralWidget(m_pages);
    resize(1180, 760);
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
        m_pages->addWidget(widget);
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

void HostWindow::closeEvent(QCloseEvent *event)
{
    GetApplication()->SaveSettings();
    SaveSettings();
    ZCMainWindow::closeEvent(event);
}

bool HostWindow::savePictures(const QDir &folder)
{
    QHash<QString, QImage> pictures;
    for (int row = 0; row < m_pages->count(); ++row) {
        m_pageList->setCurrentRow(row);
        QCoreApplication::processEvents();
        const QImage picture = grab().toImage();
        const QString name = m_pages->currentWidget()->objectName();
        if (!picture.save(folder.filePath(name + ".png")))
            return false;
        pictures.insert(name, picture);
    }
    return readmePicture({pictures.value("editors"), pictures.value("dashboard")}).save(folder.filePath("widgets.png"));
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

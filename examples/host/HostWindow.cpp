#include "HostWindow.h"

#include "Pages.h"

#include <ZCApplication.h>
#include <ZCDockWidget.h>

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStackedWidget>

HostWindow::HostWindow() : m_pageList(new QListWidget), m_pages(new QStackedWidget)
{
    setWindowTitle(tr("libZCLGui sample host"));
    setCentralWidget(m_pages);
    resize(1180, 760);
    createMenus();

    ZCDockWidget *pages = addDock("Pages", tr("Pages"), m_pageList, Qt::LeftDockWidgetArea);
    resizeDocks({pages}, {200}, Qt::Horizontal);
    auto *text = new QPlainTextEdit(tr("This dock hides when the pointer leaves it. Its pin keeps it open."));
    ZCDockWidget *notes = addDock("Notes", tr("Notes"), text, Qt::RightDockWidgetArea);
    notes->SetAutoOcultable(true, false);
    notes->hide();

    for (const Page &page : hostPages()) {
        QWidget *widget = page.create();
        widget->setObjectName(page.name);
        m_pages->addWidget(widget);
        m_pageList->addItem(page.title);
    }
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
    for (int row = 0; row < m_pages->count(); ++row) {
        m_pageList->setCurrentRow(row);
        QCoreApplication::processEvents();
        if (!grab().save(folder.filePath(m_pages->currentWidget()->objectName() + ".png")))
            return false;
    }
    return true;
}

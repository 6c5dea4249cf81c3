#include "HostWindow.h"

#include "Pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QListWidget>
#include <QStackedWidget>

HostWindow::HostWindow() : m_pageList(new QListWidget), m_pages(new QStackedWidget)
{
    setWindowTitle(tr("libZCLGui sample host"));
    setCentralWidget(m_pages);
    resize(1180, 760);

    auto *dock = new QDockWidget(tr("Pages"), this);
    dock->setWidget(m_pageList);
    addDockWidget(Qt::LeftDockWidgetArea, dock);

    for (const Page &page : hostPages()) {
        QWidget *widget = page.create();
        widget->setObjectName(page.name);
        m_pages->addWidget(widget);
        m_pageList->addItem(page.title);
    }
    connect(m_pageList, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    m_pageList->setCurrentRow(0);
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

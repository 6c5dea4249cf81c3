#pragma once

#include <ZCMainWindow.h>

#include <QVector>

class QDir;
class QImage;
class QListWidget;
class QStackedWidget;
class ZCDockWidget;

/// The host's window: a list of pages at the side, and the chosen page in the middle.
class HostWindow : public ZCMainWindow
{
    Q_OBJECT
public:
    HostWindow();

    /// Writes a picture of the window on each of its pages, and the README's picture of two of them.
    bool savePictures(const QDir &folder);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ZCDockWidget *addDock(const QString &name, const QString &title, QWidget *content, Qt::DockWidgetArea area);
    void createMenus();
    /// The pictures of pages side by side, smaller.
    QImage readmePicture(const QVector<QImage> &pages);

    QListWidget *m_pageList;
    QStackedWidget *m_pages;
};

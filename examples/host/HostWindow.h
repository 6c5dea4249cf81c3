#pragma once

#include <ZCMainWindow.h>

#include <QHash>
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

    /// Writes a picture of the window on each of its pages and on each view of the grid page, one of the designer
    /// with a report open, and the README's pictures.
    bool savePictures(const QDir &folder);
    /// Puts back what the user left the grids with; a sample picture is made without it.
    void restoreLayouts();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ZCDockWidget *addDock(const QString &name, const QString &title, QWidget *content, Qt::DockWidgetArea area);
    void createMenus();
    bool saveGridPictures(const QDir &folder, QHash<QString, QImage> &pictures);
    QImage designerPicture() const;
    /// The pictures of pages side by side, smaller.
    QImage readmePicture(const QVector<QImage> &pages);

    QListWidget *m_pageList;
    QStackedWidget *m_pages;
    bool m_saveLayouts = false;
};

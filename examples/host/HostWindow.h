#pragma once

#include <QMainWindow>

class QDir;
class QListWidget;
class QStackedWidget;

/// The host's window: a list of pages at the side, and the chosen page in the middle.
class HostWindow : public QMainWindow
{
    Q_OBJECT
public:
    HostWindow();

    /// Writes a picture of the window on each of its pages.
    bool savePictures(const QDir &folder);

private:
    QListWidget *m_pageList;
    QStackedWidget *m_pages;
};

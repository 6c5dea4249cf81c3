#pragma once

#include <QObject>
#include <QPointer>

class DIZDocument;
class DIZMainWindow;
class DIZSectionScene;
class QMenu;
class QToolBar;
class VedadoItem;

/// A live editor of the formatting of the selected items, shown in a toolbar and a menu of the main window.
///
/// The scene loads the formatting of a single selected item into the manager; a user change goes through the
/// document to the selected items of every section as a change code.
class DIZPropertyManager : public QObject
{
    Q_OBJECT
public:
    /// What applyChanges() and applyChangesToItem() carry.
    enum Change : int {
        Everything = 0,
        FontFamily = 1,
        FontSize = 2,
        Bold = 3,
        Italic = 4,
        Underline = 5,
        Alignment = 6,
        TextColor = 7,
        LineWidth = 8,
        LineColor = 9,
        FillColor = 10,
        FillPattern = 11,
        LineStyle = 12
    };

    explicit DIZPropertyManager(DIZMainWindow *mainWindow);
    ~DIZPropertyManager() override;

    virtual void setEnabled(bool enabled);
    virtual void buildMenu(QMenu *menu);
    virtual void buildToolBar(QToolBar *toolbar);
    virtual void applyChangesToItem(VedadoItem *item, int change) = 0;
    virtual void applyChangesToManager(VedadoItem *item) = 0;
    virtual void reset();
    /// Sends the change to the selected items of the document; nothing without a live document.
    virtual void applyChanges(int change);

    void setScene(DIZSectionScene *scene);
    void setDocument(DIZDocument *document);
    /// Null once the scene or the document is gone.
    DIZSectionScene *scene() const;
    DIZDocument *document() const;
    QToolBar *toolbar() const { return m_toolbar; }
    QMenu *menu() const { return m_menu; }
    DIZMainWindow *mainWindow() const { return m_mainWindow; }

protected:
    /// Repaints an item that a change reached and marks the document modified.
    void itemChanged(VedadoItem *item);

    QToolBar *m_toolbar = nullptr;
    QMenu *m_menu = nullptr;

private:
    DIZMainWindow *m_mainWindow;
    QPointer<DIZSectionScene> m_scene;
    QPointer<DIZDocument> m_document;
};

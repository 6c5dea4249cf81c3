#pragma once

#include "vedadoitem.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QScrollArea>
#include <QStringList>

#include <memory>

class DIZDataSourceTree;
class DIZDef;
class DIZDesignSection;
class DIZMainWindow;
class DIZRuler;
class DIZSectionScene;
class QActionGroup;
class QMdiSubWindow;
class QMenu;
class QUndoStack;
class QVBoxLayout;
class VedadoDataSource;
class VedadoGraphItem;
class VedadoSection;
class VedadoSource;

/// One open report of the designer: its definition, the source it is loaded from and saved to, its undo stack and a
/// column of section surfaces under a horizontal ruler. It carries out the main window's commands on the report.
///
/// Item geometry is held in scene pixels while the report is open; the definition stores millimetres, and only the
/// geometry that the user changed is converted back when the report is saved.
class DIZDocument : public QScrollArea
{
    Q_OBJECT
public:
    enum ZoomMode : int { ZoomIn = 0, ZoomOut = 1, ZoomOne = 2, ZoomFull = 3, ZoomFit = 4 };

    enum ItemOperation : int {
        BringToFront = 0,
        MoveToBack = 1,
        AlignLeft = 2,
        AlignRight = 3,
        AlignHCenter = 4,
        AlignVCenter = 5,
        AlignTop = 6,
        AlignBottom = 7,
        AlignSameWidth = 8,
        AlignSameHeight = 9
    };

    explicit DIZDocument(DIZMainWindow *mainWindow);
    ~DIZDocument() override;

    // Files

    /// Starts an untitled report named after the template, whose %1 takes the next number of the process.
    void newFile(const QString &fileNameTemplate);
    /// Shows the definition's error and returns false when the file cannot be read.
    bool load(const QString &fileName);
    bool save();
    /// An empty name saves under the current one. On failure the name, title and modified flag stay as they were.
    bool save(const QString &fileName);
    /// The whole definition as XML text.
    QString saveToString();
    /// True when the document may close: not modified, saved, or the changes discarded.
    bool maybeSave();
    QString fileName() const;
    QString userFriendlyCurrentFile() const;
    static QString strippedName(const QString &fullFileName);
    bool isUntitled() const { return m_untitled; }
    bool isModified() const { return m_modified; }
    void updateReportSource(const QString &fileName);
    void setSubWindow(QMdiSubWindow *subWindow);
    QMdiSubWindow *subWindow() const { return m_subWindow; }

    // Sections

    void addSection(VedadoSection *section);
    /// The section's layout order, or -1 for null.
    int updateSection(VedadoSection *section);
    void updateSection(DIZDesignSection *designSection);
    void updateSectionsByReportDef();
    void updateSectionsLayoutOrder(QList<int> &layoutOrders);
    /// Drops the section's surface, and everything of the document that points into it; the section stays with the
    /// definition.
    void removeSection(VedadoSection *section);
    void removeGroupSections(VedadoSection *detail);
    /// Called by a scene that is being deleted: drops its surface and everything that points into it.
    void sceneAboutToBeDeleted(DIZSectionScene *scene);
    DIZDesignSection *designSection(VedadoSection *section) const;
    DIZDesignSection *designSectionByLayoutIndex(int layoutIndex) const;
    const QList<DIZDesignSection *> &designSections() const { return m_designSections; }
    DIZDesignSection *currentDesignSection() const;
    void setCurrentDesignSection(DIZDesignSection *designSection);
    DIZSectionScene *currentScene() const;
    void setCurrentScene(DIZSectionScene *scene);
    void updatePageSettings();
    void adjustContent();
    /// The page width between the margins, in millimetres.
    double purePageWidth() const;

    // Editing

    /// The dialog of a graph item, not shown: the host's when it installed a factory, else the designer's own. The
    /// caller owns it.
    QWidget *createGraphItemDialog(VedadoGraphItem *item);
    void sectionPropDialog(VedadoSection *section);
    void itemAlignmentOperation(ItemOperation operation);
    void bringToFront() { itemAlignmentOperation(BringToFront); }
    void moveToBack() { itemAlignmentOperation(MoveToBack); }
    void alignLeft() { itemAlignmentOperation(AlignLeft); }
    void alignRight() { itemAlignmentOperation(AlignRight); }
    void alignHCenter() { itemAlignmentOperation(AlignHCenter); }
    void alignVCenter() { itemAlignmentOperation(AlignVCenter); }
    void alignTop() { itemAlignmentOperation(AlignTop); }
    void alignBottom() { itemAlignmentOperation(AlignBottom); }
    void alignSameWidth() { itemAlignmentOperation(AlignSameWidth); }
    void alignSameHeight() { itemAlignmentOperation(AlignSameHeight); }
    /// The lock lasts while the report is open; it is not stored.
    void lock_unlock(bool locked);
    void setZoneValue(int zone);
    void copy();
    void cut();
    void paste();
    /// Moves, resizes or deletes the selected items of every section.
    void keyboardAction(QKeyEvent *event);
    void updateManagers();
    void initPropertyEditor();
    /// The reference of the alignments: the item that was selected alone before others joined it.
    VedadoItem *firstSelectedItem() const { return m_firstSelectedItem; }

    // View

    void zoom(ZoomMode mode);
    double zoomScale() const { return m_zoomScale; }
    void updateGrid();
    void setToolMode();

    // Language and fonts

    QString currentLanguage() const;
    void setCurrentLanguage(const QString &code);
    void updateLanguage();
    void updateLanguageMenu(QMenu *menu, QActionGroup *group, QWidget *parent);
    void setDefaultFont(const QFont &font);

    // What the dialogs and the data-source tree need

    void updateDataSourceTree(DIZDataSourceTree *tree, bool dataSources, bool variables, bool parameters, bool force);
    void loadDataSourceColumnNames(QStringList &list, VedadoDataSource *dataSource);
    QStringList dataSourceColumnNames(const QString &id);
    QStringList allKeywords(VedadoItem::SourceType sourceType);
    void initReportDef();
    DIZDef *reportDef() const { return m_reportDef; }
    QUndoStack *undoStack() const { return m_undoStack; }
    DIZMainWindow *mainWindow() const { return m_mainWindow; }

    void testFunction();

public slots:
    void setDocumentModified();
    void sceneContentModified(QList<QRectF> regions);
    void setModified(bool modified);
    void slotSectionResized(QSize size);
    void itemEdit(VedadoItem *item);
    void actionManagerChanged(int property);

protected slots:
    void slotSectionClickFocus();
    void slotSectionFirstItemSelected(VedadoItem *item);
    void slotHorizontalScroll(int value);

    /// The section column as it now stands, with the ruler and the frame, within the bounds of a scroll area's hint;
    /// the MDI area's cascade sizes the report's window by it.
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class DIZSectionScene; // connects its selection to slotSectionFirstItemSelected()

    /// Opens the property dialog of the item's kind; false when the kind has no dialog.
    bool runItemDialog(VedadoItem *item);
    void resizeRuler();
    void forgetSection(DIZDesignSection *designSection);
    void showSectionInGeometryEditor(DIZDesignSection *designSection);
    /// Asks for a name first, so that closing never writes a file the user has not chosen.
    bool saveUntitled();

    bool m_untitled = true;
    bool m_modified = false;
    double m_zoomScale = 1.0;
    DIZMainWindow *m_mainWindow;
    DIZDef *m_reportDef = nullptr;
    QPointer<DIZDesignSection> m_currentDesignSection;
    DIZRuler *m_horizontalRuler = nullptr;
    QWidget *m_sectionColumn = nullptr;
    QVBoxLayout *m_sectionLayout = nullptr;
    QPointer<DIZSectionScene> m_currentScene;
    QUndoStack *m_undoStack = nullptr;
    VedadoItem *m_firstSelectedItem = nullptr;
    QMdiSubWindow *m_subWindow = nullptr;
    std::unique_ptr<VedadoSource> m_reportSource;
    QList<DIZDesignSection *> m_designSections;
};

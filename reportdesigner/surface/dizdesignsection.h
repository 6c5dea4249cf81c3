#pragma once

#include <QIcon>
#include <QWidget>

#include <memory>

class DIZDesignArea;
class DIZDocument;
class DIZDragCancel;
class DIZMainWindow;
class DIZRuler;
class DIZSectionScene;

/// The caption bar above a section's surface.
class DIZSectionTitle : public QWidget
{
    Q_OBJECT
public:
    explicit DIZSectionTitle(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setIcon(const QIcon &icon);
    QIcon icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_icon;
    QString m_text;
};

/// The bar below a section's surface that the user drags to change the section's height.
class DIZResizerBar : public QWidget
{
    Q_OBJECT
public:
    explicit DIZResizerBar(QWidget *parent = nullptr);
    ~DIZResizerBar() override;

signals:
    /// How far the pointer is below the bar's top edge.
    void barDragged(int d);
    /// A drag of the bar begins.
    void barPressed();
    /// The drag was ended by Escape, another button or the window losing the focus: its height is to be undone.
    void barDragCancelled();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<DIZDragCancel> m_dragCancel;
};

/// One section of a document: a title, a vertical ruler beside the surface, and a resizer bar. Its sizes are the
/// section's millimetres at the screen's resolution, times the document's zoom.
class DIZDesignSection : public QWidget
{
    Q_OBJECT
public:
    DIZDesignSection(DIZMainWindow *mainWindow, DIZDocument *document, QWidget *parent = nullptr);
    ~DIZDesignSection() override;

    void setTitle(const QString &text, const QIcon &icon);
    void setTitle(const QString &text);
    QString title() const;
    DIZDesignArea *designArea() const { return m_designArea; }
    DIZRuler *verticalRuler() const { return m_verticalRuler; }
    DIZSectionTitle *titleBar() const { return m_title; }
    DIZResizerBar *resizerBar() const { return m_resizerBar; }

    /// The scene belongs to the definition.
    void setSectionScene(DIZSectionScene *scene);
    DIZSectionScene *sectionScene() const { return m_sectionScene; }
    void setWidthMM(double mm);
    void setHeightMM(double mm);
    void updateSceneRect();

    void setHeaderSection(DIZDesignSection *section) { m_headerSection = section; }
    DIZDesignSection *headerSection() const { return m_headerSection; }
    void setFooterSection(DIZDesignSection *section) { m_footerSection = section; }
    DIZDesignSection *footerSection() const { return m_footerSection; }

    DIZMainWindow *mainWindow() const { return m_mainWindow; }
    DIZDocument *document() const { return m_document; }

signals:
    void sectionResized(QSize size);

protected slots:
    void resizeBarDragged(int d);

private slots:
    void resizeBarPressed();
    void resizeBarCancelled();

protected:
    void showEvent(QShowEvent *event) override;

private:
    double zoomScale() const;

    DIZMainWindow *m_mainWindow;
    DIZDocument *m_document;
    DIZSectionTitle *m_title;
    DIZRuler *m_verticalRuler;
    DIZDesignArea *m_designArea;
    DIZResizerBar *m_resizerBar;
    DIZSectionScene *m_sectionScene = nullptr;
    DIZDesignSection *m_headerSection = nullptr;
    DIZDesignSection *m_footerSection = nullptr;
    /// The heights, in pixels and millimetres, and the modified flag when the bar was taken.
    int m_heightBeforeDrag = 0;
    double m_millimetresBeforeDrag = 0;
    bool m_modifiedBeforeDrag = false;
};

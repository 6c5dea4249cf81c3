#pragma once

#include <QIcon>
#include <QWidget>

class DIZDesignArea;
class DIZDocument;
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

signals:
    /// How far the pointer is below the bar's top edge.
    void barDragged(int d);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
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
};

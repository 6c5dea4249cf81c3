#pragma once

#include <QWidget>

class QToolButton;
class ZCDockWidget;

/// The title bar of a ZCDockWidget: its title, and buttons to auto-hide, float and close it.
class ZCTitleBarWidget : public QWidget
{
public:
    explicit ZCTitleBarWidget(ZCDockWidget *pDock, Qt::WindowFlags flags = {});

    QToolButton *GetBotonAutoOcultar() const { return m_autoHideButton; }
    QToolButton *GetBotonFlotar() const { return m_floatButton; }
    QToolButton *GetBotonCerrar() const { return m_closeButton; }

    /// Shows the buttons that the dock's present mode offers.
    void updateButtons();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QToolButton *addButton(const QIcon &icon);

    ZCDockWidget *m_dock;
    QToolButton *m_autoHideButton;
    QToolButton *m_floatButton;
    QToolButton *m_closeButton;
};

#pragma once

#include <QScrollArea>

class VedadoPreviewPageContainer;
class VedadoPreviewWindow;

/// The preview window's scroll area, in which Page Up and Page Down go on to the neighbouring page.
/// Its vertical scroll bar counts the pixels of the container's content, which can be taller than the container itself:
/// the container is then moved along the content as a window onto it.
class VedadoPreviewScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VedadoPreviewScrollArea(VedadoPreviewWindow *window);

    void scrollToStart();
    void scrollToBottom();
    /// Scrolls as ensureWidgetVisible() does to a child at \a rect of the container's content.
    void ensureContentVisible(const QRect &rect, int xMargin, int yMargin);
    /// Sets the vertical scroll bar after the content's height, when the container shows only a window onto it.
    void followContentHeight();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    VedadoPreviewPageContainer *container() const;
    bool showsWindow() const;
    /// Runs a step of the base class, which sets the scroll bars after the container's own height.
    template <typename Step>
    auto keepingContentRange(Step step);
    void followContent(int top);
    void placeContainer();

    VedadoPreviewWindow *m_window;
};

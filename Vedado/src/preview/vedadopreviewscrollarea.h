#pragma once

#include <QScrollArea>

class VedadoPreviewWindow;

/// The preview window's scroll area, in which Page Up and Page Down go on to the neighbouring page.
class VedadoPreviewScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VedadoPreviewScrollArea(VedadoPreviewWindow *window);

    void scrollToStart();
    void scrollToBottom();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    VedadoPreviewWindow *m_window;
};

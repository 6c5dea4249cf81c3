#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

/// A progress panel that stands in for a content widget while an operation runs, but only once the operation looks
/// like taking four seconds or more. The owner reports the phases, drives the bar, and hides the panel to begin with.
class ZCProgressWidget : public QWidget
{
    Q_OBJECT
public:
    enum Phase { Starting = 0, Calculating = 1, Loading = 2, Cancelling = 3, Finishing = 4, Ended = 5 };

    explicit ZCProgressWidget(QWidget *pParent = nullptr);

    QLabel *GetLabel() const { return m_label; }
    QProgressBar *GetProgressBar() const { return m_bar; }
    QWidget *GetWidgetContenido() const { return m_content; }
    void SetWidgetContenido(QWidget *pWidget) { m_content = pWidget; }

public slots:
    /// Takes a Phase.
    void onProgressChanged(int nEstado);
    /// Decides whether to show the panel; runs every second from the start of an operation.
    void onTimerShow();

private:
    bool isOperationLong() const;
    void swapIn(bool shown);

    QLabel *m_label;
    QProgressBar *m_bar;
    QPointer<QWidget> m_content;
    QTimer *m_decisionTimer;
    QElapsedTimer m_stopwatch;
    bool m_shown = false;
};

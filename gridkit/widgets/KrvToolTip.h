#pragma once

#include <QFrame>
#include <QIcon>

#include <memory>

namespace Korvan {

class ToolTipPrivate;

/// A tool tip with an optional bold title and an icon. There is only one at a time. It goes after ten seconds (more
/// for a long text), shortly after the pointer leaves, and at once on a click, a wheel turn or a change of focus.
class ToolTip : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(int margin READ margin WRITE setMargin)

public:
    enum WrapMode : int {
        LabelWrap = 0,  ///< a label shows the text, which may be rich
        PaintedWrap = 1 ///< the tip paints the text itself, in a narrow column
    };

    /// Deletes the previous tip.
    ToolTip(const QString &title, const QString &text, const QIcon &icon, QWidget *parent = nullptr);
    ~ToolTip() override;

    /// Shows a tip for `widget` with its top-left corner at the global `pos`, or changes the visible one.
    /// An empty text hides it.
    static void showToolTip(const QPoint &pos, const QString &title, const QString &text, const QIcon &icon,
                            QWidget *widget = nullptr);
    static void hideToolTip();
    static ToolTip *instance();
    static bool isToolTipVisible();

    /// Applies to the tips that are created afterwards.
    static void setWrapMode(WrapMode mode);
    static WrapMode wordWrap();
    static void setIconVisible(bool visible);
    static bool isIconVisible();

    QString title() const;
    QString text() const;
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    int margin() const;
    void setMargin(int margin);

    void reuseTip(const QString &title, const QString &text);
    void restartExpireTimer();
    /// Closes the tip after a short delay.
    void hideTip();
    void closeToolTip();
    bool fadingOut() const { return false; }

    /// With a `rect`, the tip hides when the pointer leaves that part of the widget.
    void setTipRect(QWidget *widget, const QRect &rect);
    /// Moves the tip to the global `pos`, or as near to it as the screen allows.
    void placeTip(const QPoint &pos, QWidget *widget);
    /// Whether a request at `pos`, in the widget's coordinates, asks for another tip than this one.
    bool tipChanged(const QPoint &pos, const QString &text, const QString &title, QObject *widget) const;

    QSize sizeHint() const override;

public Q_SLOTS:
    void setTitle(const QString &title);
    void setText(const QString &text);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const std::unique_ptr<ToolTipPrivate> d;
};

} // namespace Korvan

#pragma once

#include "ZAbstractDateTimeBrowser.h"
#include "ZTimeEdit.h"

/// A ZTimeEdit with a browse button, to which a subclass gives a meaning.
class ZTimeEditBrowser : public ZAbstractDateTimeBrowser
{
    Q_OBJECT
    Q_PROPERTY(QTime time READ time WRITE setTime)
    Q_PROPERTY(QTime maximumTime READ maximumTime WRITE setMaximumTime)
    Q_PROPERTY(QTime minimumTime READ minimumTime WRITE setMinimumTime)
public:
    explicit ZTimeEditBrowser(QWidget *pParent = nullptr, bool bFocusOnButton = false);

    QTime time() const { return editor()->time(); }
    void setTime(const QTime &time) { editor()->setTime(time); }
    QTime maximumTime() const { return editor()->maximumTime(); }
    void setMaximumTime(const QTime &time) { editor()->setMaximumTime(time); }
    QTime minimumTime() const { return editor()->minimumTime(); }
    void setMinimumTime(const QTime &time) { editor()->setMinimumTime(time); }

signals:
    void timeChanged(const QTime &dt);

private:
    ZTimeEdit *editor() const { return static_cast<ZTimeEdit *>(spinBox()); }
};

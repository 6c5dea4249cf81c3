#pragma once

#include <QObject>

class QWidget;

namespace Korvan {

/// Tells whether the user has typed into a widget (a character, a deletion, a cut or a paste) since it was last
/// reset. It lives as the widget's child.
class GridTypingWatch : public QObject
{
public:
    explicit GridTypingWatch(QWidget *widget);

    bool hasTyped() const { return m_typed; }
    void reset() { m_typed = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_typed = false;
};

} // namespace Korvan

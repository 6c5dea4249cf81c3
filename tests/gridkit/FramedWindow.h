/*
 * Gives tests a window of known geometry under a kit title bar, with points to press on it, a
 * counter of events and a table of expected resizes. The window takes its place when it is built
 * and appears with open(); centerOf and gripAt then turn a title bar button or an edge into a
 * point. The grip rows are worked out from the window's place and minimum size, so these numbers
 * have to change together.
 */
#pragma once

#include <KrvWindowTitleBar.h>

#include <QStyleOption>
#include <QtTest>
#include <QtWidgets>

/// A window with the kit's title bar and margins of its own, filled by a text editor.
class FramedWindow : public QWidget
{
public:
    static constexpr QMargins ownMargins{2, 3, 2, 3};
    static constexpr QRect place{300, 200, 400, 240};

    FramedWindow()
    {
        auto *column = new QVBoxLayout(this);
        // With no margins in the layout, the editor is inset by the window's own margins alone.
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(editor);
        setWindowTitle("Orders");
        setContentsMargins(ownMargins);
        setMinimumSize(300, 180);
        setGeometry(place);
    }

    // False when the window does not become active before Qt's timeout, so the caller has to check
    // it.
    [[nodiscard]] bool open()
    {
        bar->show();
        show();
        return QTest::qWaitForWindowActive(this);
    }

    QStyleOptionTitleBar option() const
    {
        QStyleOptionTitleBar result;
        bar->initStyleOption(&result);
        return result;
    }

    QPoint centerOf(QStyle::SubControl button) const
    {
        const QStyleOptionTitleBar titleBar = option();
        return style()->subControlRect(QStyle::CC_TitleBar, &titleBar, button, this).center();
    }

    /// The middle of a side or a corner, two pixels inside the window.
    QPoint gripAt(Qt::Edges edges) const
    {
        // For a width of 400 this gives 2 at the left, 397 at the right and 200 when neither edge
        // is named.
        const auto along = [](bool first, bool last, int length) { return first ? 2 : last ? length - 3 : length / 2; };
        return {along(edges.testFlag(Qt::LeftEdge), edges.testFlag(Qt::RightEdge), width()),
                along(edges.testFlag(Qt::TopEdge), edges.testFlag(Qt::BottomEdge), height())};
    }

    // Member initialisers run before the constructor's body, which already adds this editor to the
    // layout; that makes the window its parent.
    QPlainTextEdit *const editor = new QPlainTextEdit;
    Korvan::WindowTitleBar *const bar = Korvan::WindowTitleBar::get(this);
};

/// Counts the events of one type that an object gets.
class EventCount : public QObject
{
public:
    EventCount(QObject *watched, QEvent::Type type) : m_type(type) { watched->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds 1 on a match and 0 otherwise; returning false lets the event go on to the watched
        // object.
        count += event->type() == m_type;
        return false;
    }

private:
    const QEvent::Type m_type;
};

/// A row for each grip: its edges, a drag inwards past the minimum size, the geometry that leaves, and the cursor.
inline void addGripRows()
{
    QTest::addColumn<int>("edges");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<Qt::CursorShape>("cursor");
    const auto row = [](const char *name, Qt::Edges edges) -> QTestData & { return QTest::newRow(name) << int(edges); };
    // The drag of 160 would leave a width of 240, below the minimum of 300, so the left edge stops
    // after 100, at x = 400, and the right side stays at 700. The 16 along the edge must change
    // nothing.
    row("left", Qt::LeftEdge) << QPoint(160, 16) << QRect(400, 200, 300, 240) << Qt::SizeHorCursor;
    row("right", Qt::RightEdge) << QPoint(-160, 16) << QRect(300, 200, 300, 240) << Qt::SizeHorCursor;
    row("top", Qt::TopEdge) << QPoint(16, 96) << QRect(300, 260, 400, 180) << Qt::SizeVerCursor;
    row("bottom", Qt::BottomEdge) << QPoint(16, -96) << QRect(300, 200, 400, 180) << Qt::SizeVerCursor;
    row("top left", Qt::TopEdge | Qt::LeftEdge) << QPoint(160, 96) << QRect(400, 260, 300, 180) << Qt::SizeFDiagCursor;
    row("top right", Qt::TopEdge | Qt::RightEdge)
        << QPoint(-160, 96) << QRect(300, 260, 300, 180) << Qt::SizeBDiagCursor;
    row("bottom left", Qt::BottomEdge | Qt::LeftEdge)
        << QPoint(160, -96) << QRect(400, 200, 300, 180) << Qt::SizeBDiagCursor;
    row("bottom right", Qt::BottomEdge | Qt::RightEdge)
        << QPoint(-160, -96) << QRect(300, 200, 300, 180) << Qt::SizeFDiagCursor;
}

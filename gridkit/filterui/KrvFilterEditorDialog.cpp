#include "KrvFilterEditorDialog.h"

#include "KrvFilterEditor.h"
#include "KrvGrid.h"
#include "KrvGridFilter.h"
#include "KrvGridFilterGroupCondition.h"
#include "KrvGridTexts.h"
#include "KrvGridViewBase.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace Korvan {

namespace {

constexpr int EditorMargin = 10;

/// Asks for all the room its widget wants; QScrollArea's own hint is capped and remembers the widget's first hint.
class EditorScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

/// The window's rectangle with the window manager's frame. The platform window knows the frame as soon as the
/// manager has put it on; the widget's own frame geometry can lag behind until the window next moves.
QRect framedGeometry(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameGeometry() : window->frameGeometry();
}

/// The rectangle of that size nearest to `rect` that lies inside `bounds`, as far as it fits; or, unless
/// `wholly`, that only ends inside them.
QRect keptInside(QRect rect, const QRect &bounds, bool wholly)
{
    rect.moveRight(qMin(rect.right(), bounds.right()));
    rect.moveBottom(qMin(rect.bottom(), bounds.bottom()));
    if (wholly) {
        rect.moveLeft(qMax(rect.left(), bounds.left()));
        rect.moveTop(qMax(rect.top(), bounds.top()));
    }
    return rect;
}

} // namespace

FilterEditorDialog::FilterEditorDialog(GridViewBase *view, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_tabs(new QTabWidget(this)),
      m_scroller(new EditorScrollArea(m_tabs)), m_editor(new FilterEditor(view, m_scroller)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this))
{
    connect(m_buttons, &QDialogButtonBox::accepted, this, &FilterEditorDialog::dialogOk);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &FilterEditorDialog::dialogCancel);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &FilterEditorDialog::dialogClicked);

    m_editor->setContentsMargins(EditorMargin, EditorMargin, EditorMargin, EditorMargin);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setWidget(m_editor);
    // The editor asks for a new layout of its viewport each time its conditions change.
    m_scroller->viewport()->installEventFilter(this);
    // The tab's title is the same in every language.
    m_tabs->addTab(m_scroller, QStringLiteral("Visual"));
    m_tabs->setTabBarAutoHide(true);
    // The one tab's bar is hidden, and a hidden bar takes no focus: Tab would stay on the last button for ever. The
    // keys go from the buttons straight back to the conditions.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_scroller->setFocusPolicy(Qt::NoFocus);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    setWindowTitle(Grid::tr_compatible(KrvGridFilterEditorDialogString));
}

void FilterEditorDialog::applyFilter()
{
    GridViewBase *view = m_editor->view();
    if (!view)
        return;
    view->filter()->setCondition(m_editor->createCondition(), true);
    view->showFilterPanel();
}

bool FilterEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroller->viewport() && event->type() == QEvent::LayoutRequest && isVisible())
        growToEditor();
    return QDialog::eventFilter(watched, event);
}

void FilterEditorDialog::showEvent(QShowEvent *event)
{
    // A user starts in the conditions: at the first one's column, or at the button that adds one.
    if (!event->spontaneous()) {
        if (QWidget *start = m_editor->startWidget())
            start->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
    growToEditor();
}

void FilterEditorDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // A frame that came after the last fit may have pushed the dialog past the screen.
    if (isVisible() && framedGeometry(this).size() - size() != m_frame)
        growToEditor(true);
}

void FilterEditorDialog::growToEditor(bool moved)
{
    // The conditions' own room, not the editor's preferred size: a dialog the user made narrower stays so.
    const QSize wanted = m_editor->minimumSizeHint() - m_scroller->viewport()->size();
    const QRect framed = framedGeometry(this);
    m_frame = framed.size() - size();
    const QRect available = screen()->availableGeometry();
    const QSize room = available.size() - m_frame;
    const QSize grown = (size() + wanted.expandedTo(QSize(0, 0))).boundedTo(room).expandedTo(size().boundedTo(room));
    // While it frames the window, the manager may report the window at the screen's top left, partly off it, for
    // a moment: moved back from there, the dialog would stay at the corner, away from the grid.
    const QRect placed = keptInside(QRect(framed.topLeft(), grown + m_frame), available, !moved);
    if (grown != size())
        resize(grown);
    if (placed.topLeft() != framed.topLeft())
        move(placed.topLeft());
}

void FilterEditorDialog::dialogOk()
{
    applyFilter();
    accept();
}

void FilterEditorDialog::dialogCancel()
{
    reject();
}

void FilterEditorDialog::dialogClicked(QAbstractButton *button)
{
    if (button == m_buttons->button(QDialogButtonBox::Apply))
        applyFilter();
}

} // namespace Korvan

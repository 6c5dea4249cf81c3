#include "dizeditorframe.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

/// Paints the editor's frame half a pixel in at a fractional scale. A line on a whole pixel there falls on half a
/// device pixel, which is rounded to the one before it; at the editor's top and left that pixel lies outside the
/// editor, and the line is lost.
class FramePainter : public QObject
{
public:
    explicit FramePainter(QAbstractScrollArea *editor) : QObject(editor), m_editor(editor) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const double ratio = m_editor->devicePixelRatioF();
        if (watched != m_editor || event->type() != QEvent::Paint || ratio == std::floor(ratio))
            return false;
        QPainter painter(m_editor);
        painter.translate(0.5, 0.5);
        const QStyleOptionFrame option = frameOption();
        m_editor->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, m_editor);
        return true;
    }

private:
    /// What the frame itself would paint with.
    QStyleOptionFrame frameOption() const
    {
        QStyleOptionFrame option;
        option.initFrom(m_editor);
        option.rect = m_editor->frameRect();
        option.frameShape = m_editor->frameShape();
        switch (m_editor->frameShape()) {
        case QFrame::Box:
        case QFrame::HLine:
        case QFrame::VLine:
        case QFrame::StyledPanel:
        case QFrame::Panel:
            option.lineWidth = m_editor->lineWidth();
            option.midLineWidth = m_editor->midLineWidth();
            break;
        default:
            option.lineWidth = m_editor->frameWidth();
            break;
        }
        if (m_editor->frameShadow() == QFrame::Sunken)
            option.state |= QStyle::State_Sunken;
        else if (m_editor->frameShadow() == QFrame::Raised)
            option.state |= QStyle::State_Raised;
        return option;
    }

    QAbstractScrollArea *m_editor;
};

} // namespace

void dizKeepEditorFrame(QAbstractScrollArea *editor)
{
    editor->setBackgroundRole(editor->viewport()->backgroundRole());
    editor->setAutoFillBackground(true);
    editor->viewport()->setAutoFillBackground(false);
    editor->installEventFilter(new FramePainter(editor));
}

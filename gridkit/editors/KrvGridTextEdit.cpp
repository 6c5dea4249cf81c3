/*
 * Installs the grid's own document type and lets HTML into the editor, from a set value or from a
 * paste or drop, only if krv_rich_text_problem() finds nothing wrong.
 */
#include "KrvGridTextEdit.h"

#include "KrvRichText_p.h"

#include <QMimeData>

namespace Korvan {

GridTextEdit::GridTextEdit(QWidget *parent) : QTextEdit(parent)
{
    auto *document = new GridTextDocument(this);
    document->setDefaultFont(font());
    setDocument(document);
}

bool GridTextEdit::setValueText(const QString &text, bool html)
{
    const QString problem = html ? krv_rich_text_problem(text) : QString();
    if (!problem.isEmpty()) {
        clear();
    } else if (html) {
        if (auto *grid = qobject_cast<GridTextDocument *>(document()))
            grid->restartPictureCount();
        setHtml(text);
    } else {
        setPlainText(text);
    }
    // An accepted value has an empty problem, which also removes the reason left by an earlier
    // refused one.
    setPlaceholderText(problem);
    return problem.isEmpty();
}

void GridTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!acceptRichText() || !source->hasHtml() || krv_rich_text_problem(source->html()).isEmpty()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // Refused HTML that comes without plain text inserts nothing.
    if (source->hasText())
        insertPlainText(source->text());
}

} // namespace Korvan

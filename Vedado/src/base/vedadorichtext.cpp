#include "vedadorichtext_p.h"

#include <QTextDocument>
#include <QTextFrame>

QString richTextProblem(const QString &html)
{
    constexpr int DeepestTable = 12;
    if (html.count(QLatin1String("table"), Qt::CaseInsensitive) <= DeepestTable)
        return {};

    // A document that nobody has asked for its layout only parses.
    QTextDocument document;
    document.setHtml(html);
    QList<QTextFrame *> level = document.rootFrame()->childFrames();
    for (int depth = 1; depth <= DeepestTable; ++depth) {
        QList<QTextFrame *> inner;
        for (const QTextFrame *frame : qAsConst(level))
            inner += frame->childFrames();
        level = inner;
    }
    return level.isEmpty() ? QString() : QObject::tr("The text has tables nested more than %1 deep.").arg(DeepestTable);
}

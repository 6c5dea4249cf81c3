#pragma once

#include <vedadolabelitem.h>
#include <vedadooutput.h>

/// A host's own output, which notes where each label, field and rectangle went.
class RecordingOutput : public VedadoOutput
{
public:
    struct Mark
    {
        QString text;
        int page = 0;
        QRectF boxMM;
    };

    RecordingOutput()
    {
        VedadoOutput::setOutput(Html);
        VedadoOutput::setResolution(254);
        setAutoDelete(false);
    }

    bool setup() override
    {
        calls += "setup";
        return acceptsSetup;
    }
    void cleanup() override { calls += "cleanup"; }
    void begin() override
    {
        calls += "begin";
        newPage();
    }
    void end() override { calls += flagLast() ? "end of batch" : "end"; }
    void newPage() override { ++pageCount; }
    void adjustEndlessHeight(double heightMM) override { endlessHeight = heightMM; }

    bool renderItem(VedadoItem *item, const QRectF &rect) override
    {
        const auto *label = dynamic_cast<VedadoLabelItem *>(item);
        marks.append({label ? label->printableText() : item->tag(), pageCount,
                      QRectF(scale()->pointToMM(rect.topLeft()), scale()->sizeToMM(rect.size()))});
        return true;
    }

    /// The texts in their order, with blanks between them and " / " between pages.
    QString text() const
    {
        QStringList pages;
        for (int page = 1; page <= pageCount; ++page) {
            QStringList texts;
            for (const Mark &mark : marks) {
                if (mark.page == page)
                    texts += mark.text;
            }
            pages += texts.join(' ');
        }
        return pages.join(" / ");
    }

    /// The top left corner of the first mark with this text, to a tenth of a millimetre.
    QPointF place(const QString &text) const
    {
        for (const Mark &mark : marks) {
            if (mark.text == text)
                return mark.boxMM.topLeft();
        }
        return {-1, -1};
    }

    QVector<Mark> marks;
    QStringList calls;
    int pageCount = 0;
    double endlessHeight = 0;
    bool acceptsSetup = true;
};

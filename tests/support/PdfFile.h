#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>

/// A PDF file as poppler sees it. Pages count from 1, and lengths are millimetres from the page's top left corner.
class PdfFile
{
public:
    struct Word
    {
        QString text;
        int page = 0;
        QRectF box;
    };

    explicit PdfFile(const QString &path) : m_path(path) {}

    /// 0 when the file is no PDF.
    int pageCount() const;
    QSizeF pageSize(int page = 1) const;

    /// The text of a page as it is laid out, or of all pages with a form feed after each.
    QString text(int page = 0) const;
    QVector<Word> words() const;
    /// The first word that equals the text. Its page is 0 when there is none.
    Word word(const QString &text) const;

    QImage picture(int page = 1, int dpi = 96) const;

private:
    QString m_path;
};

#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QString>

/// Points a printer at a PDF file, on the given page size or, with none, on the printer's own.
inline void printToPdf(QPrinter &printer, const QString &path, const QPageSize &size = QPageSize())
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (size.isValid())
        printer.setPageSize(size);
}

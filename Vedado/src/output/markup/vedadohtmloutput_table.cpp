#include "vedadohtmloutput.h"

#include "vedadomarkup_p.h"
#include "vedadotableitem.h"

#include <QAbstractItemModel>

namespace {

QString colorName(const QVariant &color)
{
    return color.value<QColor>().name();
}

const char *alignmentWord(int alignment)
{
    if (alignment == Qt::AlignRight)
        return "right";
    if (alignment == Qt::AlignLeft)
        return "left";
    return (alignment & ~Qt::AlignVCenter) == Qt::AlignHCenter ? "center" : "";
}

QVector<int> shownColumns(const VedadoTableItem *item)
{
    QVector<int> columns;
    for (int column = 0, count = item->model()->columnCount(); column < count; ++column) {
        if (!item->tableData()->hiddenColumns.contains(column))
            columns.append(column);
    }
    return columns;
}

} // namespace

void VedadoHtmlOutput::writeTable(VedadoTableItem *item)
{
    QTextStream &html = *contentStream();
    html << crlf() << "<table class=\"" << VedadoMarkup::attribute(item->id()) << "\">" << crlf();
    if (const QAbstractItemModel *model = item->model()) {
        const QVector<int> columns = shownColumns(item);
        if (item->isHorizontalHeaderVisible())
            writeTableHeader(item, columns);
        for (int row = 0; row < model->rowCount(); ++row) {
            html << "<tr>";
            if (!item->tableData()->hiddenRows.contains(row)) {
                for (const int column : columns)
                    writeTableCell(model->index(row, column));
            }
            html << "</tr>" << crlf();
        }
    }
    html << "</table> <!-- END TABLE ITEM -->" << crlf();
}

void VedadoHtmlOutput::writeTableHeader(const VedadoTableItem *item, const QVector<int> &columns)
{
    QTextStream &html = *contentStream();
    html << "<tr>" << crlf();
    for (const int column : columns) {
        const QVariant background = item->model()->headerData(column, Qt::Horizontal, Qt::BackgroundRole);
        html << "<th bgcolor=\"" << (background.isValid() ? colorName(background) : QStringLiteral("#ccc")) << "\">"
             << parseTextContent(item->model()->headerData(column, Qt::Horizontal).toString()) << "</th>";
    }
    html << crlf() << "</tr>" << crlf();
}

void VedadoHtmlOutput::writeTableCell(const QModelIndex &index)
{
    QTextStream &html = *contentStream();
    html << "<td";
    if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid())
        html << " bgcolor=\"" << colorName(background) << '"';
    if (const QVariant alignment = index.data(Qt::TextAlignmentRole); alignment.isValid())
        html << " align=\"" << alignmentWord(alignment.toInt()) << '"';
    html << '>';

    const QString text = parseTextContent(index.data().toString());
    if (const QVariant foreground = index.data(Qt::ForegroundRole); foreground.isValid())
        html << "<font color=\"" << colorName(foreground) << "\">" << text << "</font>";
    else
        html << text;
    html << "</td>";
}

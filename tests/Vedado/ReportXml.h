#pragma once

#include <QString>
#include <QStringList>

/// Pieces of definition documents for tests. The page is 100 x 120 mm with margins of 10, so 100 mm hold content.
namespace ReportXml {

inline QString element(const QString &tag, const QString &attributes, const QString &content = {})
{
    return QStringLiteral("<%1 %2>%3</%1>").arg(tag, attributes, content);
}

inline QString box(double x, double width = 25, double y = 0)
{
    return QStringLiteral("posX='%1' posY='%2' width='%3' height='5' ").arg(x).arg(y).arg(width);
}

inline QString label(const QString &text, double x = 0, const QString &attributes = {})
{
    return element("label", box(x) + attributes, text);
}

/// A field that prints a template.
inline QString field(const QString &text, double x = 0, const QString &attributes = {})
{
    return element("field", box(x, 80 - x) + "ftype='tpl' " + attributes, text);
}

/// A section that is 10 mm high unless the attributes say otherwise.
inline QString band(const QString &tag, const QString &items, const QString &attributes = {})
{
    return element(tag, attributes.contains("height=") ? attributes : "height='10' " + attributes, items);
}

inline QString group(const QString &expression, const QString &sections, const QString &attributes = {})
{
    return element("group", QStringLiteral("id='%1' groupExp='%1' ").arg(expression) + attributes, sections);
}

/// Over the source "rows" unless the attributes name another.
inline QString detail(const QString &items, const QString &attributes = {}, const QString &groups = {})
{
    return band("detail", "<items>" + items + "</items><groups>" + groups + "</groups>",
                attributes.contains("datasource=") ? attributes : "datasource='rows' " + attributes);
}

inline QString details(const QString &content)
{
    return element("details", {}, content);
}

inline QString sum(const QString &id, const QString &column, const QString &scope = "report")
{
    return element("variables", {},
                   element("variable", QStringLiteral("id='%1' funcType='sum' scope='%2'").arg(id, scope), column));
}

/// Reads the host's string list of the same id, with "|" between the columns.
inline QString listSource(const QString &id, const QString &attributes = {})
{
    return element("datasource",
                   QStringLiteral("id='%1' listID='%1' type='list' columnDelimiter='vbar' ").arg(id) + attributes);
}

inline QString sqlSource(const QString &id, const QString &statement, const QString &attributes = {})
{
    return element("datasource", QStringLiteral("id='%1' type='sql' connection='internal' ").arg(id) + attributes,
                   statement.toHtmlEscaped());
}

inline QString report(const QString &body, const QString &options = {}, const QString &sources = listSource("rows"),
                      const QString &type = "report")
{
    const QString page = "<pagesize width='100' height='120'>CUSTOM</pagesize><topmargin>10</topmargin>"
                         "<bottommargin>10</bottommargin><leftmargin>10</leftmargin><rightmargin>10</rightmargin>";
    return element("Vedado", QStringLiteral("version='2.0' name='Test' type='%1'").arg(type),
                   element("options", {}, page + options) + element("datasources", {}, sources) + body);
}

/// The rows "A|1", "A|2", "B|3" for the keys "AAB".
inline QStringList keyedRows(const QString &keys)
{
    QStringList rows;
    for (const QChar key : keys)
        rows.append(QStringLiteral("%1|%2").arg(key).arg(rows.size() + 1));
    return rows;
}

inline QStringList numberedRows(int count)
{
    return keyedRows(QString(count, QLatin1Char('A')));
}

} // namespace ReportXml

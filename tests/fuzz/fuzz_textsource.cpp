// A delimited text, as a file and as the source's own text. The first byte is the delimiter, and the second chooses
// the encoding and whether there is a header.

#include "SourceWalk.h"

#include <vedadotextdatasource.h>

void Fuzzing::run(const QByteArray &input)
{
    if (input.size() < 2)
        return;
    const QStringList encodings = {"", "UTF-8", "UTF-16", "UTF-32", "ISO-8859-1", "Shift_JIS", "GB18030", "unknown"};
    const auto choice = uchar(input[1]);
    const QByteArray content = input.mid(2);

    VedadoTextDataSource source;
    source.setColumnDelimiter(VedadoTextDataSource::CustomDelimiter);
    source.setCustomDelimiterCharacter(input[0]);
    source.setHasColumnHeader(choice % 2 != 0);
    source.setEncoding(encodings.at(choice / 2 % encodings.size()));
    source.setSpecText(QString::fromUtf8(content.constData(), content.size()));
    walk(source);

    source.setLocationType(VedadoDataSource::File);
    source.setFileName(writeFile("rows.txt", content));
    walk(source);
}

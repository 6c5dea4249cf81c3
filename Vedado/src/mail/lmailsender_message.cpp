#include "lmailsender_p.h"

#include "nametable_p.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHostInfo>
#include <QLocale>
#include <QRandomGenerator>

namespace {

constexpr QLatin1String crlf("\r\n", 2);
constexpr int base64LineLength = 72;
constexpr int boundaryDigits = 26;

constexpr NameTable<LMailSender::ISO> charsets = {{LMailSender::UTF8, "utf-8"},
                                                  {LMailSender::ISO_8859_1, "iso-8859-1"}};
constexpr NameTable<LMailSender::Encoding> encodings = {
    {LMailSender::Encoding7Bit, "7bit"}, {LMailSender::Encoding8Bit, "8bit"}, {LMailSender::EncodingBase64, "base64"}};
constexpr NameTable<LMailSender::ContentType> contentTypes = {{LMailSender::TextPlain, "text/plain"},
                                                              {LMailSender::TextHtml, "text/html"},
                                                              {LMailSender::MultipartMixed, "multipart/mixed"}};

struct MimeType
{
    const char *extension;
    const char *name;
};

constexpr MimeType mimeTypes[] = {
    {"txt", "text/plain"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"css", "text/css"},
    {"png", "image/png"},
    {"gif", "image/gif"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"bmp", "image/bmp"},
    {"tif", "image/tiff"},
    {"bz2", "application/x-bzip"},
    {"gz", "application/x-gzip"},
    {"tar", "application/x-tar"},
    {"zip", "application/zip"},
    {"aif", "audio/aiff"},
    {"aiff", "audio/aiff"},
    {"mid", "audio/mid"},
    {"midi", "audio/mid"},
    {"mp3", "audio/mpeg"},
    {"ogg", "audio/ogg"},
    {"wav", "audio/wav"},
    {"wma", "audio/x-ms-wma"},
    {"asf", "video/x-ms-asf"},
    {"asx", "video/x-ms-asf"},
    {"avi", "video/avi"},
    {"mpg", "video/mpeg"},
    {"mpeg", "video/mpeg"},
    {"wmv", "video/x-ms-wmv"},
    {"wmx", "video/x-ms-wmx"},
    {"xml", "text/xml"},
    {"xsl", "text/xsl"},
    {"doc", "application/msword"},
    {"rtf", "application/msword"},
    {"docx", "application/msword"},
    {"xls", "application/excel"},
    {"xlsx", "application/excel"},
    {"ppt", "application/vnd.ms-powerpoint"},
    {"pps", "application/vnd.ms-powerpoint"},
    {"pptx", "application/vnd.ms-powerpoint"},
    {"pdf", "application/pdf"},
    {"ai", "application/postscript"},
    {"eps", "application/postscript"},
    {"psd", "image/psd"},
    {"swf", "application/x-shockwave-flash"},
    {"ra", "audio/vnd.rn-realaudio"},
    {"ram", "audio/x-pn-realaudio"},
    {"rm", "application/vnd.rn-realmedia"},
    {"rv", "video/vnd.rn-realvideo"},
    {"exe", "application/x-msdownload"},
    {"pls", "audio/scpls"},
    {"m3u", "audio/x-mpegurl"},
};

QString randomDigest()
{
    const QByteArray number = QByteArray::number(QRandomGenerator::system()->generate64());
    return QString::fromLatin1(QCryptographicHash::hash(number, QCryptographicHash::Md5).toHex());
}

/// Without a line break after the last line.
QString base64Lines(const QByteArray &data)
{
    const QByteArray base64 = data.toBase64();
    QString lines;
    lines.reserve(base64.size() + base64.size() / base64LineLength * crlf.size());
    for (int start = 0; start < base64.size(); start += base64LineLength) {
        if (start > 0)
            lines += crlf;
        lines += QLatin1String(base64.constData() + start, qMin(base64LineLength, base64.size() - start));
    }
    return lines;
}

/// A lone carriage return counts too: some servers take it for the end of a line.
QString withMailLineBreaks(QString text)
{
    return text.replace(crlf, QLatin1String("\n")).replace(u'\r', u'\n').replace(u'\n', crlf);
}

} // namespace

QString TimeStampMail()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int minutes = qAbs(now.offsetFromUtc()) / 60;
    return "Date: " + QLocale::c().toString(now, u"ddd, d MMM yyyy hh:mm:ss")
           + QString::asprintf(" %c%02d%02d", now.offsetFromUtc() < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

QString LMailSenderPrivate::mailData() const
{
    const QString boundary = "_part_" + randomDigest().left(boundaryDigits);
    const QString delimiter = "--" + boundary;

    QString message = headerLines(boundary) + crlf;
    message += QStringLiteral("This is a multi-part message in MIME format.") + crlf + crlf;
    message += delimiter + crlf + bodyPart();
    for (const AttachmentFile &file : attachments)
        message += delimiter + crlf + attachmentPart(file);
    message += delimiter + "--" + crlf + crlf;
    return message;
}

QString LMailSenderPrivate::headerLines(const QString &boundary) const
{
    const QString host = smtpServer.isEmpty() ? QHostInfo::localHostName() : smtpServer;
    QStringList lines;
    lines << "Message-ID: <" + randomDigest() + '@' + host + '>';
    lines << "From: " + quoted(fromName) + " <" + from + '>';
    if (!to.isEmpty())
        lines << "To: <" + to.join(QLatin1String(">,<")) + '>';
    if (!cc.isEmpty())
        lines << "Cc: " + cc.join(u',');
    lines << "Subject: " + subject << TimeStampMail() << QStringLiteral("MIME-Version: 1.0");
    lines << "Content-Type: Multipart/Mixed; boundary=" + quoted(boundary);

    QString text;
    for (const QString &line : qAsConst(lines))
        text += singleLine(line) + crlf;
    return text;
}

QString LMailSenderPrivate::bodyPart() const
{
    const QString text = withMailLineBreaks(body);
    const QStringList lines = {
        "Content-Type: " + contentTypes.name(contentType, "text/plain") + ';',
        "  charset=" + charsets.name(iso),
        "Content-Transfer-Encoding: " + encodings.name(encoding),
        QString(),
        encoding == LMailSender::EncodingBase64 ? base64Lines(encoded(text)) : text,
    };
    return lines.join(crlf) + crlf;
}

QString LMailSenderPrivate::attachmentPart(const AttachmentFile &file)
{
    const QString name = quoted(file.fileName);
    const QStringList lines = {
        "Content-Type: " + getMimeType(file.fileName) + ";  name=" + name,
        "Content-Transfer-Encoding: " + encodings.name(LMailSender::EncodingBase64),
        "Content-Disposition: attachment;  filename=" + name + ';',
        "  size=" + quoted(QString::number(file.data.size())),
        QString(),
        base64Lines(file.data),
    };
    return lines.join(crlf) + crlf;
}

QString LMailSenderPrivate::getMimeType(const QString &fileName)
{
    const QString extension = fileName.section(u'.', -1);
    for (const MimeType &type : mimeTypes) {
        if (extension == QLatin1String(type.extension))
            return QLatin1String(type.name);
    }
    return QStringLiteral("text/plain");
}

QByteArray LMailSenderPrivate::encoded(const QString &text) const
{
    return iso == LMailSender::ISO_8859_1 ? text.toLatin1() : text.toUtf8();
}

QString LMailSenderPrivate::singleLine(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ').replace(QChar::Null, u' ');
}

QString LMailSenderPrivate::quoted(const QString &text)
{
    return '"' + singleLine(text).replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\"")) + '"';
}

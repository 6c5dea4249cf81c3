#include "checkedxml_p.h"

#include <QHash>
#include <QStringList>
#include <QTextCodec>

#include <algorithm>

namespace FileCheck {

namespace {

/// Entities that stand for entities that stand for others this deep are not expanded.
constexpr int DeepestEntity = 64;

/// The names of the entities that an entity's text refers to, as it is read where the entity is referred to: an
/// ampersand that the text gives as a character reference begins a reference there too.
QStringList referredEntities(const QString &text)
{
    QStringList names;
    for (int at = text.indexOf(QLatin1Char('&')); at >= 0; at = text.indexOf(QLatin1Char('&'), at)) {
        int end = text.indexOf(QLatin1Char(';'), at + 1);
        if (end < 0)
            break;
        QStringRef name = text.midRef(at + 1, end - at - 1);
        at = end + 1;
        if (name.startsWith(QLatin1Char('#'))) {
            bool number = false;
            const uint code = name.startsWith(QLatin1String("#x")) ? name.mid(2).toUInt(&number, 16)
                                                                   : name.mid(1).toUInt(&number, 10);
            if (!number || code != '&')
                continue;
            end = text.indexOf(QLatin1Char(';'), at);
            if (end < 0)
                break;
            name = text.midRef(at, end - at);
            at = end + 1;
        }
        names.append(name.toString());
    }
    return names;
}

/// How many characters each entity of a document type stands for once expanded, up to MostEntityCharacters and one.
class EntityLengths
{
public:
    explicit EntityLengths(const QXmlStreamEntityDeclarations &declarations)
    {
        // An entity read from elsewhere is never read: Qt reports the reference and goes on.
        for (const QXmlStreamEntityDeclaration &declaration : declarations) {
            if (declaration.systemId().isEmpty() && declaration.publicId().isEmpty()
                && !m_texts.contains(declaration.name().toString()))
                m_texts.insert(declaration.name().toString(), declaration.value().toString());
        }
    }

    bool isEmpty() const { return m_texts.isEmpty(); }

    qint64 longest()
    {
        qint64 most = 0;
        for (auto text = m_texts.constBegin(); text != m_texts.constEnd(); ++text)
            most = std::max(most, of(text.key(), 0));
        return most;
    }

private:
    static constexpr qint64 tooMany = MostEntityCharacters + 1;

    qint64 of(const QString &name, int depth)
    {
        const auto known = m_lengths.constFind(name);
        if (known != m_lengths.constEnd())
            return known.value();
        const auto text = m_texts.constFind(name);
        if (text == m_texts.constEnd())
            return 0;
        if (depth > DeepestEntity)
            return tooMany;
        // An entity within itself: Qt's reader refuses it as well.
        m_lengths.insert(name, tooMany);
        qint64 length = text.value().size();
        const QStringList inner = referredEntities(text.value());
        for (const QString &innerName : inner)
            length = std::min(tooMany, length + of(innerName, depth + 1));
        m_lengths.insert(name, length);
        return length;
    }

    QHash<QString, QString> m_texts;
    QHash<QString, qint64> m_lengths;
};

template <typename Document, typename Ampersands>
bool prologWithinBound(const Document &document, Ampersands ampersands)
{
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return entitiesWithinBound(xml, [&] { return ampersands(xml); });
        case QXmlStreamReader::StartElement:
            return true;
        default:
            break;
        }
    }
    return true;
}

} // namespace

bool entitiesWithinBound(const QByteArray &document)
{
    return prologWithinBound(document,
                             [&document](const QXmlStreamReader &xml) { return ampersandsIn(document, xml); });
}

bool entitiesWithinBound(const QString &document)
{
    return prologWithinBound(
        document, [&document](const QXmlStreamReader &) { return qint64(document.count(QLatin1Char('&'))); });
}

qint64 ampersandsIn(const QByteArray &bytes, const QXmlStreamReader &xml)
{
    constexpr int utf8 = 106;
    qint64 ampersands = bytes.count('&');
    const QTextCodec *codec = QTextCodec::codecForName(xml.documentEncoding().toLatin1());
    if (codec && codec->mibEnum() != utf8)
        ampersands = std::max<qint64>(ampersands, codec->toUnicode(bytes).count(QLatin1Char('&')));
    return ampersands;
}

bool entitiesWithinBound(const QXmlStreamReader &xml, const std::function<qint64()> &ampersands)
{
    EntityLengths lengths(xml.entityDeclarations());
    if (lengths.isEmpty())
        return true;
    const qint64 longest = lengths.longest();
    return longest == 0 || (longest <= MostEntityCharacters && ampersands() <= MostEntityCharacters / longest);
}

} // namespace FileCheck

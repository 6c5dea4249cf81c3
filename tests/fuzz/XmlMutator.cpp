// Mutates an input as a document. Nearly every change of its bytes would end at Qt's parser.

#include "Fuzzing.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstring>

// libFuzzer's own byte mutator. It changes the data in place and returns the new size, at most
// maxSize, so the buffer must really have that much room.
extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace {

// Picked with equal chance, so the repeated "true" comes up three times in 25. The two ten-digit
// values starting with 2147 are the limits of a 32-bit int.
const QStringList edgeValues = {"",     "true",  "true",  "true",       "false",      "0",           "1",
                                "2",    "3",     "7",     "20",         "99",         "300",         "-1",
                                "-50",  "0.001", "65536", "1000000000", "2147483647", "-2147483648", "1e300",
                                "1e-9", "-1e18", "nan",   "inf"};

// A parsed input with flat lists of its elements, names and values to draw from. The lists are
// filled once, while parsing: elements that a mutation adds are not in them, and one that it
// removes stays listed. The elements are handles into the tree, so changing one changes what
// write() gives.
class Document
{
public:
    Document(const uint8_t *data, size_t size, unsigned seed) : m_random(seed)
    {
        if (m_document.setContent(QByteArray(reinterpret_cast<const char *>(data), int(size))))
            collect(m_document.documentElement());
    }

    bool isValid() const { return !m_elements.isEmpty(); }
    bool oneIn(int count) { return m_random.bounded(count) == 0; }

    // Makes one change, chosen by a number from 0 to 19. A kind that does not suit the element
    // falls to a later branch: 3 on an element without attributes sets a new one, and 13 on an
    // element with children adds another child. Only 18 and 19 can end without a change, when the
    // root was picked, since the root has to stay.
    void mutate()
    {
        QDomElement element = any(m_elements);
        const QDomNamedNodeMap attributes = element.attributes();
        const int kind = m_random.bounded(20);
        if (kind < 6 && !attributes.isEmpty()) {
            QDomAttr attribute = attributes.item(m_random.bounded(attributes.size())).toAttr();
            if (kind == 0)
                element.removeAttribute(attribute.name());
            else
                attribute.setValue(changed(attribute.value()));
        } else if (kind < 12) {
            element.setAttribute(anyName(), changed({}));
        } else if (kind < 16 && element.firstChildElement().isNull()) {
            const QString text = changed(element.text());
            element.removeChild(element.firstChild());
            element.appendChild(m_document.createTextNode(text));
        } else if (kind < 17) {
            element.appendChild(m_document.createElement(anyName()))
                .appendChild(m_document.createTextNode(changed({})));
        } else if (kind < 18) {
            element.setTagName(anyName());
        } else if (element != m_document.documentElement()) {
            if (kind == 18)
                element.parentNode().removeChild(element);
            else
                graft(element);
        }
    }

    /// Copies one element of the other document into this one.
    void crossWith(const Document &other) { graft(any(other.m_elements)); }

    /// 0 when it does not fit.
    size_t write(uint8_t *data, size_t maxSize) const
    {
        // An indent of -1 adds no white space, so text values are not altered and the input does
        // not grow by formatting.
        const QByteArray bytes = m_document.toByteArray(-1);
        if (size_t(bytes.size()) > maxSize)
            return 0;
        std::memcpy(data, bytes.constData(), size_t(bytes.size()));
        return size_t(bytes.size());
    }

private:
    template <typename List>
    typename List::value_type any(const List &list)
    {
        // An empty list gives a null element or an empty string, so callers need no check of their
        // own.
        return list.isEmpty() ? typename List::value_type() : list.at(m_random.bounded(list.size()));
    }

    // Walks depth first and keeps duplicates, so a name that is frequent in the document is also
    // picked more often.
    void collect(const QDomElement &element)
    {
        m_elements.append(element);
        m_names.append(element.tagName());
        const QDomNamedNodeMap attributes = element.attributes();
        for (int index = 0; index < attributes.size(); ++index) {
            m_names.append(attributes.item(index).nodeName());
            m_values.append(attributes.item(index).nodeValue());
        }
        // Leaves only: text() of a parent would run the text of all its descendants together.
        if (element.firstChildElement().isNull() && element.hasChildNodes())
            m_values.append(element.text());
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            collect(child);
    }

    /// Mostly under an element of the kind that the original is under.
    void graft(const QDomElement &original)
    {
        QVector<QDomElement> parents;
        for (const QDomElement &element : qAsConst(m_elements)) {
            // The root of another document has the document node as its parent, whose name no
            // element bears. The list then stays empty and any element may become the parent.
            if (element.tagName() == original.parentNode().nodeName())
                parents.append(element);
        }
        // A node of another document must be imported before it can be added. The import is a deep
        // copy, so an element can even be put below itself without making a cycle.
        any(parents.isEmpty() || oneIn(4) ? m_elements : parents).appendChild(m_document.importNode(original, true));
    }

    QString anyName()
    {
        // Filtered once, at the first call, when the dictionary has already been read. The pattern
        // leaves out entries such as -1 that cannot be an element's name.
        static const QStringList names = Fuzzing::words().filter(QRegularExpression("^[A-Za-z][A-Za-z0-9:]*$"));
        return any(names.isEmpty() || oneIn(4) ? m_names : names);
    }

    QString changed(QString text)
    {
        // Of eight equal chances, one takes a dictionary word, two a value of this document, one
        // inserts such a value, one changes bytes, and the remaining three take an edge value.
        switch (m_random.bounded(8)) {
        case 0:
            return any(Fuzzing::words());
        case 1:
        case 2:
            return any(m_values);
        case 3:
            // The + 1 allows the end as a position, and keeps the bound above zero for an empty
            // text.
            return text.insert(m_random.bounded(text.size() + 1), any(m_values));
        case 4:
            return withChangedBytes(text);
        default:
            return any(edgeValues);
        }
    }

    static QString withChangedBytes(const QString &text)
    {
        // The values of a grid filter are stored in Base64.
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // Decoding alone does not tell: the plain word "true" is valid Base64 too. Hence the
        // prefix is asked for as well.
        const bool isEncoded = decoded && text.startsWith("AAA");
        QByteArray bytes = isEncoded ? *decoded : text.toUtf8();
        const int size = bytes.size();
        // Room to grow: 10 bytes get a buffer of 42, of which only the first 10 count as input.
        // The resize then cuts it to the length that the mutator returned.
        bytes.append(32, ' ');
        bytes.resize(int(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(bytes.data()), size_t(size), size_t(size) + 32)));
        return QString::fromUtf8(isEncoded ? bytes.toBase64() : bytes);
    }

    QRandomGenerator m_random;
    QDomDocument m_document;
    QVector<QDomElement> m_elements;
    QStringList m_names;
    QStringList m_values;
};

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned seed)
{
    Document document(data, size, seed);
    // One valid document in 25 still gets plain byte changes, so that broken XML is tried too.
    if (!document.isValid() || document.oneIn(25))
        return LLVMFuzzerMutate(data, size, maxSize);
    // At least one change, and after each a chance of three in four for another, so four on
    // average.
    do {
        document.mutate();
    } while (!document.oneIn(4));
    return document.write(data, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t *first, size_t firstSize, const uint8_t *second,
                                            size_t secondSize, uint8_t *result, size_t maxSize, unsigned seed)
{
    Document document(first, firstSize, seed);
    const Document other(second, secondSize, seed);
    if (!document.isValid() || !other.isValid())
        return 0;
    document.crossWith(other);
    return document.write(result, maxSize);
}

#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QVariant>
#include <QXmlStreamReader>

class QBrush;
class QColor;
class QPen;
class VedadoDef;
class VedadoFieldItem;
class VedadoItem;
class VedadoPageOption;
class VedadoSection;

/// Reads a report definition document. It walks the document and builds the items; what becomes of the other elements
/// is up to the hooks of a subclass. Sections, items and data sources read their own attributes with its helpers.
class VedadoXMLReader : public QXmlStreamReader
{
public:
    VedadoXMLReader();
    virtual ~VedadoXMLReader();

    /// Reads from \a device, or without one from \a xml. On failure the stream holds the error and its place, and
    /// what was read before it stays in the definition.
    virtual bool read(QIODevice *device, const QString &xml = QString());

    void setReportDef(VedadoDef *def) { m_def = def; }
    VedadoDef *reportDef() const { return m_def; }
    void setPageOption(VedadoPageOption *option) { m_option = option; }
    void setLanguage(const QString &language) { m_language = language; }
    QString language() const { return m_language; }

    /// Whether the current element has the attribute with a value that is not empty.
    bool isAttrib(const QString &name) const;
    /// Valid until the reader moves on.
    QStringRef attrib(const QString &name) const;
    QString attribToString(const QString &name) const;
    int attribToInt(const QString &name) const;
    double attribToReal(const QString &name) const;
    /// True for exactly "true" and "1".
    bool attribToBool(const QString &name) const;

    // These leave unchanged what the element has no attribute for.
    void readColor(const QString &name, QColor &color) const;
    void readPen(QPen &pen) const;
    void readBrush(QBrush &brush) const;
    /// Without "fontName" the font starts from the reader's default font.
    void readFont(QFont &font);

    Qt::Alignment readAlignment() const;
    double readLineWidth() const;
    QPointF readPos() const;
    QPointF readPosFrom() const;
    QPointF readPosTo() const;
    QSizeF readSize() const;

    /// Reads the parameter elements inside the current element, up to its end tag.
    void readParameters(QHash<QString, QVariant> &parameters);
    /// Reads the current "par" element.
    virtual void readParameter(QHash<QString, QVariant> &parameters);
    /// Skips the rest of the current element.
    void readUnknownElement();

protected:
    /// Sets the root tag and the page options to fill.
    virtual void init() = 0;
    void setRootTag(const QString &tag) { m_rootTag = tag; }
    QString rootTag() const { return m_rootTag; }
    /// The sections of the document so far, in reading order.
    QList<VedadoSection *> &sectionsRead() { return m_sectionsRead; }

    virtual void setDefaultFont(QFont &font);
    virtual void setDefaultPen(QPen &pen);
    virtual void setDefaultBrush(QBrush &brush);

    virtual void readReport();
    virtual bool readOptions();
    virtual void readSection(VedadoSection *section);
    virtual void readItems(VedadoSection *section);

    // The element hooks skip their element. An override must consume it up to and including its end tag.
    virtual void readHtmlText();
    virtual void readPage();
    virtual void readDataSources();
    virtual void readDataSource();
    virtual void readVariables();
    virtual void readVariable();
    virtual void readScripts();
    virtual void readScript();
    virtual void readParameters();
    virtual void readPageHeader();
    virtual void readPageFooter();
    virtual void readReportHeader();
    virtual void readReportFooter();
    virtual void readDetails();

    // The item hooks, in the order in which they are called.
    virtual void readField(VedadoFieldItem *item);
    virtual void beforeReadItem(VedadoItem *item);
    virtual void afterReadItem(VedadoItem *item);
    /// Hands the item to its section, which owns it from then on.
    virtual void addItem(VedadoItem *item, VedadoSection *section);
    virtual void afterAddItem(VedadoItem *item);

    /// Called once at the end of read(), also after an error.
    virtual void afterRead();

private:
    QString m_rootTag;
    QString m_language;
    VedadoPageOption *m_option = nullptr;
    VedadoDef *m_def = nullptr;
    QList<VedadoSection *> m_sectionsRead;
    /// The font that readFont() gave last, which an equal font shares.
    QFont m_lastFont;
};

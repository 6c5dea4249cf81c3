#pragma once

#include <QHash>
#include <QVariant>
#include <QXmlStreamWriter>

class QBrush;
class QFont;
class QPen;
class QPointF;
class QSizeF;
class VedadoDataSource;
class VedadoScript;
class VedadoSection;
class VedadoVariable;

/// Writes a report definition document: the frame here, its parts in the hooks of a subclass. Sections, items and data
/// sources write their own attributes with its helpers.
class VedadoXMLWriter : public QXmlStreamWriter
{
public:
    VedadoXMLWriter();
    explicit VedadoXMLWriter(QIODevice *device);
    explicit VedadoXMLWriter(QString *target);
    virtual ~VedadoXMLWriter();

    /// Writes the whole document to \a device, or without one to the constructor's target.
    /// False when the device refused it, or the encoding cannot hold one of its characters.
    bool write(QIODevice *device = nullptr);

    void writeBool(const QString &name, bool value);
    void writeInt(const QString &name, int value);
    /// Six significant digits.
    void writeReal(const QString &name, double value);
    /// Three decimals: the form of every length.
    static QString qrealToString(double value);

    void writePos(const QPointF &position);
    void writePosFrom(const QPointF &position);
    void writePosTo(const QPointF &position);
    void writeSize(const QSizeF &size);
    void writeWidth(double width);
    void writeHeight(double height);
    void writeLineWidth(double width);
    void writePen(const QPen &pen);
    void writeBrush(const QBrush &brush);
    void writeFont(const QFont &font);
    void writeAlignment(Qt::Alignment alignment);

    /// One "par" element for each entry, in the order of their names.
    void writeParameters(const QHash<QString, QVariant> &parameters);

protected:
    virtual QString reportName() const;
    virtual QString reportType() const;

    virtual void writeReport();
    /// Writes the section's attributes on the current element.
    virtual void writeSection(VedadoSection *section);
    /// Writes the section's items from the bottom-most to the top-most.
    virtual void writeItems(VedadoSection *section);
    virtual void writeParameter(const QString &tag, const QString &id, const QVariant &value);
    virtual void writeScript(const QString &id, const VedadoScript *script);

    // The parts of the document, in its order; the base writes none of them.
    virtual void writeOptions();
    virtual void writeDataSources();
    virtual void writeDataSource(VedadoDataSource *source);
    virtual void writeVariables();
    virtual void writeVariable(VedadoVariable *variable);
    virtual void writeScripts();
    virtual void writePageHeader();
    virtual void writePageFooter();
    virtual void writeReportHeader();
    virtual void writeReportFooter();
    virtual void writeDetails();
};

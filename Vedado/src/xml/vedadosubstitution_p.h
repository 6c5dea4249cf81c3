#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

/// Puts parameter texts into the text of a definition document, as VedadoSource::addParameter() describes.
/// It scans the markup itself, because the document must otherwise stay as written, well-formed or not.
class VedadoSubstitution
{
public:
    VedadoSubstitution(const QString &document, const QHash<QString, QString> &parameters);

    QString result() const { return m_result; }
    /// The parameters of which a "$P{name}" was left for the evaluator.
    const QSet<QString> &deferredNames() const { return m_deferredNames; }

private:
    enum Place { Text, CData, Attribute };

    void scanTag(const QString &tag);
    void substitute(const QString &text, Place place, bool isCode);
    bool inCodeElement() const { return !m_codeElements.isEmpty() && m_codeElements.last(); }

    const QHash<QString, QString> m_parameters;
    QString m_result;
    QSet<QString> m_deferredNames;
    QVector<bool> m_codeElements; ///< For each open element, whether its text is SQL or script.
    bool m_inEmbeddedScript = false;
};

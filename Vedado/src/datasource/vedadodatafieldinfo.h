/*
 * Holds three strings that are given together at construction; afterwards only assigning a whole
 * object changes them.
 */
#pragma once

#include <QString>

/// Describes one field of a data source to the designer.
class VedadoDataFieldInfo
{
public:
    VedadoDataFieldInfo() = default;
    VedadoDataFieldInfo(const QString &name, const QString &briefDescription, const QString &longDescription)
        : m_name(name), m_briefDescription(briefDescription), m_longDescription(longDescription)
    {}
    // The declared copy operations suppress the implicit moves, so a move copies, which is cheap
    // because QString shares its data.
    VedadoDataFieldInfo(const VedadoDataFieldInfo &) = default;
    VedadoDataFieldInfo &operator=(const VedadoDataFieldInfo &) = default;
    virtual ~VedadoDataFieldInfo() = default;

    QString name() const { return m_name; }
    QString briefDescription() const { return m_briefDescription; }
    QString longDescription() const { return m_longDescription; }

private:
    QString m_name;
    QString m_briefDescription;
    QString m_longDescription;
};

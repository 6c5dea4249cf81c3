#pragma once

#include <QString>
#include <QVariant>

/// A typed value with an id: the base of parameters, variables and the data records of items.
class VedadoData
{
public:
    enum DataType : int { Text = 0, Numeric = 1, Date = 2, DateTime = 3, Time = 4, Boolean = 5, Image = 6, Custom = 7 };

    VedadoData() = default;
    explicit VedadoData(DataType type) : m_dataType(type) {}

    QVariant value() const { return m_value; }
    /// The value itself, for changing in place.
    QVariant &valueRef() { return m_value; }
    /// Keeps the data type.
    void setValue(const QVariant &value) { m_value = value; }
    void setValue(const QVariant &value, DataType type);

    DataType dataType() const { return m_dataType; }
    void setDataType(DataType type) { m_dataType = type; }
    /// Takes a name as typeName() gives it, in any case; an unknown name changes nothing.
    void setDataType(const QString &name);
    QString typeName() const;

    QString id() const { return m_id; }
    /// The id "%" stands for a fresh random id of five characters.
    void setID(const QString &id);

private:
    QVariant m_value;
    DataType m_dataType = Custom;
    QString m_id = QStringLiteral("0");
};

#pragma once

#include "vedadodatasource.h"

#include <QAbstractItemModel>

/// The top-level rows of an item model that the host has registered with the definition.
/// open() and update() emit both update requests, so that the host can refill the model for a new parent key.
class VedadoItemModelDataSource : public VedadoDataSource
{
    Q_OBJECT
public:
    explicit VedadoItemModelDataSource(QObject *parent = nullptr);

    QString modelID() const { return m_modelId; }
    void setModelID(const QString &id) { m_modelId = id; }
    QAbstractItemModel *itemModel() const { return m_model; }
    /// The model stays the host's.
    void setItemModel(QAbstractItemModel *model);
    /// False, with the error stored, when there is no model.
    virtual bool checkModel();

    /// Also takes the model from the definition; false when it has none under modelID().
    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    void evaluate(VedadoEvaluator *evaluator) override;
    bool open() override;
    bool close() override;
    bool update() override;

    bool first() override;
    bool last() override;
    bool next() override;
    bool previous() override;
    bool hasNext() override;
    bool seek(int row) override;
    bool isValid() const override;

    int size() const override;
    int rowCount() const override;
    int columnCount() const override;

    QVariant value(const QString &column, bool *ok = nullptr, int role = DefaultRole) const override;
    QVariant value(int column, bool *ok = nullptr, int role = DefaultRole) const override;

    QString columnName(int column) const override;
    QString columnTitle(int column) const override;
    QString columnToolTip(int column) const override;
    QString rowTitle(int row) const override;
    /// Knows the header's edit texts, "col2" and "2"; any other name is column 0.
    int columnIndexByName(const QString &column) const override;

private:
    void fetchAllRows();
    QVariant columnHeader(int column, Qt::ItemDataRole role) const;
    QModelIndex cellIndex(int column) const;
    int findColumn(const QString &name) const;
    void forgetColumns() { m_columnIndexes.clear(); }

    QPointer<QAbstractItemModel> m_model;
    /// The columns that names were found in, until the model changes its header or its columns.
    mutable QHash<QString, int> m_columnIndexes;
    QString m_modelId;
    QString m_updateText;
};

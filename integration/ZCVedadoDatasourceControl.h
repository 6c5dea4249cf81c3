#pragma once

#include <QWidget>

/// The base of the platform's control for the item-model page of the data-source dialog. The subclass shows the
/// source's model id, the model id of its parent source and the parent's id, and emits contenidoChanged() with the
/// model id and parent id that the user chooses.
class ZCVedadoDatasourceControl : public QWidget
{
    Q_OBJECT
public:
    explicit ZCVedadoDatasourceControl(QWidget *parent = nullptr);

signals:
    void contenidoChanged(QString szTablaProceso, QString szDatasourceRelacion);

public slots:
    /// Shows what the dialog's current source holds; the base shows nothing.
    virtual void SetContenido(QString szTablaProceso, QString szItemModelIdRelacion, QString szDatasourceRelacion);
};

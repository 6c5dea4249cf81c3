#pragma once

class QObject;
class Vedado;

/// Lets a host give the designer its own kind of report object.
class VedadoFactory
{
public:
    virtual ~VedadoFactory();

    virtual Vedado *createReport(QObject *parent);
};

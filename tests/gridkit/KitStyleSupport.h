#pragma once

#include "Pictures.h"

#include <KrvCommonStylePrivate.h>

#include <QPainter>
#include <QWidget>

/// An object that the style takes for one of a host's classes, which it knows by name only.
template <typename Base = QWidget>
class StandIn : public Base
{
public:
    explicit StandIn(const QByteArray &className, QWidget *parent = nullptr)
        : Base(parent), m_className("Korvan::" + className)
    {}

    void *qt_metacast(const char *name) override { return m_className == name ? this : Base::qt_metacast(name); }

private:
    const QByteArray m_className;
};

/// A derived style that lets a test reach its private part.
class OpenStyle : public Korvan::CommonStyle
{
public:
    explicit OpenStyle(Korvan::CommonStylePrivate *part = new Korvan::CommonStylePrivate) : CommonStyle(*part) {}

    using CommonStyle::d;
};

/*
 * Creates ZFont objects for scripts and C++ and settles who frees them. Where the widget or
 * context belongs to a script engine, the new object is left to that engine's garbage collector;
 * otherwise FromWidget() makes it a child of the widget and ToVariant() returns a plain QFont.
 */
#include "ZFont.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QWidget>

namespace {

/// An engine frees what a slot returns, but the value of a property only when told to.
ZFont *newScriptOwnedFont(const QFont &font)
{
    // Made without a parent, since the collector does not delete an object that has one.
    auto *pFont = new ZFont(font);
    QQmlEngine::setObjectOwnership(pFont, QQmlEngine::JavaScriptOwnership);
    return pFont;
}

} // namespace

ZFont::ZFont(QObject *pParent) : QObject(pParent) {}

ZFont::ZFont(const QFont &font, QObject *pParent) : QObject(pParent), m_font(font) {}

ZFont::ZFont(const QString &szFamily, QObject *pParent) : QObject(pParent), m_font(szFamily) {}

ZFont::ZFont(const QString &szFamily, int nPointSize, QObject *pParent) : QObject(pParent), m_font(szFamily, nPointSize)
{}

ZFont *ZFont::FromWidget(const QWidget *pWidget)
{
    if (qjsEngine(pWidget))
        return newScriptOwnedFont(pWidget->font());
    // The cast is needed because a parent must be non-const; the widget's font is just read.
    return new ZFont(pWidget->font(), const_cast<QWidget *>(pWidget));
}

void ZFont::ApplyTo(QWidget *pWidget, const ZFont *pFont)
{
    if (pFont)
        pWidget->setFont(pFont->m_font);
}

QVariant ZFont::ToVariant(const QObject *pContext, const QFont &font)
{
    if (pContext && qjsEngine(pContext))
        return QVariant::fromValue(newScriptOwnedFont(font));
    return font;
}

void ZFont::setLetterSpacing(int nLetterSpacingType, double nSpacing)
{
    // Type 0 reads nSpacing as a percentage, where 100 leaves the spacing unchanged, and type 1 as
    // extra pixels.
    m_font.setLetterSpacing(QFont::SpacingType(nLetterSpacingType), nSpacing);
}

// Qt has deprecated these four, but scripts still call them.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

bool ZFont::rawMode() const
{
    return m_font.rawMode();
}

void ZFont::setRawMode(bool bEnable)
{
    m_font.setRawMode(bEnable);
}

QString ZFont::lastResortFamily() const
{
    return m_font.lastResortFamily();
}

QString ZFont::lastResortFont() const
{
    return m_font.lastResortFont();
}

QT_WARNING_POP

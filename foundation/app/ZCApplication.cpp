/*
 * Names the application, tells Qt where its plugins are and manages the widget style from start-up
 * to saving. The constructor notes the style in use before it installs a ZCProxyStyle, and later
 * choices pass through installStyle() or installProxy(). LoadSettings() and SaveSettings() carry
 * the style's key and a flag for the system's style between runs; a set flag wins over the key.
 * The style code first looks for a QApplication, since a program without widgets has no style to
 * set.
 */
#include "ZCApplication.h"

#include "ZCLog_p.h"
#include "ZCProxyStyle.h"
#include "ZCSettings.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>

namespace {

// Borrowed, not owned: the constructor sets it as its last step and the destructor clears it.
ZCApplication *g_pTheApplication = nullptr;

const QLatin1String StyleKey("Style");
const QLatin1String SystemStyleKey("IsTheSystemStyle");
const QLatin1String DefaultStyle("Fusion");

/// Null in a program without widgets.
QApplication *widgetApplication()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

} // namespace

ZCApplication *GetApplication()
{
    return g_pTheApplication;
}

void ZCApplication::OnInitMain()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
}

ZCApplication::ZCApplication(const QString &szAppName, QObject *pParent) : QObject(pParent)
{
    // Comes before the first ZCSettings, which takes its store from the application name.
    QCoreApplication::setApplicationName(szAppName);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QLatin1String("/plugins"));

    if (widgetApplication()) {
        // Read before setStyle() below, while QApplication still has the style it started with.
        m_systemStyleKey = currentStyleKey();
        if (!ZCSettings().contains(StyleKey))
            QApplication::setStyle(new ZCProxyStyle);
    }

    const auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (gui && gui->devicePixelRatio() > 1.0)
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    g_pTheApplication = this;
}

ZCApplication::~ZCApplication()
{
    g_pTheApplication = nullptr;
}

void ZCApplication::GetNombreCurrentEstilo(QString &szName) const
{
    if (!widgetApplication())
        return;

    // A style sheet hides the proxy behind a style of Qt's own; the remembered one still tells the base.
    QStyle *style = QApplication::style();
    if (const auto *proxy = qobject_cast<QProxyStyle *>(style))
        style = proxy->baseStyle();
    else if (m_proxyStyle)
        style = m_proxyStyle->baseStyle();

    for (const QString &key : QStyleFactory::keys()) {
        // QStyleFactory gives a style its key in lower case as object name, so "fusion" has to
        // match "Fusion".
        if (key.compare(style->objectName(), Qt::CaseInsensitive) == 0) {
            szName = key;
            return;
        }
    }
}

QString ZCApplication::currentStyleKey() const
{
    QString key;
    GetNombreCurrentEstilo(key);
    return key;
}

bool ZCApplication::SetCurrentEstilo(const QString &szName, bool bFallBackToSystem)
{
    // Cleared first, because the fallback sets it again; the result stays false even when the
    // fallback has installed a style.
    m_isSystemStyle = false;
    if (installStyle(szName))
        return true;
    if (bFallBackToSystem)
        SetCurrentEstiloSistema();
    return false;
}

bool ZCApplication::SetCurrentEstiloSistema()
{
    m_isSystemStyle = true;
    // With "Fusion" as the system's key and "Windows" current, "Fusion" is created afresh. If it
    // is current already, a new proxy goes round the desktop's default style and the result is
    // false.
    if (!widgetApplication() || currentStyleKey() != m_systemStyleKey)
        return installStyle(m_systemStyleKey);
    installProxy(new ZCProxyStyle);
    return false;
}

bool ZCApplication::installStyle(const QString &key)
{
    // Null for a key that no style answers to, and then the current style stays.
    QStyle *base = widgetApplication() ? QStyleFactory::create(key) : nullptr;
    if (base)
        installProxy(new ZCProxyStyle(base));
    return base != nullptr;
}

void ZCApplication::installProxy(QProxyStyle *proxy)
{
    m_proxyStyle = proxy;
    QApplication::setStyle(proxy);
}

void ZCApplication::LoadSettings()
{
    if (!widgetApplication())
        return;

    const ZCSettings settings;
    const QString name = settings.value(StyleKey).toString();
    // Without a saved flag the member decides; while that is false the saved name is tried, and an
    // unknown name ends in the system's style.
    if (settings.value(SystemStyleKey, m_isSystemStyle).toBool())
        SetCurrentEstiloSistema();
    else
        SetCurrentEstilo(name.isEmpty() ? DefaultStyle : name, true);
}

void ZCApplication::SaveSettings()
{
    if (!widgetApplication())
        return;

    ZCSettings settings;
    settings.setValue(StyleKey, currentStyleKey());
    settings.setValue(SystemStyleKey, m_isSystemStyle);
}

QColor ZCApplication::GetColorApp(EColorApp role) const
{
    switch (role) {
    case ColorAppResaltado:
    case ColorAppFondoSeleccion:
        return Qt::blue;
    case ColorAppTexto:
    case ColorAppBorde:
        return Qt::black;
    case ColorAppFondo:
    case ColorAppTextoSeleccion:
        return Qt::white;
    case ColorAppNinguno:
        break;
    }
    return {};
}

void ZCApplication::SetCSSNieve()
{
    QFile sheet(QStringLiteral(":/Resources/nieve.qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        qCDebug(lcFoundation).noquote() << tr("No se ha podido cargar hoja de estilo WASM");
    else if (QApplication *application = widgetApplication())
        application->setStyleSheet(QString::fromUtf8(sheet.readAll().constData()));
}

bool ZCApplication::CheckArg(const QString &szPrefix, const QString &szArgument, QString &szValue)
{
    // With the prefix "/f:", the argument /f:"a b" gives a b. The comparison heeds case, and a
    // mismatch leaves szValue untouched.
    if (szArgument.leftRef(szPrefix.size()) != szPrefix)
        return false;
    szValue = szArgument.mid(szPrefix.size()).remove(QLatin1Char('"'));
    return true;
}

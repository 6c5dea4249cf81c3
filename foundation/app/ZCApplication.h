#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QProxyStyle;

enum EColorApp : int {
    ColorAppNinguno = 0,
    ColorAppResaltado = 1,
    ColorAppTexto = 2,
    ColorAppFondo = 3,
    ColorAppBorde = 4,
    ColorAppFondoSeleccion = 5,
    ColorAppTextoSeleccion = 6
};

/// The platform's application object, one to a process. It names the application and keeps the choice of style.
///
/// A host calls OnInitMain(), creates its QApplication and then this object, calls LoadSettings(), and only then
/// builds its windows. Without a QApplication the style operations do nothing.
class ZCApplication : public QObject
{
    Q_OBJECT
public:
    /// Turns high-DPI scaling on, which Qt accepts only before the QApplication exists.
    static void OnInitMain();

    explicit ZCApplication(const QString &szAppName, QObject *pParent = nullptr);
    ~ZCApplication() override;

    /// Gives the QStyleFactory key of the current style; leaves szName as it is when no key matches.
    void GetNombreCurrentEstilo(QString &szName) const;
    /// The key of the style that was current when this object was made; empty when no key matched.
    const QString &GetNombreEstiloSistema() const { return m_systemStyleKey; }
    /// Whether the choice is "the system's style" rather than a named one.
    bool IsEstiloSistema() const { return m_isSystemStyle; }

    /// True when the named style was installed.
    bool SetCurrentEstilo(const QString &szName, bool bFallBackToSystem = true);
    /// True only when the system's style was not the current one and could be created again.
    bool SetCurrentEstiloSistema();

    /// Applies the saved choice of style, Fusion when there is none.
    void LoadSettings();
    void SaveSettings();

    /// An invalid colour for an unknown role.
    virtual QColor GetColorApp(EColorApp role) const;
    /// Applies the style sheet that the host supplies as ":/Resources/nieve.qss".
    virtual void SetCSSNieve();

    /// Whether a command-line argument starts with a prefix. If so, szValue gets the rest without its double quotes.
    static bool CheckArg(const QString &szPrefix, const QString &szArgument, QString &szValue);

private:
    QString currentStyleKey() const;
    bool installStyle(const QString &key);
    void installProxy(QProxyStyle *proxy);

    QPointer<QProxyStyle> m_proxyStyle; ///< Owned by QApplication, which deletes it when another style comes.
    QString m_systemStyleKey;
    bool m_isSystemStyle = false;
};

/// The application object; null before it is constructed and once it is destroyed.
ZCApplication *GetApplication();

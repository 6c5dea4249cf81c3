/*
 * Wraps a QFont in a QObject so that scripts can create, read and change fonts. The slots pass
 * their values to and from the one m_font, and the enums give scripts names for the numbers that
 * some of them take. FromWidget() and ApplyTo() serve a widget's property, and ToVariant() hands
 * over a font on its own. No signal announces a change, so a changed object has to be passed to
 * ApplyTo() before a widget shows it.
 */
#pragma once

#include <QFont>
#include <QObject>
#include <QVariant>

class QWidget;

/// A font as scripts see it, and the type of every scriptable widget's `font` property.
/// It holds a copy: a widget changes only when the object is written back to its property.
class ZFont : public QObject
{
    Q_OBJECT
public:
    // The enums in this class repeat QFont's numbers, because the setters cast a plain int to
    // QFont's type; a number that differed would select another setting.
    enum Capitalization { MixedCase = 0, AllUppercase = 1, AllLowercase = 2, SmallCaps = 3, Capitalize = 4 };
    Q_ENUM(Capitalization)

    enum HintingPreference {
        PreferDefaultHinting = 0,
        PreferNoHinting = 1,
        PreferVerticalHinting = 2,
        PreferFullHinting = 3
    };
    Q_ENUM(HintingPreference)

    enum SpacingType { PercentageSpacing = 0, AbsoluteSpacing = 1 };
    Q_ENUM(SpacingType)

    enum Style { StyleNormal = 0, StyleItalic = 1, StyleOblique = 2 };
    Q_ENUM(Style)

    enum StyleHint {
        // Helvetica and SansSerif share a number, as do the next three pairs, so styleHint()
        // cannot tell which name was used.
        Helvetica = 0,
        SansSerif = 0,
        Times = 1,
        Serif = 1,
        Courier = 2,
        TypeWriter = 2,
        OldEnglish = 3,
        Decorative = 3,
        System = 4,
        AnyStyle = 5,
        Cursive = 6,
        Monospace = 7,
        Fantasy = 8
    };
    Q_ENUM(StyleHint)

    enum StyleStrategy {
        // Single bits, which can be added: PreferMatch with PreferAntialias is 32 + 128 = 160.
        PreferDefault = 1,
        PreferBitmap = 2,
        PreferDevice = 4,
        PreferOutline = 8,
        ForceOutline = 16,
        PreferMatch = 32,
        PreferQuality = 64,
        PreferAntialias = 128,
        NoAntialias = 256,
        OpenGLCompatible = 512,
        ForceIntegerMetrics = 1024,
        NoFontMerging = 32768
    };
    Q_ENUM(StyleStrategy)

    enum Weight { Light = 25, Normal = 50, DemiBold = 63, Bold = 75, Black = 87 };
    Q_ENUM(Weight)

    Q_INVOKABLE explicit ZFont(QObject *pParent = nullptr);
    // Q_INVOKABLE puts a constructor in the meta-object, through which a script engine can offer
    // it to scripts.
    Q_INVOKABLE explicit ZFont(const QFont &font, QObject *pParent = nullptr);
    Q_INVOKABLE explicit ZFont(const QString &szFamily, QObject *pParent = nullptr);
    // A point size of zero or less takes the system's default size.
    Q_INVOKABLE ZFont(const QString &szFamily, int nPointSize, QObject *pParent = nullptr);

    /// Reads a widget's `font` property. The new object belongs to the widget's script engine or, when it has none,
    /// to the widget.
    static ZFont *FromWidget(const QWidget *pWidget);
    /// Writes a widget's `font` property. A null font changes nothing.
    static void ApplyTo(QWidget *pWidget, const ZFont *pFont);

    /// A new ZFont for the context's script engine to own or, when the context has none, the QFont itself.
    static QVariant ToVariant(const QObject *pContext, const QFont &font);

public slots:
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QString defaultFamily() const { return m_font.defaultFamily(); }
    QString family() const { return m_font.family(); }
    void setFamily(const QString &szFamily) { m_font.setFamily(szFamily); }
    // True for weights above medium, so DemiBold counts as well as Bold.
    bool bold() const { return m_font.bold(); }
    // Overwrites the weight: true sets 75 and false sets 50, whatever setWeight() gave before.
    void setBold(bool bEnable) { m_font.setBold(bEnable); }
    // Also true for StyleOblique.
    bool italic() const { return m_font.italic(); }
    void setItalic(bool bEnable) { m_font.setItalic(bEnable); }
    bool overline() const { return m_font.overline(); }
    void setOverline(bool bEnable) { m_font.setOverline(bEnable); }
    bool underline() const { return m_font.underline(); }
    void setUnderline(bool bEnable) { m_font.setUnderline(bEnable); }
    bool kerning() const { return m_font.kerning(); }
    void setKerning(bool bEnable) { m_font.setKerning(bEnable); }
    bool fixedPitch() const { return m_font.fixedPitch(); }
    void setFixedPitch(bool bEnable) { m_font.setFixedPitch(bEnable); }
    // Defined in ZFont.cpp, inside the block that turns off Qt's deprecation warnings.
    bool rawMode() const;
    void setRawMode(bool bEnable);
    bool strikeOut() const { return m_font.strikeOut(); }
    void setStrikeOut(bool bEnable) { m_font.setStrikeOut(bEnable); }
    int stretch() const { return m_font.stretch(); }
    // In percent of the normal width: 150 makes the letters half as wide again.
    void setStretch(int nFactor) { m_font.setStretch(nFactor); }
    // A font has its size in pixels or in points: after setPointSize() this is -1, and after
    // setPixelSize() pointSize() is -1.
    int pixelSize() const { return m_font.pixelSize(); }
    void setPixelSize(int nPixelSize) { m_font.setPixelSize(nPixelSize); }
    int pointSize() const { return m_font.pointSize(); }
    void setPointSize(int nPointSize) { m_font.setPointSize(nPointSize); }
    int capitalization() const { return m_font.capitalization(); }
    void setCapitalization(int nCap) { m_font.setCapitalization(QFont::Capitalization(nCap)); }
    int hintingPreference() const { return m_font.hintingPreference(); }
    void setHintingPreference(int nHintPref) { m_font.setHintingPreference(QFont::HintingPreference(nHintPref)); }
    int style() const { return m_font.style(); }
    void setStyle(int nStyle) { m_font.setStyle(QFont::Style(nStyle)); }
    int styleHint() const { return m_font.styleHint(); }
    // QFont sets hint and strategy together, so this puts the strategy back to PreferDefault; call
    // setStyleStrategy() afterwards.
    void setStyleHint(int nStyleHint) { m_font.setStyleHint(QFont::StyleHint(nStyleHint), QFont::PreferDefault); }
    QString styleName() const { return m_font.styleName(); }
    void setStyleName(const QString &szStyleName) { m_font.setStyleName(szStyleName); }
    int styleStrategy() const { return m_font.styleStrategy(); }
    void setStyleStrategy(int nStyleStrategy) { m_font.setStyleStrategy(QFont::StyleStrategy(nStyleStrategy)); }
    int weight() const { return m_font.weight(); }
    // Qt 5's scale from 0 to 99, not that of CSS: bold is 75 here and 700 there.
    void setWeight(int nWeight) { m_font.setWeight(nWeight); }
    QString key() const { return m_font.key(); }
    // Takes the text that toString() gives; false when it cannot be parsed.
    bool fromString(const QString &szDescrip) { return m_font.fromString(szDescrip); }
    QString toString() const { return m_font.toString(); }
    QString lastResortFamily() const;
    QString lastResortFont() const;
    bool exactMatch() const { return m_font.exactMatch(); }
    // Drops the fraction, so a spacing of 1.5 reads as 1, and does not tell the spacing type.
    int letterSpacing() const { return int(m_font.letterSpacing()); }
    void setLetterSpacing(int nLetterSpacingType, double nSpacing);
    double wordSpacing() const { return m_font.wordSpacing(); }
    void setWordSpacing(double nSpacing) { m_font.setWordSpacing(nSpacing); }

private:
    QFont m_font;
};

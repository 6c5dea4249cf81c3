#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
struct zint_symbol;

/// Encodes a barcode with the zint library and paints its modules with a QPainter.
/// The symbol is kept, and encoded again only after a setting has changed.
class VedadoZint
{
public:
    /// The symbologies that are treated specially. Any other of zint's numbers may be set too.
    enum Symbology {
        Ean = 13,
        Code128 = 20,
        Code16K = 23,
        Code49 = 24,
        UpcA = 34,
        UpcE = 37,
        Pdf417 = 55,
        MaxiCode = 57,
        Isbn = 69,
        CodablockF = 74,
        EanComposite = 130,
        UpcAComposite = 135,
        UpcEComposite = 136,
        LastComposite = 139
    };

    enum BorderType { NoBorder = 0, Bind = 2, Box = 4 };

    /// All modes draw alike: the symbol keeps its proportions and is centred.
    enum AspectRatioMode { IgnoreAspectRatio = 0, KeepAspectRatio = 1, CenterBarCode = 2 };

    static constexpr int DefaultHeight = 50;
    static constexpr int AutomaticLevel = -1;

    VedadoZint();
    ~VedadoZint();

    int symbol() const { return m_symbology; }
    void setSymbol(int symbology) { change(m_symbology, symbology); }
    /// One of zint's input modes. The default is Unicode with escape sequences.
    void setInputMode(int mode) { change(m_inputMode, mode); }
    QString text() const { return m_text; }
    void setText(const QString &text) { change(m_text, text); }
    /// For composite and MaxiCode symbols. Its first 99 characters count, as Latin-1.
    QString primaryMessage() const { return m_primaryMessage; }
    void setPrimaryMessage(const QString &message) { change(m_primaryMessage, message); }

    /// The size of the encoded symbol in modules, with its border.
    int height();
    int width();
    void setHeight(int modules) { change(m_height, modules); }
    /// Columns, version or size, depending on the symbology.
    void setWidth(int option2) { change(m_option2, option2); }
    /// For every symbology but PDF417.
    void setOption3(int option3) { change(m_option3, option3); }
    /// Only stored: zint takes no limit on the code words.
    int pdf417CodeWords() const { return m_pdf417CodeWords; }
    void setPdf417CodeWords(int count) { m_pdf417CodeWords = count; }

    /// The error-correction level and MaxiCode's mode are one setting.
    int securityLevel() const { return m_securityLevel; }
    void setSecurityLevel(int level) { change(m_securityLevel, level); }
    int mode() const { return securityLevel(); }
    void setMode(int mode) { setSecurityLevel(mode); }

    /// Used by saveFile() alone.
    float scale() const { return m_scale; }
    void setScale(float scale) { m_scale = scale; }
    void setDotSize(float size) { change(m_dotSize, size); }
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color) { m_foreColor = color; }
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color) { m_backColor = color; }

    /// Encoding changes the border and the whitespace to what the symbology demands.
    BorderType borderType() const { return m_borderType; }
    void setBorderType(BorderType type) { change(m_borderType, type); }
    int borderWidth() const { return m_borderWidth; }
    /// A width outside 0 to 16 modules counts as 0.
    void setBorderWidth(int modules);
    int whiteSpace() const { return m_whiteSpace; }
    void setWhitespace(int modules) { change(m_whiteSpace, modules); }
    void setHideText(bool hide) { change(m_hideText, hide); }
    /// Only stored.
    void setTargetSize(int width, int height) { m_targetSize = QSize(width, height); }

    /// zint's result of the last encoding: 0 success, 1 to 4 a warning, 5 and more an error.
    int getError() const { return m_result; }
    const QString &lastError() const { return m_message; }
    QString error_message() const { return m_message; }
    /// True after a warning too.
    bool hasErrors() const { return !m_message.isEmpty(); }

    void encode();
    /// Whether that module of the last encoded symbol is dark.
    bool module_set(int row, int column) const;
    /// Fills the rectangle and draws the symbol in it. After an error it draws only zint's message.
    void render(QPainter &painter, const QRectF &rect, AspectRatioMode mode = IgnoreAspectRatio);
    /// Has zint write the symbol, in the format that the file name's extension stands for.
    bool saveFile(const QString &fileName);

private:
    struct SymbolDeleter
    {
        void operator()(zint_symbol *symbol) const;
    };

    template <typename T>
    void change(T &setting, const T &value)
    {
        m_encoded = m_encoded && setting == value;
        setting = value;
    }

    void createSymbol();
    double borderExtent() const;

    int m_symbology = Code128;
    int m_inputMode;
    QString m_text;
    QString m_primaryMessage;
    int m_height = DefaultHeight;
    int m_option2 = 0;
    int m_option3 = 0;
    int m_pdf417CodeWords = 928;
    int m_securityLevel = AutomaticLevel;
    float m_scale = 1.0f;
    float m_dotSize = 0.8f;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
    BorderType m_borderType = NoBorder;
    int m_borderWidth = 0;
    int m_whiteSpace = 0;
    bool m_hideText = false;
    QSize m_targetSize{0, 0};

    std::unique_ptr<zint_symbol, SymbolDeleter> m_symbol;
    bool m_encoded = false;
    int m_result = 0;
    QString m_message;
};

#pragma once

#include "vedadoitem.h"
#include "vedadozint.h"

/// A barcode's settings. A change shows after VedadoBarcodeItem::updateBarcode().
class VedadoBarcodeData : public VedadoItemData
{
public:
    enum BorderType : int { NoBorder = 0, Bind = 1, Box = 2 };

    using VedadoItemData::VedadoItemData;

    unsigned int barcodeType = VedadoZint::Ean;
    bool showText = true;
    int borderType = NoBorder;
    int borderWidth = 0;                         ///< In modules.
    int whiteSpace = 0;                          ///< In modules.
    double scale = 0;                            ///< Only stored.
    int heightRatio = VedadoZint::DefaultHeight; ///< In modules; 0 means the default.
    int cols = 0;                                ///< For the zint program only.
    int vers = 0;                                ///< For the zint program only.
    int secure = 0;                              ///< The error-correction level; 0 is automatic.
    int mode = 0;                                ///< MaxiCode's mode; 0 is automatic.
    QColor foreColor = Qt::black;
    QColor backColor = Qt::white;
    int rotation = 0; ///< In degrees.
    QString primary;  ///< The primary message of composite and MaxiCode symbols.

    QByteArray svg; ///< What the zint program wrote last.
    VedadoZint zint;

    /// What the design surface shows while the value is known only in a run.
    VedadoZint standIn;
    QString standInSource; ///< The text that the stand-in was encoded for.
    bool standInDue = true;
};

/// Shows its value as a barcode. It draws through the zint library or, once updateBarcodeCL() has been called, makes
/// its pictures from the SVG text of the zint program.
class VedadoBarcodeItem : public VedadoItem
{
public:
    explicit VedadoBarcodeItem(VedadoDef *def, QGraphicsItem *parent = nullptr);

    VedadoBarcodeData *barcodeData() { return static_cast<VedadoBarcodeData *>(itemData()); }
    const VedadoBarcodeData *barcodeData() const { return static_cast<const VedadoBarcodeData *>(itemData()); }

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;
    void setDefaultForEditor() override;
    QList<int> availableSourceTypes() const override;
    bool isEmpty() const override;
    void updateValue(VedadoOutput *output, VedadoEvaluator *evaluator) override;
    void paint(VedadoOutput *output, const QPointF &origin) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    /// Hands the value and the settings to the encoder.
    bool updateBarcode();
    /// Runs the zint program and keeps its output. Blocks until it ends; false when it does not start or end in time.
    bool updateBarcodeCL();

    void directZintRender(QPainter *painter, const QRectF &rect, bool showMessages);
    /// Draws the SVG text or, while there is none, as directZintRender() does.
    void render(QPainter *painter, const QRectF &rect, bool showError);
    void renderSvg(QPainter *painter, const QRectF &rect);
    void rotateBarCode(QPainter *painter, QRectF rect) const;

    /// The barcode on white. A rotated one is fitted into the picture.
    QPixmap toPixmap(const QSize &size);
    QImage toImage(const QSize &size);

    bool isComposite() const;
    /// Appends the symbologies on offer, in ascending order.
    static void getAllTypes(QList<unsigned int> &types);
    /// The short and the long name of a symbology; empty for one that is not on offer.
    static QString barcodeName(unsigned int type);
    static QString barcodeNameOld(unsigned int type);

private:
    void applySettings(VedadoZint &zint) const;
    /// The symbol of the item's text or, where the symbology takes no such text, of the default code.
    VedadoZint &standIn();
    void drawSymbol(QPainter *painter, const QRectF &rect, VedadoZint &zint, bool showMessages);
    QStringList programArguments() const;
    QTransform rotationFor(const QRectF &rect) const;
    bool isDrawnByProgram() const { return !barcodeData()->svg.isEmpty(); }
    bool isValueFromRun() const { return sourceType() != Static && sourceType() != File; }
};

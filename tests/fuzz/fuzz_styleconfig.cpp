// A style configuration, loaded into the kit's style, which then measures and draws with it.

#include "Fuzzing.h"
#include "KitStyleSamples.h"

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

void Fuzzing::run(const QByteArray &input)
{
    static Korvan::CommonStyle *style = Korvan::CommonStyle::ensureStyle();
    static const std::vector<StyleSample> samples = styleSamples();

    QMenu menu;
    menu.addAction("Open");
    menu.addSeparator();
    QToolButton button;
    button.setText("Open");

    writeFile("styleconfig.xml", input);
    style->setStyleConfig(QDir::tempPath() + '/', "Dark");
    menu.sizeHint();
    button.sizeHint();

    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Drawing them all would leave little time for anything else.
    constexpr size_t stride = 8;
    for (size_t index = size_t(input.size()) % stride; index < samples.size(); index += stride)
        samples[index].draw(style, QStyle::State_Enabled | QStyle::State_MouseOver, &painter, &button);
}

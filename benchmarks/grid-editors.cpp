// Painting idle cells through their editors: what one paint costs and how many heap blocks it takes, against
// measuring and drawing the same text straight with QPainter.

#include "Figures.h"

#include <KrvGridBlobEditor.h>
#include <KrvGridCheckBoxEditor.h>
#include <KrvGridDateTimeEditor.h>
#include <KrvGridMemoEditor.h>
#include <KrvGridNumericEditor.h>
#include <KrvGridPictureComboBoxEditor.h>
#include <KrvGridPictureEditor.h>
#include <KrvGridStringEditor.h>

#include <QApplication>
#include <QBuffer>
#include <QPainter>

#include <atomic>
#include <cstdlib>
#include <memory>

// Every heap block the process takes, counted while counting is on.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> blocks{0};
} // namespace

extern "C" void *__libc_malloc(size_t size);
extern "C" void *__libc_calloc(size_t count, size_t size);
extern "C" void *__libc_realloc(void *pointer, size_t size);

extern "C" void *malloc(size_t size)
{
    if (counting)
        ++blocks;
    return __libc_malloc(size);
}

extern "C" void *calloc(size_t count, size_t size)
{
    if (counting)
        ++blocks;
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *pointer, size_t size)
{
    if (counting)
        ++blocks;
    return __libc_realloc(pointer, size);
}

using namespace Korvan;

namespace {

constexpr int paints = 20000;
constexpr int runs = 3;
/// Text drawing follows where its caches fall: each kind is measured in several processes.
constexpr int processes = 3;
const QSize cellSize(160, 24);

/// A place that only paints.
class PaintSite : public GridEditorSite
{
public:
    void invalidate(bool) override {}
    GridModelDataBinding *dataBinding() const override { return nullptr; }
    QModelIndex modelIndex() const override { return {}; }
    QWidget *parent() const override { return nullptr; }
    QRect geometry() const override { return QRect(QPoint(), cellSize); }
    bool isEnabled() const override { return true; }
    bool isSelected() const override { return false; }
    void initOption(GridEditorStyleOption *option) override
    {
        option->rect = geometry();
        option->font = QApplication::font();
        option->palette = QApplication::palette();
        option->state = QStyle::State_Enabled | QStyle::State_Active;
    }
    void showHint(const QString &) const override {}
    void updateCursor(const QCursor &) override {}
    void linkActivated(const QString &) override {}
};

/// The least heap blocks a paint took, over the runs seen.
struct Measure
{
    double blocksPerPaint = std::numeric_limits<double>::max();

    /// One measured run of so many paints; returns its time.
    template <typename Paint>
    double run(Paint &&paint)
    {
        blocks = 0;
        counting = true;
        const double ms = millisecondsFor([&] {
            for (int i = 0; i < paints; ++i)
                paint();
        });
        counting = false;
        blocksPerPaint = std::min(blocksPerPaint, double(blocks) / paints);
        return ms;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    fixAddressLayout(argv);
    fixHashSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QImage image(cellSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    Figures figures;

    const QString text = QStringLiteral("A text of a cell");
    QPixmap picture(64, 48);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    struct Kind
    {
        const char *name;
        std::unique_ptr<GridEditorRepository> repository;
        QVariant value;
    };
    auto password = std::make_unique<GridStringEditorRepository>();
    password->setEchoMode(QLineEdit::Password);
    auto link = std::make_unique<GridStringEditorRepository>();
    link->setHLink(true);
    Kind kinds[] = {
        {"string", std::make_unique<GridStringEditorRepository>(), text},
        {"password", std::move(password), text},
        {"link", std::move(link), text},
        {"numeric", std::make_unique<GridNumericEditorRepository>(), 1234.5},
        {"date-time", std::make_unique<GridDateTimeEditorRepository>(), QDateTime(QDate(2020, 1, 2), QTime(3, 4))},
        {"check box text", std::make_unique<GridCheckBoxEditorRepository>(), true},
        {"memo", std::make_unique<GridMemoEditorRepository>(), text},
        {"picture", std::make_unique<GridPictureEditorRepository>(), png},
        {"picture combo box", std::make_unique<GridPictureComboBoxEditorRepository>(), png},
        {"blob", std::make_unique<GridBlobEditorRepository>(), QByteArray("bytes")},
    };
    for (Kind &kind : kinds) {
        PaintSite site;
        std::unique_ptr<GridEditor> editor(kind.repository->createEditor());
        editor->initEditor(kind.repository.get(), &site);
        editor->updateContext(kind.value);
        GridEditorStyleOption option;
        site.initOption(&option);
        // The least that a cell which elides must do: measure its text, then draw it.
        const QString shown = kind.repository->valueToDisplayText(kind.value);
        // In the font that the cell shows: Qt takes blocks of its own to underline a link.
        QFont font = option.font;
        const auto *strings = dynamic_cast<const GridStringEditorRepository *>(kind.repository.get());
        font.setUnderline(strings && strings->isHLink());
        const auto paintCell = [&] { editor->paintEvent(painter, option); };
        const auto paintText = [&] {
            const QFontMetrics metrics = painter.fontMetrics();
            const int room = cellSize.width() - 2 * KrvGridTextEditorPadding;
            if (metrics.horizontalAdvance(shown) <= room)
                painter.drawText(QRect(QPoint(), cellSize), Qt::AlignRight | Qt::AlignVCenter, shown);
            else
                painter.drawText(QRect(QPoint(), cellSize), Qt::AlignRight | Qt::AlignVCenter,
                                 metrics.elidedText(shown, Qt::ElideRight, room));
        };
        Measure cell;
        Measure plain;
        const auto [cellTime, plainTime] = bestByTurnsInProcesses(
            processes, runs, [&] { return cell.run(paintCell); },
            [&] {
                painter.setFont(font);
                return plain.run(paintText);
            });
        // The blocks are counted here, the processes that measured the time having kept theirs.
        for (int run = 0; run < runs; ++run) {
            cell.run(paintCell);
            painter.setFont(font);
            plain.run(paintText);
        }
        figures.atMost(QString("idle %1 cell, %2 paints").arg(kind.name).arg(paints), cellTime, plainTime, 3);
        // Qt's text engine takes blocks of its own for each measurement and each drawing; a cell adds none of its
        // own once it has painted once.
        figures.atMost(QString("idle %1 cell, heap blocks a paint").arg(kind.name), cell.blocksPerPaint,
                       std::max(plain.blocksPerPaint, 1.0), 1, "blocks");
    }
    return figures.exitCode();
}

/*
 * Builds the dashboard: a pressure gauge, a load dial and a thermometer, each moved by a thumb
 * wheel, and a clock with three controls. Control runs one way through signals, from wheel or
 * switch to instrument. Starting values are set on the wheels after connecting them, so they reach
 * the instruments along the same path as the user's changes.
 */
#include "Meters.h"
#include "Pages.h"

#include <ZCSvgButton.h>
#include <ZCSvgDialGauge.h>
#include <ZCSvgSlideSwitch.h>
#include <ZCSvgToggleSwitch.h>
#include <ZThumbWheel.h>

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

// Reads a drawing from the host's resources; the result is empty when there is none by that name.
QByteArray skin(const QString &name)
{
    QFile file(":/skins/" + name + ".svg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// An instrument, with the wheel that sets it along one side.
QWidget *panel(const QString &title, QWidget *instrument, ZThumbWheel *wheel = nullptr)
{
    auto *box = new QGroupBox(title);
    // A vertical wheel stands to the right of its instrument, a horizontal one below it. Without a
    // wheel the instrument fills the box alone.
    const bool beside = wheel && wheel->orientation() == Qt::Vertical;
    auto *layout = new QBoxLayout(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
    layout->addWidget(instrument);
    if (wheel)
        layout->addWidget(wheel);
    return box;
}

QWidget *meterPanel(const QString &title, ZCMedidorWidget *meter, int value, Qt::Orientation orientation)
{
    // The wheel starts at 0 and ends at the meter's maximum, cut to a whole number because the
    // wheel works in integers.
    auto *wheel = new ZThumbWheel(0, int(meter->maximum()), 10, 0, orientation);
    // setValue is overloaded, so the variant that takes an int has to be picked by name.
    QObject::connect(wheel, &ZThumbWheel::valueChanged, meter, qOverload<int>(&ZCMedidorWidget::setValue));
    wheel->setValue(value);
    return panel(title, meter, wheel);
}

QWidget *loadPanel()
{
    auto *dial = new ZCSvgDialGauge;
    dial->SetSvg(skin("dial"), skin("needle-shadow"), skin("needle"), skin("dial-glass"));
    // The scale covers 260 degrees, 130 to each side of zero.
    dial->setAnguloInicio(-130);
    dial->setAnguloFin(130);

    auto *wheel = new ZThumbWheel(0, 100, 10, 0, Qt::Horizontal);
    QObject::connect(wheel, &ZThumbWheel::valueChanged, dial, &ZCSvgDialGauge::setValor);
    wheel->setValue(68);
    return panel(QObject::tr("Load"), dial, wheel);
}

// Makes the controls for a clock that the caller shows elsewhere; the clock has to exist before
// the connections are made.
QWidget *switchesFor(ZClockWidget *clock)
{
    auto *running = new ZCSvgSlideSwitch;
    running->SetSvg(skin("track"), skin("track-hovered"), skin("knob-off"), skin("knob-on"));
    // Set before the connection below, so this first state is not passed on to the clock.
    running->setChecked(true);
    QObject::connect(running, &QAbstractButton::toggled, clock, &ZClockWidget::setShowCurrentDateTime);

    auto *universal = new ZCSvgToggleSwitch;
    universal->SetSvg(skin("toggle-off"), skin("toggle-on"));
    // On shows universal time with an offset of 0; off returns to local time.
    QObject::connect(universal, &QAbstractButton::toggled, clock,
                     [clock](bool on) { on ? clock->setUTC(0) : clock->setLocal(); });

    auto *reset = new ZCSvgButton;
    reset->SetSvg(skin("button"), skin("button-pressed"), skin("button-hovered"));
    // The switch goes off first, and its toggled signal stops the clock from showing the current
    // time; noon is set after that. If the switch is already off, no signal is sent and only the
    // time changes.
    QObject::connect(reset, &QAbstractButton::clicked, clock, [clock, running] {
        running->setChecked(false);
        clock->setTime(QTime(12, 0));
    });

    auto *box = new QGroupBox(QObject::tr("Clock controls"));
    auto *grid = new QGridLayout(box);
    const auto addRow = [grid](int row, const QString &text, QWidget *control) {
        grid->addWidget(new QLabel(text), row, 0, Qt::AlignRight);
        grid->addWidget(control, row, 1, Qt::AlignCenter);
    };
    addRow(0, QObject::tr("Running"), running);
    addRow(1, QObject::tr("Universal time"), universal);
    addRow(2, QObject::tr("Stop at noon"), reset);
    return box;
}

} // namespace

QWidget *createDashboardPage()
{
    auto *clock = new WallClock;
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(meterPanel(QObject::tr("Pressure"), new PressureGauge, 135, Qt::Horizontal), 0, 0);
    grid->addWidget(loadPanel(), 1, 0);
    // The thermometer spans both rows, as tall as the gauge and the dial together.
    grid->addWidget(meterPanel(QObject::tr("Temperature"), new TallThermometer, 42, Qt::Vertical), 0, 1, 2, 1);
    grid->addWidget(panel(QObject::tr("Time"), clock), 0, 2);
    grid->addWidget(switchesFor(clock), 1, 2);
    // The counts come from the grid, so a panel added in a new row or column gets its equal share
    // too.
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 1);
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowStretch(row, 1);
    return page;
}

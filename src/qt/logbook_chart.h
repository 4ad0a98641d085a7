// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QPalette>

#include "shell/logbook.h"

class QChartView;

namespace qt {

QChartView* makeLogbookChart();

// The chart of the rows shown, in the palette's colours: a bar per month of the kilometres flown
// (left axis), and the places as a share of the field on the same months (right axis, the winner
// at the top).
void drawLogbookChart(QChartView* view, const shell::LogbookChart& chart, const QPalette& palette);

}  // namespace qt

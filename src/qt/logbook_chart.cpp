// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/logbook_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "qt/colours.h"
#include "qt/shown_text.h"
#include "shell/texts.h"

namespace qt {

namespace {

// Builds an empty chart view once, then redraws its contents from the logbook's data on each call.
// A redraw clears the old series and axes, sets theme and colours, adds the bars and the line of
// places, and finally ties each series to its own pair of axes. Nothing is carried over between
// calls except the chart itself, so new data or a new palette both mean drawing again.
QString word(shell::Text key) {
  return shown(shell::text(key));
}

void colourAxis(QAbstractAxis* axis, const QColor& text) {
  axis->setLabelsColor(text);
  axis->setTitleBrush(text);
}

}  // namespace

QChartView* makeLogbookChart() {
  // The view takes ownership of the chart; the view itself has no parent until the caller gives it
  // one.
  auto* view = new QChartView(new QChart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(220);
  return view;
}

void drawLogbookChart(QChartView* view, const shell::LogbookChart& data, const QPalette& palette) {
  QChart* chart = view->chart();
  // removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, hence
  // the delete.
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }

  const QColor background = palette.color(QPalette::Base);
  const QColor text = readableAgainst(palette.color(QPalette::Text), background);
  // Setting a theme overwrites brushes and label colours, so it comes before the palette's own
  // colours.
  chart->setTheme(relativeLuminance(background) < 0.2 ? QChart::ChartThemeDark
                                                      : QChart::ChartThemeLight);
  chart->setBackgroundBrush(background);
  chart->setTitleBrush(text);
  chart->legend()->setLabelColor(text);
  // The legend names both series: a title would take the height the bars need.
  chart->setMargins(QMargins(4, 4, 4, 4));

  auto* km = new QBarSet(word(shell::Text::LogbookChartKm));
  for (const double value : data.flownKm)
    km->append(value);
  auto* bars = new QBarSeries;
  bars->setObjectName(QStringLiteral("LogbookKmPerMonth"));
  bars->append(km);
  chart->addSeries(bars);

  auto* places = new QLineSeries;
  places->setObjectName(QStringLiteral("LogbookPlaces"));
  places->setName(word(shell::Text::LogbookChartPlaces));
  places->setPointsVisible(true);
  for (const shell::LogbookChart::Point& point : data.places)
    places->append(point.x, point.share);
  chart->addSeries(places);

  auto* months = new QBarCategoryAxis;
  for (const std::string& month : data.months)
    months->append(shown(month));
  auto* kmAxis = new QValueAxis;
  kmAxis->setLabelFormat(QStringLiteral("%.0f"));
  const double most =
      data.flownKm.empty() ? 0 : *std::max_element(data.flownKm.begin(), data.flownKm.end());
  // A tenth of headroom, and at least 10: a best month of 200 gives 220, one of 3 or no data gives
  // 10, so the range is never empty. applyNiceNumbers then rounds it.
  kmAxis->setRange(0, std::max(most * 1.1, 10.0));
  kmAxis->applyNiceNumbers();
  // The places' own axis of months, hidden: month i spans i - 0.5 to i + 0.5, as its bar does.
  auto* time = new QValueAxis;
  // Twelve months give -0.5 to 11.5; none give -0.5 to 0.5.
  time->setRange(-0.5, std::max(static_cast<double>(data.months.size()) - 0.5, 0.5));
  time->setVisible(false);
  auto* share = new QValueAxis;
  share->setRange(0, 1);
  share->setReverse(true);
  share->setLabelFormat(QStringLiteral("%.1f"));

  // An axis must belong to the chart before a series can attach to it.
  chart->addAxis(months, Qt::AlignBottom);
  chart->addAxis(kmAxis, Qt::AlignLeft);
  chart->addAxis(time, Qt::AlignTop);
  chart->addAxis(share, Qt::AlignRight);
  bars->attachAxis(months);
  bars->attachAxis(kmAxis);
  places->attachAxis(time);
  places->attachAxis(share);
  for (QAbstractAxis* axis : chart->axes())
    colourAxis(axis, text);
}

}  // namespace qt

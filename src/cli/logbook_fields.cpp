// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/logbook_fields.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include "cli/csv_field.h"
#include "cli/json_text.h"

namespace cli::logbook {

namespace {

// Turns logbook rows and groups into lists of keyed values, and such values into CSV text.
// rowFields and groupFields lay out the columns, with small helpers that turn an absent value into
// null, so that it stays distinct from a zero or an empty text. Group figures pass through rounded
// on the way. csvText then gives a single value its CSV form, while the JSON writer takes the same
// fields as they are.
JsonValue number(const std::optional<double>& value) {
  return value ? JsonValue(*value) : JsonValue(nullptr);
}

template <typename Whole>
JsonValue whole(const std::optional<Whole>& value) {
  return value ? JsonValue(static_cast<std::int64_t>(*value)) : JsonValue(nullptr);
}

// The result views the string inside the optional, so the argument must outlive the field; a
// temporary would leave it dangling.
JsonValue text(const std::optional<std::string>& value) {
  return value ? JsonValue(std::string_view(*value)) : JsonValue(nullptr);
}

// A plan's text: none when the plan could not be read.
JsonValue planText(const races::LogbookRow& row, const std::string& value) {
  return row.planRead ? JsonValue(std::string_view(value)) : JsonValue(nullptr);
}

}  // namespace

// Rounds by way of decimal text: 427.20000000000005 to one decimal is written as "427.2" and read
// back as the double nearest to that, which then prints as 427.2. Should the text not fit the
// buffer, the value is returned unrounded.
double rounded(double value, int decimals) {
  char buffer[512];  // the fixed form of the largest double has 309 digits
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  double read = value;
  if (error == std::errc())
    std::from_chars(buffer, end, read);
  return read;
}

// The order here is the order of the CSV columns, and the header is built from the same list, so a
// field added or moved changes both together. The row must outlive the result.
std::vector<JsonField> rowFields(const races::LogbookRow& row) {
  return {
      {"file", std::string_view(row.file)},
      {"date", std::string_view(row.date)},
      {"landscape", planText(row, row.landscape)},
      {"class", planText(row, row.planeClass)},
      {"glider", planText(row, row.glider)},
      {"task_km", number(row.taskKm)},
      {"turnpoints", whole(row.turnpoints)},
      {"place", whole(row.place)},
      {"field", whole(row.field)},
      {"status", text(row.status)},
      {"distance_km", number(row.distanceKm)},
      {"time", text(row.time)},
      {"seconds", number(row.seconds)},
      {"speed_kmh", number(row.speedKmh)},
      {"penalty", number(row.penalty)},
      {"score", number(row.score)},
  };
}

std::vector<JsonField> groupFields(const races::LogbookGroup& group) {
  const races::LogbookTotals& totals = group.totals;
  // Rounded only when there is one, so that a group without a median share gives null and not 0.
  const std::optional<double> share =
      totals.medianShare ? std::optional(rounded(*totals.medianShare, 3)) : std::nullopt;
  return {
      {"group", std::string_view(group.name)},
      {"races", static_cast<std::int64_t>(totals.races)},
      {"with_you", static_cast<std::int64_t>(totals.withYou)},
      {"finished", static_cast<std::int64_t>(totals.finished)},
      {"task_km", rounded(totals.taskKm, 1)},
      {"flown_km", rounded(totals.flownKm, 1)},
      {"hours", rounded(totals.hours, 2)},
      {"best_place", whole(totals.bestPlace)},
      {"median_share", number(share)},
      {"best_speed_kmh", number(totals.bestSpeedKmh)},
  };
}

// The first type that matches decides the form; a null matches none and falls through to the empty
// text at the end. Only texts are escaped for the output and passed through csvField.
std::string csvText(const JsonValue& value, Output output) {
  if (const auto* textValue = std::get_if<std::string_view>(&value))
    return csvField(shownText(std::string(*textValue), output));
  if (const auto* integer = std::get_if<std::int64_t>(&value))
    return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&value))
    return shortestNumberText(*real);
  return {};
}

}  // namespace cli::logbook

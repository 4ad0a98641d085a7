// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/json_map.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "races/task_length.h"
#include "races/task_map.h"

namespace cli {

namespace {

// A number cut to the decimals a pilot reads, locale-free: the full double would print digits
// far below the file's own precision.
JsonNode rounded(const std::optional<double>& value, int decimals) {
  if (!value)
    return nullptr;
  // The largest double has 309 digits before its point, so even that fits with a sign and the few
  // decimals asked for here.
  char buffer[512];
  // Writing the number and reading it back gives the double closest to the short decimal: 12.3456
  // with two decimals becomes "12.35" and then 12.35.
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::fixed, decimals);
  double shown = 0;
  if (error != std::errc() || std::from_chars(buffer, end, shown).ec != std::errc())
    return nullptr;
  return shown;
}

// A bearing just below north rounds to 360, which is north again.
JsonNode bearingJson(const std::optional<double>& bearing) {
  // The check must follow the rounding: 359.97 is below 360 but becomes 360.0, and so 0. A missing
  // bearing holds no double and stays null.
  JsonNode shown = rounded(bearing, 1);
  if (const double* value = std::get_if<double>(&shown.value()); value && *value >= 360.0)
    return 0.0;
  return shown;
}

JsonNode zoneName(const std::optional<races::ZoneKind>& kind) {
  if (!kind)
    return nullptr;
  switch (*kind) {
    case races::ZoneKind::Cylinder:
      return "cylinder";
    case races::ZoneKind::Line:
      return "line";
    case races::ZoneKind::Sector:
      return "sector";
  }
  // Reached only by a value that is none of the enumerators.
  return nullptr;
}

JsonNode pictureText(const std::optional<std::filesystem::path>& picture) {
  if (!picture)
    return nullptr;
  // Given an error code, the call reports a failure instead of throwing, and the path is then
  // shown as it was.
  std::error_code error;
  std::filesystem::path shown = std::filesystem::weakly_canonical(*picture, error);
  if (error)
    shown = *picture;
  return shown.string();
}

}  // namespace

// What is not known is written as null rather than left out, so each point and each leg has the
// same keys.
JsonNode mapJson(const races::TaskMap& map) {
  JsonArray points;
  for (const races::MapPoint& point : map.points) {
    points.emplace_back(JsonObject{
        {"name", point.name},
        {"column", rounded(point.column, 2)},
        {"row", rounded(point.row, 2)},
        {"zone", zoneName(point.zone.kind)},
        {"radius_px", rounded(point.zone.radiusPx, 2)},
    });
  }
  JsonArray legs;
  for (const races::MapLeg& leg : map.legs) {
    legs.emplace_back(JsonObject{
        {"km", leg.metres ? JsonNode(races::kilometresShown(*leg.metres)) : JsonNode()},
        {"bearing", bearingJson(leg.bearing)},
    });
  }
  // Takes the member to read, so width and height share one test for a missing size. The cast is
  // needed because an int would convert equally well to bool, std::int64_t or double, and the call
  // would be ambiguous.
  const auto side = [&](int races::MapSize::*member) {
    return map.size ? JsonNode(static_cast<std::int64_t>((*map.size).*member)) : JsonNode();
  };
  return JsonObject{
      {"picture", pictureText(map.picture.picture)},
      {"width", side(&races::MapSize::width)},
      {"height", side(&races::MapSize::height)},
      {"points", std::move(points)},
      {"legs", std::move(legs)},
  };
}

}  // namespace cli

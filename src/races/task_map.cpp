// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/task_map.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/entry_name.h"
#include "platform/paths.h"
#include "races/map_picture.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "text/ini_lookup.h"

namespace races {

namespace {

// Chooses a landscape's planner picture and lays a task over it. readTaskMap opens the plan and
// hands it to taskMap, which picks the picture, then the size, and places the task last because
// pixel positions depend on that size. A picture that can't be used becomes a state in the result,
// and the task is still placed.
constexpr std::size_t kTrnHeader = 36;

std::int32_t little32(const std::array<char, kTrnHeader>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Runs from the highest byte down to the lowest: the bytes 00 09 00 00 give 0x900, which is
  // 2304. The cast to unsigned char keeps a byte of 0x80 or more from spreading its sign over the
  // higher bits.
  for (std::size_t i = 4; i-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<std::int32_t>(value);
}

MapPictureState stateOf(PictureFault fault) {
  switch (fault) {
    case PictureFault::None:
      return MapPictureState::Shown;
    case PictureFault::Unreadable:
      return MapPictureState::Unreadable;
    case PictureFault::Unsupported:
      return MapPictureState::Unsupported;
    case PictureFault::TooLarge:
      return MapPictureState::TooLarge;
  }
  return MapPictureState::Unreadable;
}

}  // namespace

std::optional<MapSize> readLandscapeSize(const std::filesystem::path& trn) {
  std::error_code error;
  // A FIFO of that name would block the open.
  if (!std::filesystem::is_regular_file(trn, error) || error)
    return std::nullopt;
  std::ifstream stream(trn, std::ios::binary);
  std::array<char, kTrnHeader> header{};
  // A file shorter than the whole header fails here, although only its first 8 bytes are used.
  if (!stream.read(header.data(), header.size()))
    return std::nullopt;
  const MapSize size{little32(header, 0), little32(header, 4)};
  if (size.width <= 0 || size.height <= 0)
    return std::nullopt;
  return size;
}

MapPictureChoice chooseMapPicture(const platform::Host& host, std::string_view dirInstall,
                                  std::string_view landscape) {
  MapPictureChoice choice;
  // Checked before the name goes into any path below.
  if (!platform::isOneEntryName(landscape)) {
    choice.state = MapPictureState::NoSingleFolder;
    return choice;
  }
  const std::filesystem::path folder =
      platform::toHostPath(host, landscapeFolder(dirInstall, landscape));
  if (!platform::isHostFolder(folder)) {
    choice.state = MapPictureState::NotInstalled;
    return choice;
  }
  const std::string name(landscape);
  // Read before the picture is looked for, so that a missing or rejected picture still leaves a
  // size to place the points with.
  choice.landscapeSize = readLandscapeSize(platform::hostPathBelow(folder, name + ".trn"));
  const std::filesystem::path picture = platform::hostPathBelow(folder, name + ".bmp");
  if (!platform::isHostFile(picture)) {
    choice.state = MapPictureState::Missing;
    return choice;
  }
  const PictureHeader header = readPictureHeader(picture);
  if (!header.format) {
    choice.state = stateOf(header.fault);
    return choice;
  }
  choice.pictureSize = MapSize{header.format->width, header.format->height};
  // Both sizes stay in the result on a mismatch, but no picture does, so taskMap falls back to the
  // .trn's size.
  if (choice.landscapeSize && *choice.landscapeSize != *choice.pictureSize) {
    choice.state = MapPictureState::WrongSize;
    return choice;
  }
  choice.state = MapPictureState::Shown;
  // Set on this path alone, after pictureSize: taskMap relies on a picture having its size.
  choice.picture = picture;
  return choice;
}

TaskMap taskMap(const platform::Host& host, const text::IniLookup& flightPlan,
                std::string_view dirInstall) {
  TaskMap map;
  map.picture = chooseMapPicture(host, dirInstall, readRaceSummary(flightPlan).landscapeFolder());
  map.size = map.picture.picture ? map.picture.pictureSize : map.picture.landscapeSize;
  placeTask(flightPlan, map.size, map);
  return map;
}

TaskMap readTaskMap(const platform::Host& host, const std::filesystem::path& flightPlan,
                    std::string_view dirInstall) {
  try {
    // The lookup is built inside the try so that a failure to read the plan is caught here;
    // exceptions not derived from std::runtime_error pass through to the caller.
    return taskMap(host, text::IniLookup(flightPlan), dirInstall);
  } catch (const std::runtime_error&) {
    TaskMap map;
    map.picture.state = MapPictureState::PlanUnreadable;
    return map;
  }
}

}  // namespace races

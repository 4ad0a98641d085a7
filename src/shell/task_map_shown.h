// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/host.h"
#include "races/map_picture.h"
#include "races/task_map.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/race_rows.h"

namespace shell {

// The open pictures of the landscapes shown lately, by host path: a landscape's picture is
// opened once however often its races are shown, and only its header is read then.
class MapPictures {
 public:
  // A pilot flies a few landscapes at a time; each open picture holds a file open.
  static constexpr std::size_t kKept = 4;

  // The picture of that path, opened when it is not yet; null when it does not open.
  races::MapPicture* open(const std::filesystem::path& file);
  std::size_t size() const { return pictures_.size(); }

 private:
  // The most recently used first.
  std::list<std::pair<std::filesystem::path, races::MapPicture>> pictures_;
};

// The map a map window shows: the race of the race list's selection while the window is open,
// its facts, the view on it and the part of its picture under the view.
class TaskMapShown {
 public:
  // Told whenever the race shown, or its map, changes.
  void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  // Opens the map on `race` (none: an empty map until a race is chosen).
  void open(const std::optional<SelectedRace>& race, const platform::Host& host,
            std::string_view dirInstall);
  // The map follows the race list's selection while it is open; a selection of none leaves it.
  void follow(const std::optional<SelectedRace>& race, const platform::Host& host,
              std::string_view dirInstall);
  void close();
  bool isOpen() const { return open_; }

  // The race's file name; empty before one is shown.
  const std::string& raceName() const { return raceName_; }
  std::string caption() const;
  const races::TaskMap& map() const { return map_; }
  bool hasPicture() const { return picture_ != nullptr; }
  const MapPictures& pictures() const { return pictures_; }

  // The view. The first size a window gives fits the task to it, as does each new race.
  MapView& view() { return view_; }
  const MapView& view() const { return view_; }
  void resize(int width, int height);

  // The picture's part under the view, `ratio` picture samples a view pixel across (a screen's
  // device pixel ratio); empty without a picture.
  races::PictureRegion region(double ratio);
  MapDrawing drawing() const { return drawMap(map_, view_, hasPicture()); }

 private:
  void show(const SelectedRace& race, const platform::Host& host, std::string_view dirInstall);

  bool open_ = false;
  bool sized_ = false;
  std::string raceName_;
  std::filesystem::path flightPlan_;
  races::TaskMap map_;
  races::MapPicture* picture_ = nullptr;
  MapPictures pictures_;
  MapView view_;
  std::function<void()> changed_;
};

}  // namespace shell

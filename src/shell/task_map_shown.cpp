// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/task_map_shown.h"

#include <cmath>

#include "shell/texts.h"

namespace shell {

// Shows a race's task over a map picture and keeps recently used pictures open for reuse. The kept
// pictures stand with the latest first, and the last one is dropped once there are more than
// kKept; one that fails to open is not kept, so it is tried again next time. Showing a race reads
// its map, finds the picture, fits the view and then calls the listener. The current picture is a
// pointer into the kept ones, so it must be set anew whenever another is opened.
races::MapPicture* MapPictures::open(const std::filesystem::path& file) {
  for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
    if (it->first == file) {
      pictures_.splice(pictures_.begin(), pictures_, it);
      return &pictures_.front().second;
    }
  }
  races::PictureFault fault = races::PictureFault::None;
  std::optional<races::MapPicture> picture = races::MapPicture::open(file, fault);
  if (!picture)
    return nullptr;
  pictures_.emplace_front(file, std::move(*picture));
  if (pictures_.size() > kKept)
    pictures_.pop_back();
  return &pictures_.front().second;
}

void TaskMapShown::open(const std::optional<SelectedRace>& race, const platform::Host& host,
                        std::string_view dirInstall) {
  open_ = true;
  // Without a race, what was shown before stays, and the listener is still called.
  if (race)
    show(*race, host, dirInstall);
  else if (changed_)
    changed_();
}

void TaskMapShown::follow(const std::optional<SelectedRace>& race, const platform::Host& host,
                          std::string_view dirInstall) {
  if (open_ && race)
    show(*race, host, dirInstall);
}

void TaskMapShown::close() {
  open_ = false;
}

void TaskMapShown::show(const SelectedRace& race, const platform::Host& host,
                        std::string_view dirInstall) {
  // The same race again (a click on its row, its plan rewritten) keeps the pilot's view.
  const bool same = race.flightPlan == flightPlan_;
  // The comparison above needs the old path, so it has to come before these assignments.
  raceName_ = race.fileName;
  flightPlan_ = race.flightPlan;
  map_ = races::readTaskMap(host, race.flightPlan, dirInstall);
  picture_ = map_.picture.picture ? pictures_.open(*map_.picture.picture) : nullptr;
  // Before the first resize there is no size to fit to; resize then does the fitting.
  if (!same && sized_)
    view_.fit(map_);
  if (changed_)
    changed_();
}

void TaskMapShown::resize(int width, int height) {
  view_.resize(width, height);
  // Only the first size fits the map; later ones leave the pilot's view to the resize above.
  if (!sized_) {
    sized_ = true;
    view_.fit(map_);
  }
}

std::string TaskMapShown::caption() const {
  return raceName_.empty() ? std::string(text(Text::MapCaptionNone))
                           : format(Text::MapCaption, {raceName_});
}

races::PictureRegion TaskMapShown::region(double ratio) {
  // Written as a negation so that a NaN ratio is turned away along with zero and negative ones,
  // before the division below.
  if (picture_ == nullptr || !(ratio > 0))
    return {};
  // Rounded up so that a part pixel at the edge is covered: width 333 at ratio 1.5 gives 500
  // columns. The step is divided by the same ratio, so the span stays the same.
  const int columns = static_cast<int>(std::ceil(view_.width() * ratio));
  const int rows = static_cast<int>(std::ceil(view_.height() * ratio));
  return picture_->region(view_.left(), view_.top(), view_.step() / ratio, columns, rows);
}

}  // namespace shell

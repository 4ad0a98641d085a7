// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {
class IniLookup;
}

namespace races {

// The names of a flight plan's task points, in the turnpoint panel's order: take-off, start, each
// turnpoint, arrival (at least three). A missing [Task] Count reads as -1, so the arrival then
// comes from the key "TPName-2". A name that is valid UTF-8 is given as stored, any other as
// Windows-1252.
std::vector<std::string> taskPointNames(const text::IniLookup& flightPlan);

// Where a description names a CondorClub task: "... Task #AXUBEC found on www.condor.club".
struct CondorClubTask {
  int taskMarker = 0;   // byte position (from 1) of the first "Task #"; 0 when absent
  int foundMarker = 0;  // position of the first "found" at or after it; 0 when absent
  std::string taskId;   // the bytes between the two markers, untrimmed and unchecked

  // The button is offered whenever both markers are there, even with nothing between them.
  bool hasLink() const { return taskMarker != 0 && foundMarker != 0; }
};

CondorClubTask findCondorClubTask(std::string_view description);

// The task's page: "http://" + host + "/showtask/0/?netid=" + task id + "&x=0&y=0". The task id
// comes from a file, so everything but letters, digits and "-._~" in it is percent-encoded: a
// description cannot add parameters or a fragment to the address.
std::string condorClubUrl(std::string_view host, std::string_view taskId);

// The CondorClub host: THERMALOG_CONDORCLUB_HOST from the environment, else the build's default.
std::string condorClubHost();

}  // namespace races

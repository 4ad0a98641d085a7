// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <string_view>

#include "races/flight_plan_copy.h"

// The flight plan copy in the pilot's words, the same in every window and on the command line.
namespace shell {

std::string copyQuestion(std::string_view raceFileName, std::string_view destination);

// After the pilot said yes: "succeeded" for the default flight, "done" for the FlightPlans folder,
// "failed" whatever the mode when nothing was copied.
std::string copyStatus(std::string_view raceFileName, std::string_view destination,
                       races::CopyTarget copyMode, bool copied);
std::string copyCancelledStatus(std::string_view raceFileName, std::string_view destination);

// Why a copy was refused or failed; empty for an outcome that has no problem.
std::string copyProblem(const races::CopyOutcome& outcome);

}  // namespace shell

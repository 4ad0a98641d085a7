// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/copy_texts.h"

#include "shell/texts.h"

namespace shell {

// Puts a flight plan copy into words: the question before it, the status after it and the reason
// when it is refused. Each function picks a Text key and has format fill in the file name and
// destination it was given, so no wording is built here. Nothing is copied or checked in these
// functions; the caller passes in the outcome.
std::string copyQuestion(std::string_view raceFileName, std::string_view destination) {
  return format(Text::CopyQuestion, {raceFileName, destination});
}

std::string copyStatus(std::string_view raceFileName, std::string_view destination,
                       races::CopyTarget copyMode, bool copied) {
  // Failure is tested before the mode, so a failed copy to the default flight still reads
  // CopyFailed. The chosen word is a text of its own, looked up and put into the status as its
  // third value.
  const Text outcome = !copied                                        ? Text::CopyFailed
                       : copyMode == races::CopyTarget::DefaultFlight ? Text::CopySucceeded
                                                                      : Text::CopyDone;
  return format(Text::CopyStatus, {raceFileName, destination, text(outcome)});
}

std::string copyCancelledStatus(std::string_view raceFileName, std::string_view destination) {
  return format(Text::CopyCancelled, {raceFileName, destination});
}

std::string copyProblem(const races::CopyOutcome& outcome) {
  // Without a default case a compiler can warn when a new CopyProblem is not handled. Such a value
  // would reach the last return and read as no problem at all.
  switch (outcome.reason) {
    case races::CopyProblem::None:
      return {};
    case races::CopyProblem::NoUserFolder:
      return std::string(text(Text::CopyNoUserFolder));
    case races::CopyProblem::NamesLeavePilots:
      return std::string(text(Text::CopyNamesLeavePilots));
    case races::CopyProblem::SourceGone:
      return std::string(text(Text::CopySourceGone));
    case races::CopyProblem::NoFolder:
      // The message names the folder that would hold the target, or an empty string when the
      // outcome carries no target. The temporary string lives until format has returned.
      return format(Text::CopyNoFolder,
                    {outcome.target ? outcome.target->parent_path().string() : std::string()});
    case races::CopyProblem::TargetNotFile:
      return std::string(text(Text::CopyTargetNotFile));
    case races::CopyProblem::TargetReadOnly:
      return std::string(text(Text::CopyTargetReadOnly));
    case races::CopyProblem::Unreadable:
      return std::string(text(Text::CopyUnreadable));
  }
  return {};
}

}  // namespace shell

#include "races/race_list.h"

#include "platform/dir_scan.h"
#include "races/text_positions.h"
#include "text/ini_lookup.h"
#include "text/windows1252.h"

namespace races {

namespace {
constexpr std::string_view kMissing = "---";
}

RaceSummary readRaceSummary(const text::IniLookup& flightPlan) {
  return RaceSummary{
      flightPlan.readText("Task", "Landscape", kMissing),
      flightPlan.readText("Plane", "Class", kMissing),
      text::windows1252ToUtf8(flightPlan.readText("Description", "Text", kMissing)),
  };
}

std::string raceDateText(std::string_view fileName) {
  const int on = findFrom(fileName, "on ");
  return copyBytes(fileName, on + 3, 10);
}

int CountRaceFiles(std::string_view folder) {
  std::string pattern(folder);
  if (pattern.empty() || (pattern.back() != '\\' && pattern.back() != '/')) {
    pattern += '\\';
  }
  pattern += "*.fpl";
  return static_cast<int>(platform::countEntries(pattern, platform::ScanFilter::SkipFolders));
}

}  // namespace races

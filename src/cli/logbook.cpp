// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/logbook.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/json_rows.h"
#include "cli/list_races.h"
#include "cli/logbook_fields.h"
#include "cli/logbook_text.h"
#include "races/logbook_groups.h"
#include "races/logbook_totals.h"
#include "text/line_escape.h"

namespace cli {

namespace {

// Prints a pilot's logbook as CSV, JSON or plain text. printLogbook finds the race folder, reads
// the logbook, reports unreadable plans on err and hands the rest to writeLogbook. That filters
// the rows into a selection of indices and, if asked, groups them. Plain text is written straight
// from rows or groups, while CSV and JSON share one list of field records, whose texts are views
// into those rows or groups.
void writeCsv(const std::vector<std::vector<JsonField>>& records, std::string_view header,
              std::ostream& out, Output output) {
  out << header << "\r\n";
  for (const std::vector<JsonField>& fields : records) {
    for (std::size_t i = 0; i < fields.size(); ++i)
      out << (i == 0 ? "" : ",") << logbook::csvText(fields[i].value, output);
    out << "\r\n";
  }
}

void writeJson(const std::vector<std::vector<JsonField>>& records, std::ostream& out,
               Output output) {
  // A terminal gets the JSON with the controls that a JSON writer leaves escaped.
  std::ostringstream forTerminal;
  // The writer works on whichever stream is chosen here, so for a terminal the whole array is
  // gathered first and passed on, escaped, only after finish has closed it.
  JsonArrayWriter json(output == Output::Terminal ? forTerminal : out);
  for (const std::vector<JsonField>& fields : records)
    json.write(fields);
  json.finish();
  if (output == Output::Terminal)
    out << shownJson(forTerminal.str(), output);
}

// The CSV header of these fields: their keys, in their order.
std::string headerOf(const std::vector<JsonField>& fields) {
  std::string header;
  for (const JsonField& field : fields)
    header += (header.empty() ? "" : ",") + std::string(field.key);
  return header;
}

}  // namespace

void writeLogbook(const races::Logbook& logbook, const CommandLine& options, std::ostream& out,
                  Output output) {
  const races::LogbookFilter filter{
      options.from, options.to, options.landscape, options.planeClass, {}};
  // Indices into logbook.rows, not copies: they hold only for this same vector, which is why the
  // grouping, the totals and the text writer receive both.
  const std::vector<std::size_t> selection = races::filterLogbook(logbook.rows, filter);
  std::vector<std::vector<JsonField>> records;
  std::string header;
  if (options.logbookBy) {
    const std::vector<races::LogbookGroup> groups =
        races::groupLogbook(logbook.rows, selection, *options.logbookBy);
    if (options.format == Format::Text) {
      logbook::writeGroupsText(groups, races::totalsOf(logbook.rows, selection), out, output);
      return;
    }
    // Taken from an empty group, so that the CSV has its header even when no group was formed. The
    // keys are the same for every group; only the values differ.
    header = headerOf(logbook::groupFields(races::LogbookGroup{}));
    for (const races::LogbookGroup& group : groups)
      records.push_back(logbook::groupFields(group));
    // The fields view the groups' names: written before the groups go.
    if (options.format == Format::Csv)
      writeCsv(records, header, out, output);
    else
      writeJson(records, out, output);
    return;
  }
  if (options.format == Format::Text) {
    logbook::writeRowsText(logbook.rows, selection, out, output);
    return;
  }
  header = headerOf(logbook::rowFields(races::LogbookRow{}));
  // The records view the texts of logbook.rows, which the caller keeps alive until the writing is
  // done.
  for (const std::size_t i : selection)
    records.push_back(logbook::rowFields(logbook.rows[i]));
  if (options.format == Format::Csv)
    writeCsv(records, header, out, output);
  else
    writeJson(records, out, output);
}

int printLogbook(const platform::Host& host, const CommandLine& options, std::ostream& out,
                 std::ostream& err, Output output) {
  const std::optional<env::Start> start = discoverStart(host, err);
  if (!start)
    return 1;
  const races::Logbook logbook = races::readLogbook(start->working.raceFolder, pilotNames(*start));
  // The reasons go to err, so that out holds nothing but the logbook and can still be parsed.
  for (const std::string& reason : logbook.unreadable)
    err << "thermalog: " << text::escapedForLine(reason) << '\n';
  writeLogbook(logbook, options, out, output);
  out.flush();
  // An unreadable plan does not stop the output: 3 is returned after the logbook has been written
  // in full.
  return logbook.unreadable.empty() ? 0 : 3;
}

}  // namespace cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/list_races.h"

#include <ostream>

namespace app {

// Placeholder until the listing is written on top of the window's discovery.
int listRaces(Format, std::ostream&, std::ostream& err) {
  err << "thermalog: --list-races is not available yet\n";
  return 1;
}

}  // namespace app

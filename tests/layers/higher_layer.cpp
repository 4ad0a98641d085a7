// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// A source of the env layer that reaches up into the races layer: the build must refuse it.
#include "env/discovery.h"
#include "races/race_list.h"

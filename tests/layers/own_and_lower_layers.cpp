// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// A source of the env layer sees its own headers and those of the layers below it.
#include "env/discovery.h"
#include "platform/paths.h"
#include "text/ini_lookup.h"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# Every file of the sources states its licence and copyright, as the REUSE convention has it
# (`reuse lint`; scripts/add-spdx writes the lines a new file lacks).
# Argument: the source folder.
set -euo pipefail
source "$(dirname "$0")/checks.sh"
need reuse reuse
reuse --root "$1" lint || fail "reuse lint: files above lack licence or copyright (run scripts/add-spdx)"

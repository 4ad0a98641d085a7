// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "shell/time_stamp.h"

namespace qt {

// What the shell's time stamp takes from Qt's regional settings.
shell::StampFormat stampFormatFor(const QLocale& locale);
shell::LocalTime localTimeOf(const QDateTime& moment);

// The shell's stamp of `moment` in `locale`.
QString formatTimeStamp(const QDateTime& moment, const QLocale& locale);

}  // namespace qt

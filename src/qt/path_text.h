// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

namespace qt {

// A host path as Qt's file classes take it back: the wide path on Windows (string() is in the
// ANSI code page there and throws on what it cannot hold), the file system's bytes elsewhere.
inline QString pathText(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.wstring());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

}  // namespace qt

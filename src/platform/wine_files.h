#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Reading the registry files of the current Wine prefix (Linux backend only).
namespace platform::wine {

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// <prefix>/user.reg and <prefix>/system.reg.
std::filesystem::path userRegistryFile();
std::filesystem::path machineRegistryFile();

}  // namespace platform::wine

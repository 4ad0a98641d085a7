# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# Writes the C++ source that carries the window's PNG files in the program, in the order of
# win32::PictureName and at 96, 144 and 192 dpi each.
# Included with PICTURES (the folder) and OUTPUT (the source to write) set.
set(_names logo arrow emblem reload english-flag condorclub indicator-ok indicator-missing)
set(_body "// Made by cmake/EmbedPictures.cmake from src/win32/pictures/: do not edit.\n")
string(APPEND _body "#include \"win32/picture_files.h\"\n\nnamespace win32 {\nnamespace {\n\n")
set(_table "")
set(_index 0)
foreach(name IN LISTS _names)
  foreach(dpi 96 144 192)
    file(READ "${PICTURES}/${name}-${dpi}.png" _bytes HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_bytes}")
    string(APPEND _body "const unsigned char kFile${_index}[] = {${_bytes}};\n")
    string(APPEND _table "    kFile${_index},\n")
    math(EXPR _index "${_index} + 1")
  endforeach()
endforeach()
string(APPEND _body "\nconst std::span<const unsigned char> kFiles[] = {\n${_table}};\n\n}  // namespace\n\n")
string(APPEND _body "std::span<const unsigned char> pictureFile(PictureName name, int scale) {\n")
string(APPEND _body "  return kFiles[static_cast<int>(name) * 3 + scale];\n}\n\n}  // namespace win32\n")
file(WRITE "${OUTPUT}.new" "${_body}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

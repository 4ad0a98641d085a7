; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 Thermalog developers
; The Windows installer: per user, no administrator rights, into the user's own programs folder,
; with a Start-menu entry and an uninstaller listed among the installed programs.
;
;   makensis -DVERSION=3.0.6 -DSTAGE=folder -DLICENCE=file -DOUTFILE=setup.exe thermalog.nsi
;
; STAGE holds thermalog.exe and GPL-3.0-or-later.txt, with the times the package is to carry: the
; installer stores each file's time, so fixed times make the same installer twice.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Thermalog"

Name "Thermalog ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Thermalog"
BrandingText "Thermalog ${VERSION}"
LicenseData "${LICENCE}"
LicenseForceSelection off
Icon "${STAGE}/thermalog.ico"
UninstallIcon "${STAGE}/thermalog.ico"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Thermalog"
VIAddVersionKey /LANG=1033 "FileDescription" "Thermalog ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GPL-3.0-or-later, 2026 Thermalog developers"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}/thermalog.exe"
  File "${STAGE}/GPL-3.0-or-later.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Thermalog.lnk" "$INSTDIR\thermalog.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Thermalog"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Thermalog developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\thermalog.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Thermalog.lnk"
  Delete "$INSTDIR\thermalog.exe"
  Delete "$INSTDIR\GPL-3.0-or-later.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
; SPDX-License-Identifier: MIT
;
; The Windows installer (scripts/package --target windows): installs the program for the current
; user only, without administrator rights, into their own programs folder, with a Start-menu entry
; and an uninstaller that removes exactly the files it put there. An installed version (an older
; one, say) is removed first by its own uninstaller and the new one goes into the same folder.
; Neither the setup nor the uninstaller touches a file while the program runs. /S installs and
; uninstalls silently. makensis reads this file as UTF-8 (-INPUTCHARSET UTF8) and is given
; (scripts/lib/windows-setup):
;   PRODUCT    an .nsh defining NAME, PUBLISHER, COPYRIGHT, VERSION (x.y.z), ICON and RUNNING_MUTEX,
;              written by app/Windows.cmake
;   FILES      an .nsh with a File line for each file to install, with SetOutPath for each folder
;   REMOVE     an .nsh with the macros RemoveFiles (a RemoveFile line for each of them) and
;              RemoveFolders (an RMDir for each folder, deepest first)
;   SIZE_KB    their size in KiB
;   OUTFILE    the installer to write
;
; Exit codes: 0 done; 1 cancelled by the user; 2 a file could not be written or deleted, or the
; installed version could not be removed (NSIS's own code for a stop); 3 the program runs and was
; not closed, and nothing was changed.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include /CHARSET=UTF8 "${PRODUCT}"
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\trochoid"
!define EXIT_FAILED 2
!define EXIT_RUNNING 3
!define SYNCHRONIZE 0x00100000

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\trochoid"
; An installed copy is replaced where it is, wherever the user put it.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"
Icon "${ICON}"
UninstallIcon "${ICON}"
; A file that cannot be written is never skipped: the user retries, or the setup stops (silent: stops).
AllowSkipFiles off

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION} のセットアップ"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Japanese.nlf"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!include "${REMOVE}"

; Returns once the program no longer runs: while it does, Windows would neither replace nor delete
; its files. The program holds the mutex while it runs (platform/desktop/RunningMarkerWindows.cpp).
; The user closes it and retries; silent, or cancelled, the run ends with nothing changed.
!macro DefineWaitUntilClosed PREFIX
Function ${PREFIX}WaitUntilClosed
  ${Do}
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p .r0'
    ${If} $0 P= 0
      Return
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${NAME} が起動しています。${NAME} を終了してから再試行してください。" \
      /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro DefineWaitUntilClosed ""
!insertmacro DefineWaitUntilClosed "un."

; The installed copy that the registry names, removed by its own uninstaller, silently: it deletes
; only the files it installed, so what the user put in the folder stays. Run as NSIS has callers
; run an uninstaller, from a copy with the folder given (_?=), so that it can be waited for and its
; exit code read.
Function RemoveInstalled
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 == ""
  ${OrIfNot} ${FileExists} "$1\uninstall.exe"
    Return
  ${EndIf}
  DetailPrint "インストールされている ${NAME} を削除しています: $1"
  InitPluginsDir
  CopyFiles /SILENT "$1\uninstall.exe" "$PLUGINSDIR\uninstall-installed.exe"
  ClearErrors
  ExecWait '"$PLUGINSDIR\uninstall-installed.exe" /S _?=$1' $0
  ${If} ${Errors}
  ${OrIf} $0 <> 0
    MessageBox MB_OK|MB_ICONSTOP "インストールされている ${NAME} ($1) を削除できませんでした (コード $0)。" /SD IDOK
    SetErrorLevel ${EXIT_FAILED}
    Quit
  ${EndIf}
  Delete "$PLUGINSDIR\uninstall-installed.exe"
FunctionEnd

Section "Install"
  SetShellVarContext current
  Call WaitUntilClosed
  Call RemoveInstalled
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\trochoid.exe" "" "$INSTDIR\trochoid.exe" 0
  ; Apps & features lists the program for this user. Its commands run the uninstaller where it is
  ; (_?=), so that whoever runs them gets its exit code once it has finished; an uninstaller started
  ; without it hands over to a copy of itself and ends at once, with 0.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\trochoid.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Var Undeleted

; Deletes one installed file; one that stays (in use by another program, say) is named in the log
; and fails the uninstall.
!macro RemoveFile FILE
  ClearErrors
  Delete "${FILE}"
  ${If} ${Errors}
    DetailPrint "削除できませんでした: ${FILE}"
    StrCpy $Undeleted 1
  ${EndIf}
!macroend

Section "Uninstall"
  SetShellVarContext current
  Call un.WaitUntilClosed
  StrCpy $Undeleted 0
  !insertmacro RemoveFiles
  ; Until every file is gone the Start-menu entry, the Apps & features entry and the uninstaller
  ; stay, so that the user can uninstall again once the files are free.
  ${If} $Undeleted <> 0
    MessageBox MB_OK|MB_ICONSTOP "${NAME} のファイルの一部を削除できませんでした。使っているプログラムを終了してから、もう一度アンインストールしてください。" /SD IDOK
    SetErrorLevel ${EXIT_FAILED}
    Abort
  ${EndIf}
  !insertmacro RemoveFolders
  Delete "$INSTDIR\uninstall.exe"
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ; Run where it is (_?=): no program can delete its own file while it runs, so a copy in the
    ; temporary folder (where NSIS leaves its own copies of uninstallers) deletes it, and the folder,
    ; once this process has ended.
    System::Call 'kernel32::GetCurrentProcessId() i .r0'
    GetTempFileName $1
    Delete $1
    CopyFiles /SILENT "$EXEPATH" "$1.exe"
    Exec '"$1.exe" /S /AFTER=$0 _?=$INSTDIR'
  ${Else}
    Call un.RemoveFolder
  ${EndIf}
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Function un.RemoveFolder
  ; Only if empty: whatever the user put there stays.
  RMDir "$INSTDIR"
  ; Made by the installation where the user had none; others may use it later.
  RMDir "$LOCALAPPDATA\Programs"
FunctionEnd

; The copy that finishes an uninstall run in place: /AFTER names the process to wait for.
Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AFTER=" $1
  ${IfNot} ${Errors}
    System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r1) p .r2'
    ${If} $2 P<> 0
      System::Call 'kernel32::WaitForSingleObject(p r2, i 60000) i'
      System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
    Delete "$INSTDIR\uninstall.exe"
    Call un.RemoveFolder
    Quit
  ${EndIf}
FunctionEnd

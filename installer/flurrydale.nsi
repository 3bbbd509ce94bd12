; The Windows installer of Flurrydale (scripts/build-windows makes it with
; makensis). It puts the screen saver and its data folder under Program
; Files, records the installation in HKLM\Software\Quillbrook\Flurrydale
; "Dir" (the saver finds its data folder there), makes Flurrydale the screen
; saver of the installing user, and writes an uninstaller that takes all of
; it away again. /S installs (and uninstalls) without asking anything.
;
; Defined by the caller: VERSION, SCR (the built Flurrydale.scr), DATA (the
; data folder the build painted), DEFAULTS (the settings and scene list an
; installation starts with), DOCS (the help pages), OUTFILE.

; A 64-bit installer, like the saver: it runs where the saver runs (Wine
; without its 32-bit part included) and sees the 64-bit registry and
; Program Files directly.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "LogicLib.nsh"

!define REGKEY "Software\Quillbrook\Flurrydale"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Flurrydale"

Name "Flurrydale"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Flurrydale"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Flurrydale"
VIAddVersionKey "CompanyName" "Quillbrook"
VIAddVersionKey "FileDescription" "Flurrydale screen saver setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Flurrydale"
  SetOutPath "$INSTDIR"
  File "/oname=Flurrydale.scr" "${SCR}"
  ; What runs left in the build's data folder (its own settings, scene list
  ; and temporary files) is not installed: an installation starts from the
  ; defaults.
  SetOutPath "$INSTDIR\data"
  File /r /x options.xml /x defaultScenario.xml /x *.tmp* "${DATA}\*.*"
  File "${DEFAULTS}\options.xml" "${DEFAULTS}\defaultScenario.xml"
  SetOutPath "$INSTDIR\doc"
  File "${DOCS}\index.html" "${DOCS}\making-scenes.html" "${DOCS}\help.css"
  SetOutPath "$INSTDIR"

  WriteRegStr HKLM "${REGKEY}" "Dir" "$INSTDIR"

  ; The current screen saver of this user. Windows starts it by this path.
  WriteRegStr HKCU "Control Panel\Desktop" "SCRNSAVE.EXE" "$INSTDIR\Flurrydale.scr"
  WriteRegStr HKCU "Control Panel\Desktop" "ScreenSaveActive" "1"

  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayName" "Flurrydale"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTKEY}" "Publisher" "Quillbrook"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\Flurrydale.scr"
  WriteRegStr HKLM "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTKEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\Flurrydale.scr"
  RMDir /r "$INSTDIR\data"
  RMDir /r "$INSTDIR\doc"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  DeleteRegKey HKLM "${REGKEY}"
  DeleteRegKey /ifempty HKLM "Software\Quillbrook"
  DeleteRegKey HKLM "${UNINSTKEY}"

  ; The screen saver setting goes only when it is still ours.
  ReadRegStr $0 HKCU "Control Panel\Desktop" "SCRNSAVE.EXE"
  ${If} $0 == "$INSTDIR\Flurrydale.scr"
    DeleteRegValue HKCU "Control Panel\Desktop" "SCRNSAVE.EXE"
  ${EndIf}
SectionEnd

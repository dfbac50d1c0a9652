; Velmora-Setup.exe: the program folder staged by scripts/windows/make-installer, installed for the
; current user without administrator rights. makensis -DSTAGE=<folder> -DOUTFILE=<file>
; -DVERSION=<x.y> -DICON=<Velmora.ico> velmora.nsi
Unicode true
; A 64-bit installer for 64-bit programs (a 32-bit one would need the 32-bit Wine to be tested).
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

Name "Velmora ${VERSION}"
OutFile "${OUTFILE}"
; Per user: the program folder stays writable for its user, as a portable one is.
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Velmora"
InstallDirRegKey HKCU "Software\Velmora" "Programmordner"
BrandingText "Velmora ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
!define MENU_FOLDER "$SMPROGRAMS\Velmora"

!define MUI_ABORTWARNING
; Setup and uninstaller show Velmora's own icon, the one the build embeds in Velmora.exe.
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEPAGE_TEXT "Dieser Assistent installiert Velmora ${VERSION}: die Anlagendokumentation aus dem XML-Export eines Brandmelderverbunds (Velmora) und den Element-Layout-Editor (VelmoraEdit).$\r$\n$\r$\nAdministratorrechte sind nicht nötig: Velmora wird nur für Sie installiert."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Velmora.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Velmora starten"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

Section "Velmora" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  CreateDirectory "$INSTDIR\Projekte"

  CreateDirectory "${MENU_FOLDER}"
  ; Each with its program's own icon (its first icon resource).
  CreateShortCut "${MENU_FOLDER}\Velmora - Anlagendokumentation.lnk" "$INSTDIR\Velmora.exe" "" \
    "$INSTDIR\Velmora.exe" 0
  CreateShortCut "${MENU_FOLDER}\VelmoraEdit - Element-Layout-Editor.lnk" "$INSTDIR\VelmoraEdit.exe" "" \
    "$INSTDIR\VelmoraEdit.exe" 0
  CreateShortCut "${MENU_FOLDER}\Velmora deinstallieren.lnk" "$INSTDIR\Deinstallieren.exe" "" \
    "$INSTDIR\Velmora.exe" 0

  WriteUninstaller "$INSTDIR\Deinstallieren.exe"
  WriteRegStr HKCU "Software\Velmora" "Programmordner" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Velmora ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Velmora.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, file list by file list; what the user made (Projekte,
; the options in Velm, edited layout files, the per-user data folder) stays.
Section "Uninstall"
  !include "${FILELIST}"
  Delete "$INSTDIR\Deinstallieren.exe"
  RMDir "$INSTDIR\Projekte"
  RMDir "$INSTDIR"

  Delete "${MENU_FOLDER}\Velmora - Anlagendokumentation.lnk"
  Delete "${MENU_FOLDER}\VelmoraEdit - Element-Layout-Editor.lnk"
  Delete "${MENU_FOLDER}\Velmora deinstallieren.lnk"
  RMDir "${MENU_FOLDER}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Velmora"
SectionEnd

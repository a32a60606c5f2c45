; The per-user installer: the programs into the user's own programs folder, a Start-menu
; shortcut that starts Bidquill in %APPDATA%\Bidquill and one to the factors window, and the
; default settings there unless a settings file is there already. No administrator rights.
; Made by scripts/windows/pack.sh:
; makensis -DVERSION=1.0.0 -DPUBLISHER=... -DSTAGE=<the unpacked zip's folder>
;          -DFILES=<File lines> -DUNFILES=<Delete and RMDir lines> -DSIZE_KB=<installed size>
;          -DICON=<bidquill.ico> -DOUTFILE=<installer.exe> [-DSIGN=<signing command>]
; A 64-bit installer for the 64-bit program (and runnable where 32-bit programs are not).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Unicode true
; Sharp at any display scale, as the programs are.
ManifestDPIAware true

Name "Bidquill"
OutFile "${OUTFILE}"
; With a code-signing certificate (-DSIGN=<signing command>), the uninstaller is signed as it
; is written into the installer.
!ifdef SIGN
!uninstfinalize `${SIGN} "%1"` = 0
!endif
InstallDir "$LOCALAPPDATA\Programs\Bidquill"
InstallDirRegKey HKCU "Software\Bidquill" "InstallDir"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bidquill"

; The pages (and WM_CLOSE, by way of WinMessages.nsh), with Bidquill's icon, the one the
; programs carry.
!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The pages in the languages the program speaks. No language dialog: the installer and the
; uninstaller speak the Windows display language when it is one of these (Portuguese of
; Portugal too, by its primary language), else English, the first.
!insertmacro MUI_LANGUAGE "English"
; The other languages, one MUI_LANGUAGE and its RUNNING text each, made by
; scripts/windows/pack.sh from translations/languages.txt and the .ts files.
!include "${LANGUAGES}"

; The installer's own texts. $2 is the running program's name; OK and Cancel are the message
; box's buttons as Windows names them in that language.
LangString RUNNING ${LANG_ENGLISH} \
    "$2 is running. Press OK to close it and go on, or Cancel to stop."

; Windows' four-number version: the numbers of VERSION, without a build's "+git.<hash>".
!searchparse "${VERSION}+" "" VERSION_NUMBERS "+"
VIProductVersion "${VERSION_NUMBERS}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Bidquill"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Bidquill ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${PUBLISHER}"

; Bidquill's programs must not run while their files are replaced or removed. Their main
; windows, the calculator's and the factors window's, carry a window property that only
; Bidquill sets (ui/window_mark.h: its name, and 1 for the calculator, 2 for the factors
; window), from before the box that a start may show: a window merely titled "Bidquill", or
; Qt's window class, which every Qt program shares, is no sign of Bidquill. Asked, the user may
; let one be closed (as its close button does: the calculator writes nothing at exit, the
; factors window asks about changes not saved), or stop. Silent runs stop with exit code 2.
!define WINDOW_MARK "example.bidquill.Bidquill"
!define MARK_CALCULATOR 1
!define MARK_FACTORS 2

!macro CLOSE_RUNNING_FUNCTION PREFIX
; The first top-level window with the mark in $0 (0 when there is none), its program's name
; in $2.
Function ${PREFIX}FindRunning
    StrCpy $0 0
    next_window:
        FindWindow $0 "" "" 0 $0
        StrCmp $0 0 found
        System::Call 'user32::GetPropW(p r0, w "${WINDOW_MARK}") p .r3'
        StrCpy $2 "Bidquill"
        IntCmp $3 ${MARK_CALCULATOR} found
        StrCpy $2 "Bidquill Factors"
        IntCmp $3 ${MARK_FACTORS} found
        Goto next_window
    found:
FunctionEnd

Function ${PREFIX}CloseRunning
    StrCpy $1 0
    StrCpy $4 ""
    check_running:
        Call ${PREFIX}FindRunning
        StrCmp $0 0 not_running
        IfSilent stop
        ; A window other than the one being closed: ask about it.
        StrCmp $0 $4 0 ask
        ; Closing: up to 10 s for the window to go.
        IntCmp $1 50 ask
        IntOp $1 $1 + 1
        Sleep 200
        Goto check_running
    ask:
        MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(RUNNING)" /SD IDCANCEL IDOK close_it
    stop:
        SetErrorLevel 2
        Quit
    close_it:
        SendMessage $0 ${WM_CLOSE} 0 0
        StrCpy $4 $0
        StrCpy $1 1
        Goto check_running
    not_running:
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_FUNCTION ""
!insertmacro CLOSE_RUNNING_FUNCTION "un."

Function .onInit
    Call CloseRunning
FunctionEnd

Function un.onInit
    Call un.CloseRunning
FunctionEnd

Section "Bidquill"
    SetShellVarContext current
    ; Every file by name, the same list the uninstaller removes.
    !include "${FILES}"

    ; The settings live in the user's own folder; one that is there already is kept.
    SetOutPath "$APPDATA\Bidquill"
    SetOverwrite off
    File "${STAGE}\setting.dat"
    SetOverwrite on

    ; The shortcuts' working folder is the one SetOutPath named last: the settings folder,
    ; where Bidquill reads setting.dat. The factors window finds that file itself.
    CreateShortCut "$SMPROGRAMS\Bidquill.lnk" "$INSTDIR\bidquill.exe"
    CreateShortCut "$SMPROGRAMS\Bidquill Factors.lnk" "$INSTDIR\bidquill-factors.exe"

    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKCU "Software\Bidquill" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Bidquill"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bidquill.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The program's own files go, by name, and then its folders if nothing else is in them; the
; user's settings in %APPDATA%\Bidquill stay.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Bidquill.lnk"
    Delete "$SMPROGRAMS\Bidquill Factors.lnk"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Bidquill"
SectionEnd

; The per-user installer: the programs into the user's own programs folder, a Start-menu
; shortcut that starts Bidquill in %APPDATA%\Bidquill and one to the factors window, and the
; default settings there unless a settings file is there already. No administrator rights.
; Made by scripts/windows/pack.sh:
; makensis -DVERSION=1.0.0 -DPUBLISHER=... -DSTAGE=<the unpacked zip's folder>
;          -DFILES=<File lines> -DUNFILES=<Delete and RMDir lines> -DSIZE_KB=<installed size>
;          -DOUTFILE=<installer.exe>
; A 64-bit installer for the 64-bit program (and runnable where 32-bit programs are not).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Unicode true

Name "Bidquill"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Bidquill"
InstallDirRegKey HKCU "Software\Bidquill" "InstallDir"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bidquill"
!define WM_CLOSE 0x0010

; Windows' four-number version: the numbers of VERSION, without a build's "+git.<hash>".
!searchparse "${VERSION}+" "" VERSION_NUMBERS "+"
VIProductVersion "${VERSION_NUMBERS}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Bidquill"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Bidquill ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Bidquill's programs must not run while their files are replaced or removed. The calculator's
; window (and its error box) is titled "Bidquill", the factors window's "Bidquill Factors",
; or with changes not saved "Bidquill Factors* - Bidquill Factors". Asked, the user may let one be closed (as its close button does: the calculator writes
; nothing at exit, the factors window asks about changes not saved), or stop. Silent runs stop
; with exit code 2. CloseRunning takes the window's title from the stack.
!macro CLOSE_RUNNING_FUNCTION PREFIX
Function ${PREFIX}CloseRunning
    Exch $2
    StrCpy $1 0
    check_running:
        FindWindow $0 "" $2
        StrCmp $0 0 not_running
        IfSilent stop
        IntCmp $1 0 ask
        ; Closing: up to 10 s for the window to go.
        IntCmp $1 50 ask
        IntOp $1 $1 + 1
        Sleep 200
        Goto check_running
    ask:
        MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION \
            "$2 is running. Press OK to close it and go on, or Cancel to stop." \
            /SD IDCANCEL IDOK close_it
    stop:
        SetErrorLevel 2
        Quit
    close_it:
        SendMessage $0 ${WM_CLOSE} 0 0
        StrCpy $1 1
        Goto check_running
    not_running:
    Pop $2
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_FUNCTION ""
!insertmacro CLOSE_RUNNING_FUNCTION "un."

!macro CLOSE_EVERY_RUNNING PREFIX
    Push "Bidquill"
    Call ${PREFIX}CloseRunning
    Push "Bidquill Factors"
    Call ${PREFIX}CloseRunning
    Push "Bidquill Factors* - Bidquill Factors"
    Call ${PREFIX}CloseRunning
!macroend

Function .onInit
    !insertmacro CLOSE_EVERY_RUNNING ""
FunctionEnd

Function un.onInit
    !insertmacro CLOSE_EVERY_RUNNING "un."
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

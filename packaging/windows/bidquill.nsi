; The per-user installer: the program into the user's own programs folder, a Start-menu
; shortcut that starts it in %APPDATA%\Bidquill, and the default settings there unless a
; settings file is there already. No administrator rights.
; makensis -DVERSION=1.0.0 -DSTAGE=<the unpacked zip's folder> -DOUTFILE=<installer.exe>
; A 64-bit installer for the 64-bit program (and runnable where 32-bit programs are not).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

Name "Bidquill"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Bidquill"
InstallDirRegKey HKCU "Software\Bidquill" "InstallDir"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bidquill"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Bidquill"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "${STAGE}\bidquill.exe"
    File "${STAGE}\*.dll"
    File "${STAGE}\README.txt"
    File "${STAGE}\LICENSE.txt"
    SetOutPath "$INSTDIR\platforms"
    File "${STAGE}\platforms\*.dll"
    SetOutPath "$INSTDIR\styles"
    File "${STAGE}\styles\*.dll"

    ; The settings live in the user's own folder; one that is there already is kept.
    SetOutPath "$APPDATA\Bidquill"
    SetOverwrite off
    File "${STAGE}\setting.dat"
    SetOverwrite on

    ; The shortcut's working folder is the one SetOutPath named last: the settings folder.
    CreateShortCut "$SMPROGRAMS\Bidquill.lnk" "$INSTDIR\bidquill.exe"

    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKCU "Software\Bidquill" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Bidquill"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Bidquill Research"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bidquill.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The program goes; the user's settings in %APPDATA%\Bidquill stay.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Bidquill.lnk"
    Delete "$INSTDIR\bidquill.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\platforms\*.dll"
    Delete "$INSTDIR\styles\*.dll"
    RMDir "$INSTDIR\platforms"
    RMDir "$INSTDIR\styles"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Bidquill"
SectionEnd

; The Windows installer of Helmaro (NSIS). Built by res/windows/BuildInstaller.cmake, which stages
; the installed program and defines VERSION, VERSION_NUMBERS, ICON, FILES (the File lines for
; every staged file), REMOVE (the Delete and RMDir lines that take them away again) and OUTPUT
; (the installer's path).
;
; Per user by default (no administrator needed, into %LOCALAPPDATA%\Programs\Helmaro), for the
; whole machine with /AllUsers. Silent with /S:   helmaro-setup.exe /S [/AllUsers] [/D=folder]
; and uninstalled silently with:                  uninstall.exe /S
; A 64-bit installer for a 64-bit program: it runs where the program runs (and under a Wine
; without 32-bit support).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APP "Helmaro"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Helmaro"
!define SETTINGS_KEY "Software\Helmaro\Installer"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Helmaro"
; What the uninstaller reads to know how the program was installed.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "Folder"
!include MultiUser.nsh
!include MUI2.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTPUT}"
BrandingText "${APP} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\helmarow.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

LangString TensionType ${LANG_JAPANESE} "引張りばね"
LangString TensionType ${LANG_ENGLISH} "Tension spring"
LangString CompressionType ${LANG_JAPANESE} "圧縮ばね"
LangString CompressionType ${LANG_ENGLISH} "Compression spring"

VIProductVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "CompanyName" "The Helmaro developers"
VIAddVersionKey /LANG=${LANG_JAPANESE} "LegalCopyright" "The Helmaro developers"

; A spring file type: its class (name, icon, what opening it runs) and the extension pointing
; at it, in the current user's or the machine's classes (SHCTX follows the install mode).
!macro RegisterType EXTENSION CLASS CAPTION ICON
    WriteRegStr SHCTX "Software\Classes\${CLASS}" "" "${CAPTION} (${APP})"
    WriteRegStr SHCTX "Software\Classes\${CLASS}\DefaultIcon" "" '"$INSTDIR\helmarow.exe",${ICON}'
    WriteRegStr SHCTX "Software\Classes\${CLASS}\shell\open\command" "" '"$INSTDIR\helmarow.exe" "%1"'
    WriteRegStr SHCTX "Software\Classes\${EXTENSION}" "" "${CLASS}"
    WriteRegStr SHCTX "Software\Classes\${EXTENSION}\OpenWithProgids" "${CLASS}" ""
!macroend

; Takes away what RegisterType wrote, leaving the extension to another program that has taken
; it over since.
!macro UnregisterType EXTENSION CLASS
    DeleteRegKey SHCTX "Software\Classes\${CLASS}"
    DeleteRegValue SHCTX "Software\Classes\${EXTENSION}\OpenWithProgids" "${CLASS}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\${EXTENSION}\OpenWithProgids"
    ReadRegStr $0 SHCTX "Software\Classes\${EXTENSION}" ""
    StrCmp $0 "${CLASS}" 0 +2
    DeleteRegValue SHCTX "Software\Classes\${EXTENSION}" ""
    DeleteRegKey /ifempty SHCTX "Software\Classes\${EXTENSION}"
!macroend

Function .onInit
    SetRegView 64
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Helmaro"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\helmarow.exe" "" "$INSTDIR\helmarow.exe" 0

    !insertmacro RegisterType ".Tsp" "Helmaro.TensionSpring" "$(TensionType)" "-2"
    !insertmacro RegisterType ".Csp" "Helmaro.CompressionSpring" "$(CompressionType)" "-3"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${SETTINGS_KEY}" "Folder" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP} ${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\helmarow.exe",0'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Helmaro developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${APP}.lnk"
    !insertmacro UnregisterType ".Tsp" "Helmaro.TensionSpring"
    !insertmacro UnregisterType ".Csp" "Helmaro.CompressionSpring"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    ; Only the files the installer put there: a folder the user chose may hold others.
    !include "${REMOVE}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegKey SHCTX "${SETTINGS_KEY}"
    DeleteRegKey /ifempty SHCTX "Software\Helmaro"
SectionEnd

; The installer of Quillfen 1 for 64-bit Windows, built by
; scripts/windows-package.sh with Debian's makensis, which passes:
;   VERSION  the program's version (3.0.0)
;   STAGE    the folder that CMake's install rules filled
;   ICON     the program's icon file
;   FILES    an include file that deletes the staged files, made from STAGE
;   OUTFILE  the installer to write
;   SIGN     (when signing) the command that signs a file in place, which
;            signs the uninstaller before it is packed
; A school installs it for the whole machine, by hand or silently:
;   quillfen1-3.0.0-setup.exe /S [/D=C:\Folder\Without\Quotes]
; Installing again, a newer version or the same, replaces the program in the
; folder it was installed in. The settings file in
; %ProgramData%\Quillfen1 is put there only while it is missing or as the
; installer left it; an edited one stays, also when the program is removed.

Unicode true
; 64-bit stubs: the program is 64-bit, and so is the Wine it is tested with.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include LogicLib.nsh

!define PRODUCT "Quillfen 1"
!define PUBLISHER "Marlowick Associates"
!define APPKEY "Software\Quillfen1"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillfen1"
!define SETTINGS_DIR "$APPDATA\Quillfen1"
!define EXAMPLE "quillfen1-example.conf"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
!ifdef SIGN
!uninstfinalize '${SIGN} "%1"'
!endif
InstallDir "$PROGRAMFILES64\Quillfen1"
; An earlier installation's folder is used again.
InstallDirRegKey HKLM "${APPKEY}" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (C) ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quillfen1.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Pushes "1" when the two files named on the stack (pushed in turn) hold the
; same bytes, else "0"; a file that cannot be read differs.
!macro SAME_FILE_FUNCTION PREFIX
Function ${PREFIX}SameFile
    Exch $R1
    Exch
    Exch $R0
    Push $R2
    Push $R3
    Push $R4
    Push $R5
    Push $R6
    StrCpy $R6 0
    ClearErrors
    FileOpen $R2 $R0 r
    ${IfNot} ${Errors}
        FileOpen $R3 $R1 r
        ${IfNot} ${Errors}
            ${Do}
                ClearErrors
                FileReadByte $R2 $R4
                ${If} ${Errors}
                    ClearErrors
                    FileReadByte $R3 $R5
                    ${If} ${Errors}
                        StrCpy $R6 1
                    ${EndIf}
                    ${Break}
                ${EndIf}
                FileReadByte $R3 $R5
                ${IfThen} ${Errors} ${|} ${Break} ${|}
                ${IfThen} $R4 != $R5 ${|} ${Break} ${|}
            ${Loop}
            FileClose $R3
        ${EndIf}
        FileClose $R2
    ${EndIf}
    StrCpy $R0 $R6
    Pop $R6
    Pop $R5
    Pop $R4
    Pop $R3
    Pop $R2
    Exch
    Pop $R1
    Exch $R0
FunctionEnd
!macroend
!insertmacro SAME_FILE_FUNCTION ""
!insertmacro SAME_FILE_FUNCTION "un."

Function .onInit
    SetRegView 64
    SetShellVarContext all
    ; Never beside the Windows Installer package's installation: it marks
    ; the installation key with its product code.
    ReadRegStr $0 HKLM "${APPKEY}" "MsiProductCode"
    ${If} $0 != ""
        MessageBox MB_ICONSTOP|MB_OK "${PRODUCT} is installed already by its Windows Installer package. Remove that first (Programs and Features, or msiexec /x $0 /qn), then run this setup program." /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Settings"
    ; Before the program's files: the example the last installation left in
    ; the folder tells whether the settings file is still as it was put there.
    CreateDirectory "${SETTINGS_DIR}"
    SetOutPath "${SETTINGS_DIR}"
    ${If} ${FileExists} "${SETTINGS_DIR}\quillfen1.conf"
        ${If} ${FileExists} "$INSTDIR\${EXAMPLE}"
            Push "${SETTINGS_DIR}\quillfen1.conf"
            Push "$INSTDIR\${EXAMPLE}"
            Call SameFile
            Pop $0
            ${If} $0 == 1
                File "/oname=quillfen1.conf" "${STAGE}\${EXAMPLE}"
            ${EndIf}
        ${EndIf}
    ${Else}
        File "/oname=quillfen1.conf" "${STAGE}\${EXAMPLE}"
    ${EndIf}
SectionEnd

Section "Program"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quillfen1.exe" "" \
        "$INSTDIR\quillfen1.exe" 0 SW_SHOWNORMAL "" "Practise solving linear equations"

    WriteRegStr HKLM "${APPKEY}" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${APPKEY}" "Version" "${VERSION}"
    WriteRegStr HKLM "${UNINSTKEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\quillfen1.exe"
    WriteRegStr HKLM "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTKEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTKEY}" "NoRepair" 1
    SectionGetSize 1 $0
    WriteRegDWORD HKLM "${UNINSTKEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    ; The settings file goes only while it is as the installer left it.
    ${If} ${FileExists} "${SETTINGS_DIR}\quillfen1.conf"
        Push "${SETTINGS_DIR}\quillfen1.conf"
        Push "$INSTDIR\${EXAMPLE}"
        Call un.SameFile
        Pop $0
        ${If} $0 == 1
            Delete "${SETTINGS_DIR}\quillfen1.conf"
        ${EndIf}
    ${EndIf}
    RMDir "${SETTINGS_DIR}"

    ; The installed files by name: nothing else in the folder is touched.
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKLM "${UNINSTKEY}"
    DeleteRegKey HKLM "${APPKEY}"
SectionEnd

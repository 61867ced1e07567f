; What Kadenzo's installer and uninstaller add to CPack's NSIS template, through its hooks
; (packaging/windows/CMakeLists.txt), which defines KADENZO_BRANDING, KADENZO_PROGRAM and
; KADENZO_UNINSTALL_KEY.

!include "FileFunc.nsh"

; The version block's CompanyName (src/res/version.cpp). CPack's vendor stays "Kadenzo": it names
; the registry key that older installs wrote.
!define KADENZO_PUBLISHER "Kadenzo の開発者"

BrandingText "${KADENZO_BRANDING}"

; A copy of Kadenzo that runs from the program folder holds its file: Windows refuses to replace
; or delete it, and so does Wine, and a silent run would skip the file and report success with the
; old program left in place. So each run waits until no copy runs before it touches a file,
; asking the user to close it, and a silent run gives up with status 2, having changed nothing.
; A running program's file cannot be opened for writing, whatever name or shortcut it was started
; by, so that is the test: a window title would miss a copy still starting or one that shows a
; message box.
!define KADENZO_RUNNING "Kadenzo が実行中です。"
!define KADENZO_CLOSE_AND_RETRY "Kadenzo を終了してから [再試行] を押してください。"

!macro KADENZO_WAIT_UNTIL_CLOSED_FUNCTION PREFIX
Function ${PREFIX}KadenzoWaitUntilClosed
  Push $0
  check:
    ; Names are matched without regard to case: this finds an older install's kadenzo.exe too.
    IfFileExists "$INSTDIR\${KADENZO_PROGRAM}" 0 closed
    ClearErrors
    FileOpen $0 "$INSTDIR\${KADENZO_PROGRAM}" a
    IfErrors running
    FileClose $0
    Goto closed
  running:
    DetailPrint "${KADENZO_RUNNING}${KADENZO_CLOSE_AND_RETRY}"
    ; A sentence a line: the box would otherwise break the line anywhere, even inside [再試行].
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${KADENZO_RUNNING}$\n${KADENZO_CLOSE_AND_RETRY}" \
      /SD IDCANCEL IDRETRY check
    SetErrorLevel 2
    Abort
  closed:
  Pop $0
FunctionEnd
!macroend
!insertmacro KADENZO_WAIT_UNTIL_CLOSED_FUNCTION ""
!insertmacro KADENZO_WAIT_UNTIL_CLOSED_FUNCTION "un."

; A file that cannot be written fails the install, silently too, instead of being skipped.
AllowSkipFiles off

!macro KADENZO_BEFORE_INSTALL
  Call KadenzoWaitUntilClosed
  ; Older installs named the program kadenzo.exe. Writing Kadenzo.exe over it would keep the old
  ; name's case, on Windows and under Wine, so the old file goes first.
  Delete "$INSTDIR\${KADENZO_PROGRAM}"
!macroend

; The template writes every value of the uninstall entry as a string; "Programs and Features"
; reads NoModify, NoRepair and EstimatedSize as numbers, and the publisher as the program's own
; version block names its company.
!macro KADENZO_AFTER_INSTALL
  WriteRegStr SHCTX "${KADENZO_UNINSTALL_KEY}" "Publisher" "${KADENZO_PUBLISHER}"
  WriteRegDWORD SHCTX "${KADENZO_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${KADENZO_UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${KADENZO_UNINSTALL_KEY}" "EstimatedSize" $0
!macroend

; The program goes first: should it still be there, the uninstall entry, the shortcuts and the
; uninstaller stay, so the user can try again.
!macro KADENZO_BEFORE_UNINSTALL
  Call un.KadenzoWaitUntilClosed
  Delete "$INSTDIR\${KADENZO_PROGRAM}"
  IfFileExists "$INSTDIR\${KADENZO_PROGRAM}" 0 +4
    MessageBox MB_OK|MB_ICONSTOP "${KADENZO_PROGRAM} を削除できません。" /SD IDOK
    SetErrorLevel 2
    Abort
!macroend

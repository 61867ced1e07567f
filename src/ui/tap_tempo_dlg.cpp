/*
 * Runs the main window, turning button, menu and timer messages into calls on the tempo measurer
 * and the beat indicator. RouteMessage picks the handler, and messages without a route go on to
 * CDialog. The figures live in m_readout, which UpdateData copies to the controls or reads back
 * through DoDataExchange. Tapping and manual entry exclude each other: opening manual entry
 * disables the beat button, and a reset enables it again.
 */
#include "ui/tap_tempo_dlg.h"

#include "platform/core/resource_module.h"
#include "platform/core/tick_count.h"
#include "platform/framework/data_exchange.h"
#include "platform/framework/icon.h"
#include "res/resource.h"
#include "ui/about_box.h"
#include "ui/icon_origin.h"

namespace {

// A string of the string table, as the buffers of the desktop platform hold it.
constexpr int kStringBufferSize = 256;

}  // namespace

CTapTempoDlg::CTapTempoDlg(CWnd* pParent)
    : CDialog(IDD_TAPTEMPO_DIALOG, pParent), m_hWindowIcon(LoadIcon(IDR_MAINFRAME)) {}

BOOL CTapTempoDlg::RouteMessage(Message& message) {
  static const MessageRoute<CTapTempoDlg> kRoutes[] = {
      ON_SYSCOMMAND(&CTapTempoDlg::OnSysCommand),
      ON_WM_PAINT(&CTapTempoDlg::OnPaint),
      ON_WM_QUERYDRAGICON(&CTapTempoDlg::OnQueryDragIcon),
      ON_CLICKED(IDC_RESET, &CTapTempoDlg::OnReset),
      ON_CLICKED(IDC_BEAT, &CTapTempoDlg::OnBeat),
      ON_COMMAND(ID_PROGRAM_EXIT, &CTapTempoDlg::OnExit),
      ON_TIMER(&CTapTempoDlg::OnTimer),
      ON_SELCHANGE(IDC_TIME_SIGNATURE, &CTapTempoDlg::OnTimeSignatureChanged),
      ON_CLICKED_RANGE(IDC_LAMP1, IDC_LAMP4, &CTapTempoDlg::OnLampClicked),
      ON_CLICKED(IDC_RESYNC, &CTapTempoDlg::OnResync),
      ON_COMMAND(ID_PROGRAM_MANUAL_TEMPO, &CTapTempoDlg::OnManualTempo),
      ON_CLICKED(IDC_SET_TEMPO, &CTapTempoDlg::OnSetTempo),
  };
  return RouteThrough<CDialog>(*this, kRoutes, message);
}

// IDC_TEMPO is bound twice: as a control, to switch its read-only state and focus, and as text, to
// carry the number.
void CTapTempoDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SET_TEMPO, m_btnSet);
  DDX_Control(pDX, IDC_TEMPO, m_editTempo);
  DDX_Control(pDX, IDC_TIME_SIGNATURE, m_cbTimeSignature);
  DDX_Control(pDX, IDC_RESET, m_btnReset);
  DDX_Control(pDX, IDC_BEAT, m_btnBeat);
  DDX_Control(pDX, IDC_RELIABILITY, m_progReliability);
  DDX_Text(pDX, IDC_INTERVAL, m_readout.nInterval);
  DDX_Text(pDX, IDC_LAST_DATA, m_readout.nLastData);
  DDX_Text(pDX, IDC_BEATS, m_readout.nBeats);
  DDX_Text(pDX, IDC_AVERAGE_INTERVAL, m_readout.nAverageInterval);
  DDX_Text(pDX, IDC_TEMPO, m_readout.nTempo);
  DDX_Text(pDX, IDC_TIME, m_readout.nTime);
}

BOOL CTapTempoDlg::OnInitDialog() {
  // The base goes first: as in MFC, it runs the data exchange that binds the control members used
  // below.
  CDialog::OnInitDialog();
  AppendAboutEntry();
  SetIcon(m_hWindowIcon, TRUE);
  SetIcon(m_hWindowIcon, FALSE);
  m_cbTimeSignature.SetCurSel(0);
  g_pMeasurementWindow = this;
  // The window opens ready to tap: Enter and the button both start a measurement at once.
  m_btnBeat.SetFocus();
  // FALSE says the focus is already set; TRUE would let the dialog move it to its default control.
  return FALSE;
}

void CTapTempoDlg::AppendAboutEntry() {
  // FALSE asks for this window's own copy of the menu, which can be changed; TRUE would restore
  // the standard one.
  CMenu* pSysMenu = GetSystemMenu(FALSE);
  if (!pSysMenu) {
    return;
  }
  char text[kStringBufferSize];
  // The separator is added only with the entry, so a string that fails to load leaves no stray
  // line.
  if (LoadString(IDS_ABOUTBOX, text, kStringBufferSize) > 0) {
    pSysMenu->AppendMenu(MF_SEPARATOR);
    pSysMenu->AppendMenu(MF_STRING, ID_SYSCMD_ABOUT, text);
  }
}

void CTapTempoDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/) {
  // Windows uses the low four bits of a system command itself, so they are masked off.
  // ID_SYSCMD_ABOUT, 0x0010, has them clear and can still match.
  if ((nID & SC_COMMAND_MASK) == ID_SYSCMD_ABOUT) {
    CAboutBox dlgAbout;
    dlgAbout.DoModal();
  } else {
    Default();
  }
}

// A minimised window shows its icon, centred; otherwise the dialog paints as usual.
void CTapTempoDlg::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  RECT rect;
  GetClientRect(&rect);
  const IconOrigin origin =
      CentredIconOrigin(rect, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  DrawIcon(dc.GetSafeHdc(), origin.x, origin.y, m_hWindowIcon);
}

HCURSOR CTapTempoDlg::OnQueryDragIcon() {
  return m_hWindowIcon;
}

void CTapTempoDlg::OnReset() {
  m_measurer.Reset();
  m_beatIndicator.Reset();
  // Enabled before it gets the focus, because Qt gives no focus to a disabled widget.
  m_btnBeat.EnableWindow(TRUE);
  m_btnBeat.SetFocus();
  m_editTempo.SetReadOnly(TRUE);
  m_btnSet.ShowWindow(SW_HIDE);
  // Comes last, to show the figures as they stand after both resets.
  UpdateData(FALSE);
}

void CTapTempoDlg::OnBeat() {
  // The press is stamped before anything else can delay it.
  const TickCount now = GetTickCount();
  // The beat restarts only when Tap returns true, but the readouts are refreshed on every press.
  if (m_measurer.Tap(now)) {
    m_beatIndicator.Resync(m_readout.nTempo);
  }
  UpdateData(FALSE);
}

void CTapTempoDlg::OnExit() {
  DestroyWindow();
}

void CTapTempoDlg::OnTimer(UINT_PTR /*nIDEvent*/) {
  // The timer id is not checked, so each timer message routed here reaches the beat indicator
  // before the default handling.
  m_beatIndicator.OnBeatTimer();
  Default();
}

void CTapTempoDlg::OnTimeSignatureChanged() {
  m_beatIndicator.SelectTimeSignature(m_cbTimeSignature.GetCurSel(), m_readout.nTempo);
}

void CTapTempoDlg::OnLampClicked() {
  // The click has already checked the lamp, since it is an automatic radio button; clearing keeps
  // it from looking like a beat.
  m_beatIndicator.ClearLamps();
}

void CTapTempoDlg::OnResync() {
  m_beatIndicator.Resync(m_readout.nTempo);
}

// Opens manual tempo entry, unless a measurement runs: its tempo would overwrite the typed one.
void CTapTempoDlg::OnManualTempo() {
  // Leaves before any control is changed, so a running measurement goes on undisturbed.
  if (m_measurer.IsMeasuring()) {
    char caption[kStringBufferSize];
    char text[kStringBufferSize];
    LoadString(IDS_ERROR_CAPTION, caption, kStringBufferSize);
    LoadString(IDS_MEASURING, text, kStringBufferSize);
    MessageBox(text, caption, MB_OK | MB_ICONERROR);
    return;
  }
  // With the beat button off, no press of it can start a measurement while a tempo is being typed.
  m_btnBeat.EnableWindow(FALSE);
  m_editTempo.SetReadOnly(FALSE);
  m_btnSet.ShowWindow(SW_SHOWNORMAL);
  m_editTempo.SetFocus();
}

// Applies the typed tempo; a refused text keeps the previous tempo, which still restarts the beat.
void CTapTempoDlg::OnSetTempo() {
  // This reads all the bound fields back, not just the tempo; the other boxes are read-only and
  // hold what was last shown.
  UpdateData(TRUE);
  m_beatIndicator.Retime(m_readout.nTempo);
  m_editTempo.SetFocus();
}

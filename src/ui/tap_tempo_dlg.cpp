#include "ui/tap_tempo_dlg.h"

#include "platform/data_exchange.h"
#include "platform/tick_count.h"
#include "res/resource.h"

CTapTempoDlg::CTapTempoDlg(CWnd* pParent) : CDialog(IDD_TAPTEMPO_DIALOG, pParent) {}

BOOL CTapTempoDlg::RouteMessage(const Message& message) {
  static const MessageRoute<CTapTempoDlg> kRoutes[] = {
      ON_CLICKED(IDC_RESET, &CTapTempoDlg::OnReset),
      ON_CLICKED(IDC_BEAT, &CTapTempoDlg::OnBeat),
      ON_COMMAND(ID_PROGRAM_EXIT, &CTapTempoDlg::OnExit),
      ON_TIMER(&CTapTempoDlg::OnTimer),
      ON_SELCHANGE(IDC_TIME_SIGNATURE, &CTapTempoDlg::OnTimeSignatureChanged),
      ON_CLICKED(IDC_LAMP1, &CTapTempoDlg::OnLampClicked),
      ON_CLICKED(IDC_LAMP2, &CTapTempoDlg::OnLampClicked),
      ON_CLICKED(IDC_LAMP3, &CTapTempoDlg::OnLampClicked),
      ON_CLICKED(IDC_LAMP4, &CTapTempoDlg::OnLampClicked),
      ON_CLICKED(IDC_RESYNC, &CTapTempoDlg::OnResync),
  };
  return RouteThrough(*this, kRoutes, message) || CDialog::RouteMessage(message);
}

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
  CDialog::OnInitDialog();
  m_cbTimeSignature.SetCurSel(0);
  g_pMeasurementWindow = this;
  // The window opens ready to tap: Enter and the button both start a measurement at once.
  m_btnBeat.SetFocus();
  return FALSE;
}

void CTapTempoDlg::OnReset() {
  m_measurer.Reset();
  m_beatIndicator.Reset();
  m_btnBeat.EnableWindow(TRUE);
  m_btnBeat.SetFocus();
  m_editTempo.SetReadOnly(TRUE);
  m_btnSet.ShowWindow(SW_HIDE);
  UpdateData(FALSE);
}

void CTapTempoDlg::OnBeat() {
  // The press is stamped before anything else can delay it.
  const TickCount now = GetTickCount();
  if (m_measurer.Tap(now)) {
    m_beatIndicator.Resync(m_readout.nTempo);
  }
  UpdateData(FALSE);
}

void CTapTempoDlg::OnExit() {
  DestroyWindow();
}

void CTapTempoDlg::OnTimer(UINT_PTR /*nIDEvent*/) {
  m_beatIndicator.OnBeatTimer();
  Default();
}

void CTapTempoDlg::OnTimeSignatureChanged() {
  m_beatIndicator.SelectTimeSignature(m_cbTimeSignature.GetCurSel(), m_readout.nTempo);
}

void CTapTempoDlg::OnLampClicked() {
  m_beatIndicator.ClearLamps();
}

void CTapTempoDlg::OnResync() {
  m_beatIndicator.Resync(m_readout.nTempo);
}

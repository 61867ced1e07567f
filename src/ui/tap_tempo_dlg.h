#pragma once
// The main window: the six readout boxes, the reliability meter, the beat lamps and the
// commands. It wires the user's presses to the tap measurer and the beat indicator, and copies
// the readout into its boxes after every change.

#include "beat/beat_indicator.h"
#include "measure/clock_timer_proc.h"
#include "measure/tap_measurer.h"
#include "measure/tempo_readout.h"
#include "platform/framework/button.h"
#include "platform/framework/combo_box.h"
#include "platform/framework/dialog.h"
#include "platform/framework/edit.h"
#include "platform/framework/progress_ctrl.h"

class CTapTempoDlg : public CDialog, public CMeasurementWindow {
 public:
  explicit CTapTempoDlg(CWnd* pParent = nullptr);

  CTapMeasurer& Measurer() override { return m_measurer; }
  void RefreshReadout() override { UpdateData(FALSE); }

 protected:
  BOOL RouteMessage(Message& message) override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnReset();
  void OnBeat();
  void OnExit();
  void OnTimer(UINT_PTR nIDEvent);
  void OnTimeSignatureChanged();
  void OnLampClicked();
  void OnResync();
  void OnManualTempo();
  void OnSetTempo();
  void AppendAboutEntry();

  CButton m_btnSet;
  CEdit m_editTempo;
  CComboBox m_cbTimeSignature;
  CButton m_btnReset;
  CButton m_btnBeat;
  CProgressCtrl m_progReliability;
  TempoReadout m_readout;
  HICON m_hWindowIcon;
  CTapMeasurer m_measurer{*this, m_readout};
  CBeatIndicator m_beatIndicator{*this};
};

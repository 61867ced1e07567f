/*
 * Hands the baseline dialog the main window's own template and control ids as plain ints.
 */
#include "program_template.h"

#include "res/main_dialog.h"
#include "res/resource.h"

const DialogTemplate& ProgramMainTemplate() {
  return kMainDialog;
}

const int kProgramLamps[4] = {IDC_LAMP1, IDC_LAMP2, IDC_LAMP3, IDC_LAMP4};
const int kProgramBeatButton = IDC_BEAT;
const int kProgramBeatsBox = IDC_BEATS;

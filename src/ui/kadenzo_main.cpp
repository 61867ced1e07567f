// Kadenzo: the one application object, run by the framework.

#include "platform/framework/win_app.h"
#include "ui/tap_tempo_app.h"

CTapTempoApp theApp;

int main(int argc, char** argv) {
  return AfxWinMain(argc, argv);
}

/*
 * Puts the embedded icon data under the id IDR_MAINFRAME.
 */
#include "res/icons.h"

#include "kKadenzoIco.h"
#include "res/resource.h"

constinit const IconResource kMainIcon = {IDR_MAINFRAME, kKadenzoIco};

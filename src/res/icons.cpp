#include "res/icons.h"

#include <cstddef>
#include <cstdint>

#include "res/resource.h"

extern const std::uint8_t kKadenzoIco[];
extern const std::size_t kKadenzoIco_size;

const IconResource kMainIcon = {IDR_MAINFRAME, {kKadenzoIco, kKadenzoIco_size}};

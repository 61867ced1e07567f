#pragma once
// Every resource of the program, for the platform to look up by id.

#include "platform/core/resource_module.h"

const ResourceModule& KadenzoResources();

#pragma once

// The game as a desktop program: its command line, its window and its sound.

#include "Config/BuildSwitches.h"

namespace App {

// Returns the exit status.
int RunOnDesktop(const char* program, Zd::Config::BuildSwitches switches, int argc, char** argv);

}  // namespace App

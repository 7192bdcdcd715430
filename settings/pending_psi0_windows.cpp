// Placeholder until the psi0 category windows exist.
#include "settings/psi0_windows.h"

void Show_psi0_window() {}

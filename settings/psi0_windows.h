#pragma once
// The psi0 category windows: a read-only table of the psi0 values of the
// annex in use, opened from the setup window.

// Opens the psi0 window of the annex in `annex`; the user factors ("Use")
// have no such window and nothing opens.
void Show_psi0_window();

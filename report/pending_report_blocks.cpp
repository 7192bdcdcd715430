// Placeholders for the blocks of report_blocks.h until they are printed.
#include "report/report_blocks.h"

void Print_load_cases(Canvas&, float& x, float& y, int16_t&, float& y_after, int16_t&)
{
    (void)x;
    y_after = y;
}
void Print_load_plots(Canvas&, float&, float&, int16_t&) {}
void Print_max_results(Canvas&, float&, float&, int16_t&) {}
void Print_forces_table(Canvas&, float&, float&, int16_t&, int16_t&, int16_t&) {}
void Print_support_reactions(Canvas&, float&, float&, int16_t&) {}

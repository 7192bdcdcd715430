#pragma once
// The caption line across the top of each load picture: the name of the load
// group and the partial factors the combinations apply to it (the
// serviceability factor and the ultimate factor of the design situation in
// use). Two variants: the factors of a national annex, naming the expression
// ("Eq. 6.10a:" / "Eq. 6.10b:"), and the user-defined factors of the annex
// "Use", naming the design situation.
//
// The group is the one whose plotting flag is raised (the load diagrams raise
// it while they draw); with no flag raised nothing is written. Texts hang down
// from their position (top-left corner at the current position), in the
// picture's current scale: with the load diagrams' arguments (x 2, y 20 for G,
// y 10 for Q1 and Q2) the label's top lies on the top edge (y = 100).
// Every caption leaves the fore colour black.

#include <QString>

class Canvas;

// Raised while the load diagram of G, Q1 or Q2 is being drawn; at most one at
// a time.
inline bool plotting_g = false;
inline bool plotting_q1 = false;
inline bool plotting_q2 = false;

// Annex factors: the SLS factor and the ULS factors of 6.10a and 6.10b; the
// line shows the SLS factor and the ULS factor that `equation` chooses.
void Draw_load_factor_caption(Canvas& picture, const float& x, const float& y, const float& sls, const float& uls_610a,
                              const float& uls_610b);

// User factors (annex "Use"): SLS and ULS for design situations a and b; the
// line shows the pair that `equation` chooses.
void Draw_user_factor_caption(Canvas& picture, const float& x, const float& y, const float& sls_a, const float& sls_b,
                              const float& uls_a, const float& uls_b);

// One line: the label (English for lang "Eng", else Norwegian), black, 9 pt,
// at (x, y + 90); then in 7 pt at y + 88 the blue labels and black factors.
void Draw_load_factor_line(Canvas& picture, const float& x, const float& y, const float& sls, const float& uls_610a,
                           const float& uls_610b, const QString& label_nor, const QString& label_eng);
void Draw_user_factor_line(Canvas& picture, const float& x, const float& y, const float& sls_a, const float& sls_b,
                           const float& uls_a, const float& uls_b, const QString& label_nor, const QString& label_eng);

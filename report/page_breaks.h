#pragma once
// Long blocks continue on a new page instead of printing past the bottom
// margin or over the next block. A block that needs more room than is left
// calls Continue_on_new_page, which starts the page, prints the page header
// with the next page number and gives the y at which the block goes on; a
// continued table repeats its title there.

class Canvas;

// Lowest y a printed line may reach (report units; the page is 0..290).
constexpr float report_bottom_margin = 12.0f;

// True when a block of the given height, starting at y, would pass the margin.
inline bool Needs_new_page(float y, float height) { return y - height < report_bottom_margin; }

// Starts a new page with its header; returns the y below the header.
float Continue_on_new_page(Canvas& printer);

#pragma once
// The print menu of the main window: the compressed (two-page) and the
// detailed (three-page) report.
//
// Each command first takes over the value of the box being edited, as if the
// box had been left; when its check refuses the value, that refusal is the
// only message and nothing is printed. Each prints only the results of a
// complete analysis of the input as it stands: after an analysis that
// stopped on an input error it says so and prints nothing. It shows the printer dialog; a cancel there shows "User
// pressed the Cancel button" and changes nothing. Once a printer is chosen
// it sets report_mode ("" compressed, "max2" detailed) and prints the report
// on A4 portrait. A print that fails says that it failed, naming the printer
// or the file, and leaves no unfinished PDF file behind.

class QWidget;

void mnumax1_Click(QWidget* parent = nullptr);  // compressed printout
void mnumax2_Click(QWidget* parent = nullptr);  // detailed printout

// True when the data model holds the results of a complete analysis: the
// analysis found no input error and computed its load arrangements.
bool Results_are_printable();

#pragma once
// The result and geometry record files "Resultater" and "Geometri", written
// into record_folder after every analysis. Nothing in the program reads them
// back. Each write replaces its file whole (a temporary file swapped with
// it, without waiting for the disk, and the old one removed); a link at a
// record file's name is replaced by the file and never followed. A file that
// cannot be written keeps its old bytes and is skipped: the analysis goes on
// with its results intact, and the failure is reported once it has drawn.

#include <array>
#include <cstdint>
#include <string>

inline constexpr const char* result_file_name = "Resultater";
inline constexpr const char* geometry_file_name = "Geometri";
inline constexpr int result_rec_len = 28040;
inline constexpr int geometry_rec_len = 9398;

// The folder the record files go into: the "current folder" of the program,
// set by the windows (the per-user data folder at start, then the folder of
// the project file last opened or saved). While it is empty no record file is
// written.
inline std::string record_folder;

using Result_record = std::array<unsigned char, result_rec_len>;
using Geometry_record = std::array<unsigned char, geometry_rec_len>;

// Slot k (the arrangement 1..17) of "Resultater" from the combined results of
// the current arrangement; false when the file could not be written.
bool Write_result_record(int16_t k);
// Slots 1..count of "Resultater" from records built in memory, in one write;
// the slots after count keep what an earlier run wrote. False when count is
// outside 1..17 or the file could not be written.
bool Write_result_records(const Result_record* records, int16_t count);
// Slot 1 of "Geometri" read, updated with nspans, n_arrangements, ffl_s,
// nxtot_s and xl_s of spans 1..nspans, and written back.
bool Write_geometry_record();

// The packed images (little endian, arrays with the span index running
// fastest): the result record of the current combined results, and the
// geometry fields laid into an existing record.
void Pack_result_record(Result_record& rec);
void Pack_geometry_record(Geometry_record& rec);

// Shows the record-file writes that failed since the last report, in one
// message naming each file and the reason; called once the analysis has
// drawn. A file reported is not reported again until a write of it has
// succeeded or record_folder has changed.
void Report_record_file_failures();
// Forgets failures seen and reported (for a fresh start).
void Forget_record_file_failures();
// Full path of a record file in record_folder (empty when no folder is set).
std::string Record_file_path(const char* name);

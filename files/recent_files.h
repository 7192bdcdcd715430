#pragma once
// The recent-file list: the four project files used last, in the per-user
// settings store under application "VEXO-VORN " (with its trailing blank),
// section "Recent Files", keys "RecentFile1" (the newest) to "RecentFile4",
// and shown in the File menu as the entries mnurecentfile(1..4) with the
// separator mnurecentfile(0). The caption of entry n is "n. " and the path.

#include <QString>
#include <array>
#include <cstdint>
#include <string>

class QAction;

inline constexpr int recent_file_count = 4;

// The store's names.
QString Recent_files_application();  // "VEXO-VORN "
QString Recent_files_section();      // "Recent Files"
QString Recent_file_key(int n);      // "RecentFile1" .. "RecentFile4"

// Value n (1..4) of the store; the empty text when it was never written.
QString Recent_file(int n);
void Set_recent_file(int n, const QString& path);

// When RecentFile1 is not empty: shows the separator entry 0 and, for each
// of RecentFile1..4 that holds a path, entry n with the caption "n. path".
// Entries whose value is empty keep their state; values beyond the four are
// never read. With RecentFile1 empty nothing changes.
void Show_recent_files(const std::array<QAction*, 5>& mnurecentfile);
// The same on the File menu of the installed project form.
void Show_recent_files();

// One menu entry: entry n (1..4) gets the caption "n. path" and the path,
// entry 0 (the separator) is only shown.
void Show_recent_entry(QAction* entry, int n, const QString& path);

// The path that recent-file entry n shows (its caption less "n. "), or the
// empty text for an entry that shows none.
QString Recent_entry_path(const QAction* entry);

// Keeping the list (each changes the store only; Show_recent_files shows it).
// Push_recent_file: RecentFile3..1 move down one (the fourth drops out), the
// path becomes RecentFile1; a path already listed is listed again.
void Push_recent_file(const std::string& path);
// Promote_recent_file: entries 1..k-1 move down one and the path becomes
// RecentFile1 (k outside 2..4: only RecentFile1 := path).
void Promote_recent_file(const std::string& path, int16_t k);
// Add_recent_file: promoted from the first menu entry 1..4 that shows the
// path (exact comparison), otherwise pushed.
void Add_recent_file(const std::string& path);

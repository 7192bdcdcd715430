#pragma once
// The recent-file list: the four project files used last, in the per-user
// settings store under application "VEXO-VORN " (with its trailing blank),
// section "Recent Files", keys "RecentFile1" (the newest) to "RecentFile4",
// and shown in the File menu as the entries mnurecentfile(1..4) with the
// separator mnurecentfile(0). The caption of entry n is "n. " and the path.

#include <QString>
#include <array>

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
// The same on the File menu of the main window (nothing without one).
void Show_recent_files();

// The path that recent-file entry n shows (its caption less "n. "), or the
// empty text for an entry that shows none.
QString Recent_entry_path(const QAction* entry);

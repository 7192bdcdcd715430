#pragma once
// The styles and answers of the program's message boxes, shared by the
// analysis, which asks, and the platform layer, which shows the boxes.

namespace msgbox {
constexpr int ok_only = 0;
constexpr int ok_cancel = 1;
constexpr int abort_retry_ignore = 2;
constexpr int yes_no_cancel = 3;
constexpr int yes_no = 4;
constexpr int retry_cancel = 5;
constexpr int critical = 16;
constexpr int question = 32;
constexpr int exclamation = 48;
constexpr int information = 64;

constexpr int answer_ok = 1;
constexpr int answer_cancel = 2;
constexpr int answer_abort = 3;
constexpr int answer_retry = 4;
constexpr int answer_ignore = 5;
constexpr int answer_yes = 6;
constexpr int answer_no = 7;
}  // namespace msgbox

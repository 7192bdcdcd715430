// The numbered messages of the input checks, in English and in Norwegian.
// Each number names one input fault; the box shows the entry's title as its
// caption and its text, with a single OK button and no icon.
#pragma once

#include <cstdint>
#include <string>

struct Message_entry {
    int16_t number;
    const char* eng_title;
    const char* eng_text;
    const char* nor_title;  // nullptr: no Norwegian wording
    const char* nor_text;
};

// The catalogue entry of a number, or nullptr when the number is not in it.
const Message_entry* Find_message(int16_t number);

// The joined text of an entry in one language ("Eng"-side when eng is true).
// A Norwegian request for an entry without Norwegian wording gives the
// English text. Message 200 is made of two pieces joined directly.
std::string Message_title(const Message_entry& entry, bool eng);
std::string Message_text(const Message_entry& entry, bool eng);

// Show message `number` in English / in Norwegian and return when it is
// closed. A number that is not in the catalogue shows nothing. A message that
// has no Norwegian wording shows its English title and text in Norwegian.
void Show_message_eng(int16_t number);
void Show_message_nor(int16_t number);

// Chooses the dispatcher by `lang`: "Eng" English, "Nor" Norwegian; any other
// code shows nothing.
void Show_message(int16_t number);

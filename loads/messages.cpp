/*
 * Looks up numbered messages in a fixed catalogue and shows them in one of two languages.
 * Show_message picks the language and calls Show_message_eng or Show_message_nor, which both go
 * through Show, Find_message and the title and text functions. Where a Norwegian wording is null
 * the English one is used, so the English fields of every entry must be filled.
 */
#include "loads/messages.h"

#include <array>

#include "analysis/data_model.h"
#include "analysis/services.h"

namespace {

// Message 200 is the only text of two pieces; its pieces are kept apart here
// and joined when shown.
constexpr const char* eng_200_tail = "permanent loads are not given";
// Neither tail starts with a space; the one between the two pieces stands at the end of the
// catalogue text.
constexpr const char* nor_200_tail = "da egenlast mangler";

// The size must match the rows: a row too many does not compile, while a row too few leaves an
// entry with number 0 and null texts, which Find_message(0) would return. The order of the rows
// does not affect the search as long as each number occurs once.
constexpr std::array<Message_entry, 31> catalogue{{
    {102, "Loadfactors ", "Number is  <= 0 ", "Lasterfaktorer ", "Lastfaktor er 0 or negativ "},
    {112, "Uniform loads", "Lines of loads have to filled in continuously", "Jevnt fordelte laster",
     "Lastlinjer må fylles inn fortløpende"},
    {114, "Uniform loads", "Only one load for each span", "Jevn fordelt laster", "Bare en jevnt fordelt last pr. felt"},
    {116, "Uniform loads  ", "Span number > number of spans", "Jevnt fordelte laster  ", "Felt nr. > antall felt"},
    {120, "Uniform loads", "Span number given without loads", "Jevn fordelte laster",
     "Felt nr. angitt men ingen laster"},
    {132, "Uniform varying loads ", "Lines of loads have to filled in continuously", "Trapes laster ",
     "Lastlinjer må fylles inn fortløpende"},
    {137, "Uniform varying loads ", "Span number > number of spans", "Trapes laster  ", "Felt nr. > antall felt"},
    {138, "Uniform varying loads ", "a > lenght span", "Trapes laster ", "a > bjelkelengde"},
    {140, "Uniform varying loads  ", "a > b ", "Trapes laster  ", "a > b "},
    {142, "Uniform varying loads ", "a = b", "Trapes laster  ", "a = b"},
    {144, "Uniform varying loads  ", "b = 0.0", "Trapes laster  ", "b = 0.0"},
    {146, "Uniform varying loads  ", "b > lenght of span", "Trapes laster  ", "b > feltlengde"},
    {148, "Uniform varying loads  ", "Overlapping av uniform varying loads", "Trapes laster  ",
     "Overlapping av trapeslaster"},
    {150, "Uniform varying loads  ", "Span number given without loads", "Trapes laster  ",
     "Felt nr angitt men ingen laster"},
    {152, "Uniform varying loads  ", "One negative and one positive loadvalue", "Trapes laster  ",
     "En negativ og posetiv last verdi"},
    {162, "Point loads  ", "Lines of loads have to filled in continuously", "Punkt laster  ",
     "Lastlinjer må fylles inn fortløpende  "},
    {163, "Point loads  ", "Span nr. > number of spans", nullptr, nullptr},
    {166, "Point loads  ", "Non acceptable characters value of c", nullptr, nullptr},
    {168, "Point loads  ", "c > lenght of span", "Punkt laster  ", "c > feltlengde"},
    {170, "Point loads ", "c = 0 or c = lenght of span, load on support", "Punkt laster  ",
     "c = 0 elle c = feltlengde, last på oppleggspunkt"},
    {172, "Point loads  ", "Span number given without loads", "Punkt laster  ", "Felt nr er angitt men ingen last"},
    {174, "Point loads  ", "Point loads defined at same point on same span ", "Punkt laster  ",
     "Punktlaster angitt på samme punkt i samme felt"},
    {182, "Moment loads  ", "Lines of loads have to filled in continuously", "Moment laster  ",
     "Lastlinjer må fylles inn fortløpende  "},
    {184, "Moment loads  ", "Span nr. > number of spans", nullptr, nullptr},
    {188, "Moment loads  ", "d > lenght of span", "Moment laster  ", "d > feltlengde"},
    {190, "Moment loads  ", "Span number given without loads", "Moment laster  ",
     "Felt nr er angitt men ingen momentlast"},
    {192, "Moment loads  ", "Moment loads defind on same the point on the same span", "Moment laster  ",
     "Moment last angitt i samme punkt på samme felt"},
    {194, "Moment loads  ", "Moment loads defind on same the suppport between two span", "Moment laster  ",
     "Momenter  angitt på samme support mellom to felt"},
    {196, "Moment loads  ", "Moment defined on a fixed support", "Moment laster  ",
     "Moment angitt på support hvor bjelken er fast innspent"},
    {200, "Loads  ", "The calculation will not be executed as ", "Laster  ", "Beregningen vil ikke utføres "},
    {500, "Stiffness analysis", "Data  missing, no executing of stiffness analysis", "Stivhetsanalyse",
     "Der mangler data for å utføre beregningen,"},
}};

void Show(int16_t number, bool eng) {
    const Message_entry* entry = Find_message(number);
    // A number without an entry ends here silently, so a mistyped number in a caller shows no box.
    if (!entry) return;
    services->Message_box(Message_text(*entry, eng), Message_title(*entry, eng), msgbox::ok_only);
}

}  // namespace

const Message_entry* Find_message(int16_t number) {
    // The pointer handed out refers to the catalogue itself, so it stays valid for the whole run
    // and must not be freed.
    for (const Message_entry& entry : catalogue)
        if (entry.number == number) return &entry;
    return nullptr;
}

std::string Message_title(const Message_entry& entry, bool eng) {
    // Title and text each test their own pointer. Message 163 has null for both, so a Norwegian
    // request gets the English title with the English text; an entry with only one of them null
    // would mix the languages.
    if (!eng && entry.nor_title) return entry.nor_title;
    return entry.eng_title;
}

std::string Message_text(const Message_entry& entry, bool eng) {
    // The language is settled once for both pieces, so message 200 cannot get an English start
    // with a Norwegian tail.
    const bool nor = !eng && entry.nor_text;
    std::string text = nor ? entry.nor_text : entry.eng_text;
    if (entry.number == 200) text += nor ? nor_200_tail : eng_200_tail;
    return text;
}

void Show_message_eng(int16_t number) { Show(number, true); }

void Show_message_nor(int16_t number) { Show(number, false); }

void Show_message(int16_t number) {
    // A language that is neither of the two stays silent: a row refused by the readers is then
    // shown only by its marked boxes.
    if (Is_english())
        Show_message_eng(number);
    else if (Is_norwegian())
        Show_message_nor(number);
}

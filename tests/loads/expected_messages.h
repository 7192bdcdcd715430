// The catalogue as the user must see it, entry by entry: number, English
// title and text, Norwegian title and text. Titles and texts keep their
// blanks. Entries without Norwegian wording have empty Norwegian fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Holds the message wording as plain data and finds an entry by its number, so that a test can
// compare a message with literal text. Expected_message is one entry in both languages,
// expected_messages is the table, and Expected searches that table from the front. Callers get a
// reference to a constant entry and copy nothing. A number without an entry gives a blank one
// rather than an error.
struct Expected_message {
    int16_t number;
    std::string eng_title;
    std::string eng_text;
    std::string nor_title;
    std::string nor_text;
    // Only the title is tested, so an entry with a Norwegian text but an empty title would count
    // as having none. In the table the two fields are filled or empty together: 163, 166 and 184
    // give false.
    bool has_nor() const { return !nor_title.empty(); }
};

// The size is written out: with an entry more the table no longer compiles, while with one less
// the last element would silently be number 0 with empty strings. Several texts occur under more
// than one number, for instance "Span number > number of spans" under 116 and 137, so the text
// alone doesn't identify an entry. Trailing blanks differ too: the English title of 138 ends in
// one, that of 140 in two.
inline const std::array<Expected_message, 31> expected_messages{{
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
    {163, "Point loads  ", "Span nr. > number of spans", "", ""},
    {166, "Point loads  ", "Non acceptable characters value of c", "", ""},
    {168, "Point loads  ", "c > lenght of span", "Punkt laster  ", "c > feltlengde"},
    {170, "Point loads ", "c = 0 or c = lenght of span, load on support", "Punkt laster  ",
     "c = 0 elle c = feltlengde, last på oppleggspunkt"},
    {172, "Point loads  ", "Span number given without loads", "Punkt laster  ", "Felt nr er angitt men ingen last"},
    {174, "Point loads  ", "Point loads defined at same point on same span ", "Punkt laster  ",
     "Punktlaster angitt på samme punkt i samme felt"},
    {182, "Moment loads  ", "Lines of loads have to filled in continuously", "Moment laster  ",
     "Lastlinjer må fylles inn fortløpende  "},
    {184, "Moment loads  ", "Span nr. > number of spans", "", ""},
    {188, "Moment loads  ", "d > lenght of span", "Moment laster  ", "d > feltlengde"},
    {190, "Moment loads  ", "Span number given without loads", "Moment laster  ",
     "Felt nr er angitt men ingen momentlast"},
    {192, "Moment loads  ", "Moment loads defind on same the point on the same span", "Moment laster  ",
     "Moment last angitt i samme punkt på samme felt"},
    {194, "Moment loads  ", "Moment loads defind on same the suppport between two span", "Moment laster  ",
     "Momenter  angitt på samme support mellom to felt"},
    {196, "Moment loads  ", "Moment defined on a fixed support", "Moment laster  ",
     "Moment angitt på support hvor bjelken er fast innspent"},
    {200, "Loads  ", "The calculation will not be executed as permanent loads are not given", "Laster  ",
     "Beregningen vil ikke utføres da egenlast mangler"},
    {500, "Stiffness analysis", "Data  missing, no executing of stiffness analysis", "Stivhetsanalyse",
     "Der mangler data for å utføre beregningen,"},
}};

// The first match wins, so a number entered twice would hide its later entry. Expected(168)
// returns the point-load entry, Expected(169) the blank one.
inline const Expected_message& Expected(int16_t number) {
    for (const Expected_message& m : expected_messages)
        if (m.number == number) return m;
    // Static because the function returns a reference, which would dangle if this were an ordinary
    // local. No table entry has number 0, so a caller can recognise a failed search by it.
    static const Expected_message none{0, "", "", "", ""};
    return none;
}

// The span-number boxes and the value boxes of the load windows, typed into
// and left as the user does: what each entry becomes, in the box, in the
// load table, in load_input_error and on screen (message, colour, focus),
// with the decimal point and with the decimal comma.
#include <gtest/gtest.h>

#include <optional>

#include "tests/loads/load_window_fixture.h"

namespace {

using G = Load_group;
using K = Load_kind;

constexpr const char* mismatch_eng = "Input string mismatch ";
constexpr const char* mismatch_nor = "Ikke akseptabel karakter ";
constexpr const char* span_zero_eng = "Number is  <= 0 ";

class Load_boxes_typed : public Load_window_test {
protected:
    void SetUp() override {
        Load_window_test::SetUp();
        Show_active(frm_V_egenlast());
    }
    // Types text into box over what it holds, then moves the focus to `next`.
    void Enter_text(Text_box* box, const char* text, QWidget* next) {
        Focus(box);
        Retype(box, QString::fromUtf8(text));
        Focus(next);
    }
};

struct Span_case {
    const char* entry;
    bool comma;
    const char* shown;              // text of the box afterwards
    bool green;                     // refused
    std::optional<int16_t> stored;  // span array; nullopt: left as it was
    const char* message;            // nullptr: none
};

TEST_F(Load_boxes_typed, SpanNumberBoxOutcomes) {
    const Span_case cases[] = {
        {"2.6", false, "3", false, 3, nullptr},
        {"2,6", false, "3", false, 3, nullptr},
        {"0.6", false, "1", false, 1, nullptr},
        {"3.5", false, "4", false, 4, nullptr},
        {"2.5", false, "2", false, 2, nullptr},   // a half goes to the even number
        {"7", false, "7", false, 7, nullptr},     // beyond the spans: refused only when read
        {"3abc", false, "3", false, 3, nullptr},  // the leading number counts
        {"0.5", false, "0", true, 0, span_zero_eng},
        {"0", false, "0", true, 0, span_zero_eng},
        {"-2", false, "-2", true, -2, span_zero_eng},
        {"   ", false, "0", true, 0, span_zero_eng},
        {"abc", false, "abc", true, std::nullopt, mismatch_eng},  // no number at all
        {"40000", false, "40000", true, std::nullopt, nullptr},   // beyond 16 bits
        {"2,6", true, "3", false, 3, nullptr},
        {"2.6", true, "3", false, 3, nullptr},
        {"-2", true, "-2", true, -2, span_zero_eng},
        {"abc", true, "abc", true, std::nullopt, mismatch_eng},
        {"3abc", true, "3abc", true, std::nullopt, mismatch_eng},
        {"   ", true, "   ", true, std::nullopt, mismatch_eng},
    };
    for (const Span_case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.entry + "' comma " + (c.comma ? "on" : "off"));
        decimal_comma = c.comma;
        services_fake.shown.clear();
        feltE_t[3] = 99;
        load_input_error = !c.green;  // the outcome must set it either way
        // Results of an earlier analysis: a refusal clears them, so that none
        // stands behind its message; an accepted entry leaves them.
        n_arrangements = 4;
        env_m_max[1][2] = 12.5f;
        services_fake.cleared.clear();
        Text_box* span = B(G::G, K::trapezoid, 0, 2);
        Text_box* next = B(G::G, K::trapezoid, 1, 2);

        Enter_text(span, c.entry, next);

        EXPECT_EQ(span->text().toStdString(), c.shown);
        EXPECT_EQ(load_input_error, c.green);
        EXPECT_EQ(Green(span), c.green);
        EXPECT_EQ(White(span), !c.green);
        EXPECT_EQ(feltE_t[3], c.stored.value_or(99));
        EXPECT_EQ(Focused(), c.green ? static_cast<QWidget*>(span) : next);
        EXPECT_EQ(n_arrangements, c.green ? 0 : 4);
        EXPECT_EQ(env_m_max[1][2], c.green ? 0.0f : 12.5f);
        EXPECT_EQ(services_fake.Cleared("Picresult") > 0, c.green);
        if (c.message) {
            ASSERT_EQ(services_fake.shown.size(), 1u);
            EXPECT_EQ(services_fake.shown[0].text, c.message);
            if (c.message == span_zero_eng) {
                EXPECT_EQ(services_fake.shown[0].title, "Loadfactors ");
            }
        } else {
            EXPECT_TRUE(services_fake.shown.empty());
        }
        Enter_text(span, "", next);  // empty again for the next case
    }
}

TEST_F(Load_boxes_typed, AnEmptySpanBoxTurnsWhiteAndChangesNothingElse) {
    Text_box* span = B(G::G, K::point, 0, 0);
    Focus(span);
    EXPECT_TRUE(Green(span));
    feltE_p[1] = 4;
    load_input_error = true;
    Focus(B(G::G, K::point, 1, 0));
    EXPECT_TRUE(White(span));
    EXPECT_EQ(feltE_p[1], 4);
    EXPECT_TRUE(load_input_error);
    EXPECT_TRUE(services_fake.shown.empty());
}

TEST_F(Load_boxes_typed, MessagesFollowTheLanguage) {
    lang = "Nor";
    Text_box* span = B(G::G, K::moment, 0, 0);
    Enter_text(span, "0", B(G::G, K::moment, 1, 0));
    Enter_text(span, "1", B(G::G, K::moment, 1, 0));
    decimal_comma = true;
    Text_box* m = B(G::G, K::moment, 1, 0);
    Enter_text(m, "abc", B(G::G, K::moment, 2, 0));
    ASSERT_EQ(services_fake.shown.size(), 2u);
    EXPECT_EQ(services_fake.shown[0].text, "Lastfaktor er 0 or negativ ");
    EXPECT_EQ(services_fake.shown[0].title, "Lasterfaktorer ");
    EXPECT_EQ(services_fake.shown[1].text, mismatch_nor);
    EXPECT_EQ(services_fake.shown[1].style, msgbox::exclamation);
}

TEST_F(Load_boxes_typed, AValidEntryClearsTheFlagThoughAnotherBoxStaysRefused) {
    Enter_text(B(G::G, K::uniform, 0, 0), "0", B(G::G, K::uniform, 1, 0));
    ASSERT_TRUE(load_input_error);
    ASSERT_EQ(Focused(), B(G::G, K::uniform, 0, 0));
    // Going to another window is not leaving the box.
    Show_active(frm_V_nyttelast());
    Enter_text(B(G::Q1, K::point, 0, 0), "1", B(G::Q1, K::point, 1, 0));
    EXPECT_FALSE(load_input_error);
    EXPECT_TRUE(Green(B(G::G, K::uniform, 0, 0)));
    EXPECT_EQ(services_fake.shown.size(), 1u);
}

struct Value_case {
    const char* entry;
    bool comma;
    const char* shown;
    bool refused;
    std::optional<float> stored;
    const char* message = nullptr;  // of a refusal; nullptr: the input-error message
};

// Every intensity, force and moment column takes its limit in magnitude and
// refuses more, as it refuses a text that is no number.
TEST_F(Load_boxes_typed, MagnitudesAboveTheLimitAreRefused) {
    struct Column {
        K kind;
        int column;
        const char* at_limit;
        const char* shown;
        const char* above;
        const char* message;
    };
    const Column columns[] = {
        {K::uniform, load_col::q, "-100000", "-100000.00", "100000.01", "The value is too large: at most 100000."},
        {K::trapezoid, load_col::q1, "-999", "-999.00", "999.01", "The value is too large: at most 999."},
        {K::trapezoid, load_col::q2, "999", "999.00", "-1e3", "The value is too large: at most 999."},
        {K::point, load_col::value, "-9999", "-9999.00", "10000", "The value is too large: at most 9999."},
        {K::moment, load_col::value, "9999", "9999.00", "-9999.5", "The value is too large: at most 9999."},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " column " + std::to_string(c.column));
        Text_box* box = B(G::G, c.kind, c.column, 0);
        Text_box* next = B(G::G, c.kind, 0, 1);
        services_fake.shown.clear();
        load_input_error = false;
        Enter_text(box, c.at_limit, next);
        EXPECT_FALSE(load_input_error);
        EXPECT_TRUE(services_fake.shown.empty());
        EXPECT_EQ(box->text().toStdString(), c.shown);

        Enter_text(box, c.above, next);
        EXPECT_TRUE(load_input_error);
        EXPECT_TRUE(Green(box));
        ASSERT_EQ(services_fake.shown.size(), 1u);
        EXPECT_EQ(services_fake.shown[0].text, c.message);
        EXPECT_EQ(Focused(), box);
        Enter_text(box, "", next);
    }
}

TEST_F(Load_boxes_typed, ValueBoxOutcomes) {
    const Value_case cases[] = {
        {"2", false, "2.00", false, 2.0f},
        {"-3", false, "-3.00", false, -3.0f},
        {"2.346", false, "2.35", false, 2.346f},
        {"1,5", false, "1.50", false, 1.5f},
        {"1.5", false, "1.50", false, 1.5f},
        {"12abc", false, "12.00", false, 12.0f},
        {"   ", false, "0.00", false, 0.0f},
        {"abc", false, "abc", true, std::nullopt},
        // A position above the longest span, beyond the float range included.
        {"999", false, "999.00", false, 999.0f},
        {"999.5", false, "999.5", true, std::nullopt, "The value is too large: at most 999."},
        {"1e39", false, "1e39", true, std::nullopt, "The value is too large: at most 999."},
        {"100000000000000000000000000000000000000000000000000000000000000", false,
         "100000000000000000000000000000000000000000000000000000000000000", true, std::nullopt,
         "The value is too large: at most 999."},
        {"2", true, "2,00", false, 2.0f},
        {"1.5", true, "1,50", false, 1.5f},
        {"1,5", true, "1,50", false, 1.5f},
        {"12abc", true, "12abc", true, std::nullopt},
        {"abc", true, "abc", true, std::nullopt},
        {"   ", true, "   ", true, std::nullopt},
    };
    for (const Value_case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.entry + "' comma " + (c.comma ? "on" : "off"));
        decimal_comma = c.comma;
        services_fake.shown.clear();
        cE[5] = 99.0f;
        load_input_error = !c.refused;
        Text_box* x = B(G::G, K::point, 2, 4);
        Text_box* next = B(G::G, K::point, 0, 5);

        Enter_text(x, c.entry, next);

        EXPECT_EQ(x->text().toStdString(), c.shown);
        EXPECT_EQ(load_input_error, c.refused);
        EXPECT_EQ(Green(x), c.refused);
        EXPECT_EQ(cE[5], c.stored.value_or(99.0f));
        EXPECT_EQ(Focused(), c.refused ? static_cast<QWidget*>(x) : next);
        if (c.refused) {
            ASSERT_EQ(services_fake.shown.size(), 1u);
            EXPECT_EQ(services_fake.shown[0].text, c.message ? c.message : mismatch_eng);
        } else {
            EXPECT_TRUE(services_fake.shown.empty());
        }
        // Emptied, a refused box lets the focus go; the flag stays until an
        // accepted entry or the next reading.
        Enter_text(x, "", next);
        EXPECT_TRUE(White(x));
        EXPECT_EQ(Focused(), next);
        EXPECT_EQ(load_input_error, c.refused);
    }
}

TEST_F(Load_boxes_typed, TypedValueReplacesTheSelectedTextAndIsStoredInItsOwnWindowsTable) {
    Load_window& q2 = frm_V_nyttelast_2();
    Show_active(q2);
    Text_box* x1 = B(G::Q2, K::trapezoid, 3, 0);
    x1->Set_text("1.00");
    Focus(x1);
    EXPECT_TRUE(Green(x1));
    EXPECT_EQ(x1->selectedText(), "1.00");
    Type(x1, "2.5");
    Focus(B(G::Q2, K::trapezoid, 4, 0));
    EXPECT_EQ(T(G::Q2, K::trapezoid, 3, 0), "2.50");
    EXPECT_EQ(aN_2_t[1], 2.5f);
    EXPECT_EQ(aE_t[1], 0.0f);
    EXPECT_EQ(aN_t[1], 0.0f);
    // The boxes of the other windows are not touched.
    EXPECT_TRUE(White(B(G::G, K::trapezoid, 3, 0)));
    EXPECT_TRUE(White(B(G::Q1, K::trapezoid, 3, 0)));

    Text_box* c = B(G::Q2, K::point, 2, 1);
    Enter_text(c, "3", B(G::Q2, K::point, 0, 2));
    EXPECT_EQ(cN_2[2], 3.0f);
    EXPECT_EQ(cN[2], 0.0f);
    EXPECT_EQ(cE[2], 0.0f);
}

TEST_F(Load_boxes_typed, ABoxVisitedWithoutAChangeKeepsItsValue) {
    Text_box* q = B(G::G, K::uniform, 1, 0);
    q->Set_text("1.2345");  // as a project file may hold it
    qE_j[1] = 7.0f;
    Focus(q);
    Focus(B(G::G, K::uniform, 0, 1));
    EXPECT_EQ(T(G::G, K::uniform, 1, 0), "1.2345");
    EXPECT_EQ(qE_j[1], 7.0f);
    EXPECT_TRUE(White(q));
    // A refused entry is checked again however often it is left unchanged.
    decimal_comma = true;
    Enter_text(q, "abc", B(G::G, K::uniform, 0, 1));
    Focus(B(G::G, K::uniform, 0, 1));
    EXPECT_EQ(Focused(), q);
    EXPECT_EQ(services_fake.shown.size(), 2u);
    // A text the program writes over the refused one is not the user's edit.
    q->Set_text("1.2345");
    Focus(B(G::G, K::uniform, 0, 1));
    EXPECT_EQ(Focused(), B(G::G, K::uniform, 0, 1));
    EXPECT_EQ(T(G::G, K::uniform, 1, 0), "1.2345");
    EXPECT_EQ(services_fake.shown.size(), 2u);
}

// --- the change handler of the span boxes ----------------------------------------

TEST_F(Load_boxes_typed, EmptyingASpanBoxBlanksItsRowAndTurnsItWhiteExceptUniformRowFour) {
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        Put_row(G::G, K::uniform, row, {"1", "2.00"});
        Text_box* span = B(G::G, K::uniform, 0, row);
        Focus(span);
        Retype(span, "");
        EXPECT_EQ(T(G::G, K::uniform, 1, row), "");
        EXPECT_EQ(Green(span), row == 3);
        Focus(B(G::G, K::uniform, 1, row));
        EXPECT_TRUE(White(span));  // leaving it empty
    }
    // Blanks only count as emptied here; a trapezoidal row loses every value.
    Put_row(G::G, K::trapezoid, 6, {"2", "1.00", "2.00", "0.50", "1.50"});
    B(G::G, K::trapezoid, 0, 6)->Set_back_colour(Qt::green);
    B(G::G, K::trapezoid, 0, 6)->Set_text(" ");
    for (int c = 1; c < 5; ++c) EXPECT_EQ(T(G::G, K::trapezoid, c, 6), "");
    EXPECT_TRUE(White(B(G::G, K::trapezoid, 0, 6)));
}

TEST_F(Load_boxes_typed, WhileLoadingAnEmptiedSpanBoxLeavesItsRowAndColour) {
    Put_row(G::G, K::moment, 2, {"1", "5.00", "2.00"});
    Text_box* span = B(G::G, K::moment, 0, 2);
    span->Set_back_colour(Qt::green);
    data_loading = true;
    span->Set_text("");
    data_loading = false;
    EXPECT_EQ(T(G::G, K::moment, 1, 2), "5.00");
    EXPECT_EQ(T(G::G, K::moment, 2, 2), "2.00");
    EXPECT_TRUE(Green(span));
}

// A box that the user visits without changing it: a valid entry counts as
// accepted and lowers a raised flag (the text and the stored value stay as
// they are); an invalid one is checked as if it had been typed.
TEST_F(Load_boxes_typed, LeavingAnUnchangedBoxLowersTheFlagOnlyForAValidEntry) {
    struct Case {
        K kind;
        int column;
        const char* text;  // as the program wrote it
        bool valid;
    };
    const Case cases[] = {
        {K::uniform, load_col::span, "1", true},
        {K::trapezoid, load_col::q1, "2.346", true},
        {K::point, load_col::x, "1.5", true},
        {K::moment, load_col::span, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text_box* box = B(G::G, c.kind, c.column, 1);
        box->Set_text(QString::fromUtf8(c.text));
        services_fake.shown.clear();
        // A refusal elsewhere still stands.
        load_input_error = true;

        Focus(box);
        Focus(B(G::G, K::uniform, load_col::q, 4));

        EXPECT_EQ(T(G::G, c.kind, c.column, 1), c.text);
        if (c.valid) {
            EXPECT_FALSE(load_input_error);
            EXPECT_TRUE(White(box));
            EXPECT_TRUE(services_fake.shown.empty());
        } else {
            EXPECT_TRUE(load_input_error);
            EXPECT_EQ(services_fake.shown.size(), 1u);
            EXPECT_EQ(Focused(), box);
        }
        box->Set_text(QString());
        Focus_events::Flush();
    }
}

}  // namespace

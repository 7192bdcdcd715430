// The recalculation driver with fakes for the windows: what blocks the
// analysis and what each stop leaves behind, the captions and titles, the
// order of the steps, and the start-up beam analysed end to end against the
// closed-form results of two equal spans under a uniform load.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/defaults.h"
#include "analysis/driver.h"
#include "analysis/main_form.h"
#include "analysis/points.h"
#include "analysis/services.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

// The services with the caption and annex-panel procedures recorded too, and
// a load reading that changes only what a test asks it to (the load tables
// are set directly).
struct Driver_services : Recording_services {
    std::function<void()> on_redraw;

    void Redraw_load_pictures() override {
        record("Redraw_load_pictures");
        if (on_redraw) on_redraw();
    }
    void Set_main_captions_eng() override { record("Set_main_captions_eng"); }
    void Set_main_captions_nor() override { record("Set_main_captions_nor"); }
    void Set_section_captions_eng() override { record("Set_section_captions_eng"); }
    void Set_section_captions_nor() override { record("Set_section_captions_nor"); }
    void Show_annex_controls_nor() override { record("Show_annex_controls_nor"); }
    void Show_annex_controls_swe() override { record("Show_annex_controls_swe"); }
    void Show_annex_controls_ec() override { record("Show_annex_controls_ec"); }
    void Show_annex_controls_fin() override { record("Show_annex_controls_fin"); }
    void Show_annex_controls_den() override { record("Show_annex_controls_den"); }
    void Show_annex_controls_uk() override { record("Show_annex_controls_uk"); }
    void Show_annex_controls_user() override { record("Show_annex_controls_user"); }
};

// The main-window fake, whose writes also go into the services' call log so
// that the order of everything the driver does can be read from one list.
struct Logging_form : Fake_main_form {
    Recording_services* log = nullptr;

    void Set_text(const std::string& name, int index, const std::string& text) override {
        Fake_main_form::Set_text(name, index, text);
        log->record("Set_text:" + name, {std::to_string(index), text});
    }
    void Set_visible(const std::string& name, int index, bool value) override {
        Fake_main_form::Set_visible(name, index, value);
        log->record("Set_visible:" + name, {value ? "true" : "false"});
    }
    void Set_caption(const std::string& text) override {
        Fake_main_form::Set_caption(text);
        log->record("Set_caption", {text});
    }
};

struct Driver_fakes {
    Driver_services services_fake;
    Logging_form form;

    Driver_fakes() : old_form_(main_form), old_services_(services) {
        form.log = &services_fake;
        main_form = &form;
        services = &services_fake;
    }
    ~Driver_fakes() {
        main_form = old_form_;
        services = old_services_;
    }
    Driver_fakes(const Driver_fakes&) = delete;
    Driver_fakes& operator=(const Driver_fakes&) = delete;

private:
    Main_form* old_form_;
    Services* old_services_;
};

// The start-up beam as the start-up leaves it before the first analysis:
// two 5 m spans on three rollers, the default I-section of steel, self
// weight off, G 2.0 and Q1 4.0 kN/m on both spans, mode 1, 6.10a. The design
// code is left as it is.
void Set_start_up_beam() {
    current_file = "New File";
    nspans = 2;
    nnodes = 3;
    ffl_s[1] = ffl_s[2] = 5.0f;
    nsupvenstre_s = "R";
    nsuphoyre_s = "R";
    for (int n = 1; n <= 3; ++n) sup_type[n] = "R";
    unstable = false;
    equation = "610a";
    load_mode = 1;
    defl_comb_1 = true;

    feltE_j[1] = 1;
    qE_j[1] = 2.0f;
    feltE_j[2] = 2;
    qE_j[2] = 2.0f;
    antE_j = 2;
    feltN_j[1] = 1;
    qN_j[1] = 4.0f;
    feltN_j[2] = 2;
    qN_j[2] = 4.0f;
    antN_j = 2;
    no_load_g = no_load_q1 = false;
    no_load_q2 = true;
    no_loads = false;
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);

    material_name = "Steel  ";
    emod = 210000.0;
    density = 7850.0f;
    self_weight_on = false;
    section_type = "H       ";
    for (int s = 1; s <= 5; ++s) {
        b1_h[s] = 300;
        b2_h[s] = 200;
        h_h[s] = 600;
        tf1_h[s] = 25;
        tf2_h[s] = 15;
        tw_h[s] = 12;
        b1_firk[s] = 400;
        h_firk[s] = 600;
        d_tube[s] = 400;
        t_tube[s] = 10;
    }
    same_all_h = same_all_firk = same_all_tube = true;
    cur_span = 1;
    data_loading = true;  // as the start-up and the project reader call it
}

void Set_design_code_euc() {
    lang = "Eng";
    annex = "Euc";
    psi0_index_q1 = psi0_index_q2 = 5;  // 0.7
}

// Results of an earlier input, which no stop may leave behind.
void Fill_stale_results() {
    env_m_max[1][2] = 99.0f;
    env_v_min[2][5] = -99.0f;
    env_defl_min[1][10] = -9.0f;
    env_reaction_v_max[2] = 99.0f;
    comb_m[1][3] = 99.0f;
    vm_load[1][4] = 99.0f;
    sigma_max[1] = 9.9f;
    mom_max[1] = 99.0f;
    tau[2] = 9.9f;
    n_arrangements = 4;
    main_form->Set_text("Lblsigma_max", 0, "9.9 ");
    main_form->Set_text("Lblbj", 1, "2");
}

class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        reset_data_model();
        Set_builtin_defaults();
        Set_design_code_euc();
        Set_start_up_beam();
    }

    int count(const std::string& name) const { return fakes.services_fake.count(name); }
    // Position of the first call of that name in the log; -1 when none.
    int first(const std::string& name) const {
        const auto names = fakes.services_fake.names();
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    }
    bool message_500_shown() const {
        for (const auto& c : fakes.services_fake.calls)
            if ((c.name == "Show_message_eng" || c.name == "Show_message_nor") && c.args[0] == "500") return true;
        return false;
    }
    bool results_cleared() const {
        return env_m_max[1][2] == 0.0f && env_v_min[2][5] == 0.0f && env_defl_min[1][10] == 0.0f &&
               env_reaction_v_max[2] == 0.0f && comb_m[1][3] == 0.0f && vm_load[1][4] == 0.0f && sigma_max[1] == 0.0f &&
               mom_max[1] == 0.0f && tau[2] == 0.0f && n_arrangements == 0;
    }
    bool displays_cleared() const {
        bool picresult = false, picdisp = false;
        for (const auto& c : fakes.services_fake.calls_of("Clear_picture")) {
            picresult = picresult || c.args[0] == "Picresult";
            picdisp = picdisp || c.args[0] == "Picdisp";
        }
        return picresult && picdisp && fakes.form.text("Lblsigma_max", 0).empty() &&
               fakes.form.text("Lblbj", 1).empty() && count("Plot_max_results") == 0 && section_cells_emptied();
    }
    // The last text written into each of the 15 cells of the section-values
    // window is empty.
    bool section_cells_emptied() const {
        std::map<std::pair<std::string, std::string>, std::string> last;
        for (const auto& c : fakes.services_fake.calls_of("Set_section_prop_label"))
            last[{c.args[0], c.args[1]}] = c.args[2];
        if (last.size() != 15) return false;
        for (const auto& cell : last)
            if (!cell.second.empty()) return false;
        return true;
    }

    Driver_fakes fakes;
};

// ---- blocked input -------------------------------------------------------------

TEST_F(Driver, EveryInputFlagStopsBeforeTheAnalysis) {
    struct Case {
        const char* flag;
        bool* member;
    } cases[] = {
        {"geometry_error", &geometry_error},     {"unstable", &unstable},
        {"span_input_error", &span_input_error}, {"no_loads", &no_loads},
        {"load_input_error", &load_input_error},
    };
    // A refused load row or entry was reported when it was refused.
    const auto says_data_missing = [](const bool* member) { return member != &load_input_error; };
    for (const Case& c : cases) {
        SetUp();
        fakes.services_fake.clear();
        Fill_stale_results();
        nspans_prev = 1;
        *c.member = true;

        Run_calculation();

        EXPECT_EQ(message_500_shown(), says_data_missing(c.member)) << c.flag;
        EXPECT_EQ(count("Redraw_load_pictures"), 0) << c.flag;
        EXPECT_TRUE(results_cleared()) << c.flag;
        EXPECT_TRUE(displays_cleared()) << c.flag;
        EXPECT_FALSE(data_loading) << c.flag;
        EXPECT_EQ(nspans_prev, 1) << c.flag;
        *c.member = false;
    }
}

TEST_F(Driver, AnyInputErrorIgnoresTheLoadFlag) {
    bool flag = true;
    Any_input_error(flag);
    EXPECT_FALSE(flag);
    load_input_error = true;  // blocks the driver itself, not this test
    Any_input_error(flag);
    EXPECT_FALSE(flag);
    span_input_error = true;
    Any_input_error(flag);
    EXPECT_TRUE(flag);
}

TEST_F(Driver, BlockedMessageInNorwegian) {
    lang = "Nor";
    unstable = true;
    Run_calculation();
    ASSERT_EQ(count("Show_message_nor"), 1);
    EXPECT_EQ(fakes.services_fake.calls_of("Show_message_nor")[0].args[0], "500");
    EXPECT_EQ(count("Show_message_eng"), 0);
}

TEST_F(Driver, BothEndsFreeOnTwoSpans) {
    nsupvenstre_s = nsuphoyre_s = "F";
    sup_type[1] = sup_type[3] = "F";
    Fill_stale_results();

    // As the support handlers leave it: the flag raised.
    unstable = true;
    Run_calculation();
    EXPECT_TRUE(message_500_shown());
    EXPECT_TRUE(results_cleared());
    EXPECT_TRUE(displays_cleared());

    // Without the flag (a project read with these supports) the driver finds
    // the single restraint itself and still analyses nothing.
    fakes.services_fake.clear();
    Fill_stale_results();
    unstable = false;
    Run_calculation();
    EXPECT_TRUE(message_500_shown());
    EXPECT_TRUE(results_cleared());
    EXPECT_TRUE(displays_cleared());
    EXPECT_FALSE(data_loading);
}

TEST_F(Driver, EModulusLimitIsInclusive) {
    emod = 1000.0;
    Fill_stale_results();
    Run_calculation();
    EXPECT_FALSE(message_500_shown());            // the E box has warned already
    EXPECT_EQ(count("Redraw_load_pictures"), 1);  // loads and sections are still refreshed
    EXPECT_TRUE(results_cleared());
    EXPECT_TRUE(displays_cleared());
    EXPECT_FALSE(data_loading);

    fakes.services_fake.clear();
    emod = 1000.5;
    data_loading = true;
    Run_calculation();
    EXPECT_EQ(count("Plot_max_results"), 1);
    EXPECT_GT(env_m_max[1][2], 0.0f);
    EXPECT_FALSE(data_loading);
}

TEST_F(Driver, UnusableSectionStopsWithoutAMessage) {
    struct Case {
        const char* what;
        std::function<void()> set;
    } cases[] = {
        {"tube t = 0 in span 2 of 3",
         [] {
             section_type = "Tube    ";
             t_tube[2] = 0;
         }},
        {"tube t > d/2",
         [] {
             section_type = "Tube    ";
             t_tube[1] = 200.5f;
         }},
        {"I-section whose flanges leave no web",
         [] {
             tf1_h[3] = 400;
             tf2_h[3] = 200;
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        nspans = 3;
        nnodes = 4;
        ffl_s[3] = 5.0f;
        sup_type[4] = "R";
        Init_span_points(nxtot_s, 50, xl_s);
        fakes.services_fake.clear();
        Fill_stale_results();
        nspans_prev = 2;
        c.set();

        Run_calculation();

        EXPECT_FALSE(message_500_shown()) << c.what;
        EXPECT_TRUE(section_error) << c.what;
        EXPECT_TRUE(results_cleared()) << c.what;
        EXPECT_TRUE(displays_cleared()) << c.what;
        EXPECT_FALSE(data_loading) << c.what;
        EXPECT_EQ(nspans_prev, 2) << c.what;
    }
}

TEST_F(Driver, AFailedLoadReadingStopsTheAnalysis) {
    Fill_stale_results();
    fakes.services_fake.on_redraw = [] { load_input_error = true; };
    Run_calculation();
    // The reading has shown its own message and window.
    EXPECT_FALSE(message_500_shown());
    EXPECT_GT(count("Set_section_prop_label"), 0);  // the section values are still refreshed
    EXPECT_TRUE(results_cleared());
    EXPECT_TRUE(displays_cleared());
    EXPECT_FALSE(data_loading);
}

TEST_F(Driver, AReadingThatFindsNoLoadsStopsTheAnalysis) {
    Fill_stale_results();
    fakes.services_fake.on_redraw = [] { no_loads = true; };
    Run_calculation();
    EXPECT_TRUE(message_500_shown());
    EXPECT_TRUE(results_cleared());
    EXPECT_TRUE(displays_cleared());
}

TEST_F(Driver, UnknownModeLeavesTheResultsCleared) {
    load_mode = 3;
    Fill_stale_results();
    Run_calculation();
    EXPECT_EQ(env_m_max[1][2], 0.0f);
    EXPECT_EQ(sigma_max[1], 0.0f);
    EXPECT_EQ(count("Plot_max_results"), 1);
    EXPECT_EQ(nspans_prev, 2);
}

// ---- captions, title and panels ----------------------------------------------

TEST_F(Driver, WindowTitleByLanguageAndAnnex) {
    struct Case {
        const char* lang;
        const char* annex;
        const char* title;
    } cases[] = {
        {"Eng", "Euc", "Vexo EC"},
        {"Eng", "Nor", "Vexo EC+NA/Norway"},
        {"Eng", "Swe", "Vexo EC+NA/Sweden"},
        {"Eng", "Uk ", "Vexo EC+NA/UK"},
        {"Eng", "Den", "Vexo EC+NA/Denmark"},
        {"Eng", "Fin", "Vexo EC+NA/Finland"},
        {"Eng", "Use", "VEXO(User defined)"},
        {"Nor", "Swe", "Vexo EC+NA/Norge"},
        {"Nor", "Use", "Vexo EC+NA/Norge"},
        {"Eng", "Xyz", "Earlier title"},  // not a code: the title stays
    };
    for (const Case& c : cases) {
        lang = c.lang;
        annex = c.annex;
        program_title = window_title = "Earlier title";
        Set_window_title();
        EXPECT_EQ(window_title, c.title) << c.lang << c.annex;
        EXPECT_EQ(fakes.form.caption, std::string(c.title) + " : New File") << c.lang << c.annex;
    }
}

TEST_F(Driver, NewFileCaptionAfterTheFirstAnalysis) {
    Run_calculation();
    EXPECT_EQ(fakes.form.caption, "Vexo EC : New File");
    EXPECT_EQ(program_title, "Vexo EC");
}

TEST_F(Driver, CaptionsFollowTheLanguage) {
    Run_calculation();
    EXPECT_EQ(fakes.form.text("Fra_language"), "Language");
    EXPECT_EQ(count("Set_main_captions_eng"), 1);
    EXPECT_EQ(count("Set_section_captions_eng"), 1);

    fakes.services_fake.clear();
    lang = "Nor";
    annex = "Swe";
    Run_calculation();
    EXPECT_EQ(fakes.form.text("Fra_language"), "Språk");
    EXPECT_EQ(count("Set_main_captions_nor"), 1);
    EXPECT_EQ(count("Set_section_captions_nor"), 1);
    EXPECT_EQ(count("Set_main_captions_eng"), 0);
    EXPECT_EQ(fakes.form.caption, "Vexo EC+NA/Norge : New File");
}

TEST_F(Driver, EachAnnexShowsItsOwnPanels) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nor", "Show_annex_controls_nor"},  {"Swe", "Show_annex_controls_swe"}, {"Euc", "Show_annex_controls_ec"},
        {"Fin", "Show_annex_controls_fin"},  {"Den", "Show_annex_controls_den"}, {"Uk ", "Show_annex_controls_uk"},
        {"Use", "Show_annex_controls_user"},
    };
    for (const auto& [code, procedure] : cases) {
        fakes.services_fake.clear();
        annex = code;
        Run_calculation();
        int panels = 0;
        for (const auto& name : fakes.services_fake.names())
            if (name.rfind("Show_annex_controls_", 0) == 0) ++panels;
        EXPECT_EQ(panels, 1) << code;
        EXPECT_EQ(count(procedure), 1) << code;
    }
}

TEST_F(Driver, UserFactorsAreNotRecomputed) {
    annex = "Use";
    lf = {};
    lf.lf_g_610a = 7.0f;  // what the last annex left
    Run_calculation();
    EXPECT_FLOAT_EQ(lf.lf_g_610a, 7.0f);
    EXPECT_FLOAT_EQ(lf.lf_q1_610a, 0.0f);
    // The built-in user factors: 1.35 G + 1.05 Q1 on 6.10a, as with "Euc".
    EXPECT_NEAR(env_m_max[1][2], 6.9 * 25 / 8, 1e-3);
}

TEST_F(Driver, DensityAndEModulusBoxes) {
    Run_calculation();
    EXPECT_FALSE(fakes.form.is_visible("Lbl_dens"));
    EXPECT_FALSE(fakes.form.is_visible("Txt_dens"));
    EXPECT_EQ(fakes.form.text("Txt_emod"), "2.10E+05");

    self_weight_on = true;
    Run_calculation();
    EXPECT_TRUE(fakes.form.is_visible("Lbl_dens"));
    EXPECT_EQ(fakes.form.text("Txt_dens"), "7850");
}

TEST_F(Driver, StepsRunInTheirOrder) {
    Run_calculation();
    const char* steps[] = {
        "Set_text:Fra_language",
        "Set_main_captions_eng",
        "Set_section_captions_eng",
        "Set_caption",
        "Set_visible:Lbl_dens",
        "Show_annex_controls_ec",
        "Set_text:Lbl_psi0_1_2",
        "Redraw_load_pictures",
        "Set_text:Txt_emod",
        "Set_section_prop_label",
        "Clear_picture",
        "Plot_max_results",
        "Set_text:Lblsigma_max",
    };
    int previous = -1;
    for (const char* step : steps) {
        const int at = first(step);
        EXPECT_GT(at, previous) << step;
        previous = at;
    }
    // Both pictures are cleared right before they are drawn.
    const auto names = fakes.services_fake.names();
    const int plot = first("Plot_max_results");
    ASSERT_GE(plot, 2);
    EXPECT_EQ(names[plot - 1], "Clear_picture");
    EXPECT_EQ(names[plot - 2], "Clear_picture");
    EXPECT_EQ(fakes.services_fake.calls[plot].args, (std::vector<std::string>{"Picresult", "Picdisp"}));
}

// ---- the start-up beam, end to end ----------------------------------------------

// Two equal spans L under the combined line load q: inner support moment
// qL^2/8, reactions 3qL/8, 10qL/8, 3qL/8; the largest shear 5qL/8 next to the
// inner support.
void Expect_start_up_results() {
    const double q = 1.35 * 2.0 + 1.05 * 4.0;  // 6.9 kN/m, 6.10a with psi0 0.7
    const double L = 5.0;
    const double m_support = q * L * L / 8;    // 21.5625 kNm
    const double wyy = 2.586e6, azz = 6720.0;  // the I-section, mm3 and mm2

    EXPECT_NEAR(m_support, 21.5625, 1e-9);
    EXPECT_NEAR(env_m_max[1][2], m_support, 1e-3);             // hogging positive, end of span 1
    EXPECT_NEAR(env_m_max[2][1], m_support, 1e-3);             // start of span 2
    EXPECT_NEAR(env_reaction_v_max[1], 3 * q * L / 8, 1e-3);   // 12.9375
    EXPECT_NEAR(env_reaction_v_max[2], 10 * q * L / 8, 1e-3);  // 43.125
    EXPECT_NEAR(env_reaction_v_max[3], 3 * q * L / 8, 1e-3);

    // Bending stress at the inner support and the shear stress beside it.
    EXPECT_NEAR(sigma_max[1], m_support * 1e6 / wyy, 0.01);  // 8.34 N/mm2
    EXPECT_NEAR(mom_max[1], m_support, 1e-3);
    EXPECT_FLOAT_EQ(sigmax_max[1], 5.0f);
    EXPECT_NEAR(tau[1], 5 * q * L / 8 * 1e3 / azz, 0.005);  // 3.21 N/mm2
    EXPECT_NEAR(shear[1], -5 * q * L / 8, 1e-3);            // downward left of the support
    EXPECT_NEAR(tau[2], 5 * q * L / 8 * 1e3 / azz, 0.005);
    EXPECT_NEAR(shear[2], 5 * q * L / 8, 1e-3);

    // Largest sagging moment M(x) = 3qLx/8 - qx^2/2 on the grid point 1.9 m
    // (the exact maximum 9qL^2/128 lies at 1.875 m).
    const double x = 1.9;
    EXPECT_NEAR(mom_min[1], -(3 * q * L / 8 * x - q * x * x / 2), 1e-3);
    EXPECT_NEAR(sigmax_min[1], x, 1e-5);
    EXPECT_LT(9 * q * L * L / 128 - (3 * q * L / 8 * x - q * x * x / 2), 0.01);
}

// Input that drives a result past the 32-bit range stops the analysis with a
// message and leaves nothing on screen; the next valid input computes again.
TEST_F(Driver, ResultsPastTheFloatRangeStopTheAnalysis) {
    struct Case {
        const char* name;
        std::function<void()> set;
        bool overflow_message;  // else the section check refuses it first
    };
    const std::vector<Case> cases = {
        {"q1_1e38", [] { qN_j[1] = qN_j[2] = 1.0e38f; }, true},
        {"rectangle_3e38_high_with_self_weight",
         [] {
             section_type = "Firk    ";
             b1_firk[1] = b1_firk[2] = 1.0f;
             h_firk[1] = h_firk[2] = 3.0e38f;
             self_weight_on = true;
         },
         false},
        {"tiny_rectangle_under_2e6",
         [] {
             section_type = "Firk    ";
             b1_firk[1] = b1_firk[2] = 1.0e-6f;
             h_firk[1] = h_firk[2] = 1.0e-6f;
             qN_j[1] = qN_j[2] = 2.0e6f;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fakes.services_fake.calls.clear();
        fakes.services_fake.messages.clear();
        c.set();
        Fill_stale_results();
        Run_calculation();
        EXPECT_TRUE(results_cleared());
        EXPECT_TRUE(displays_cleared() || count("Plot_max_results") == 1);
        EXPECT_TRUE(fakes.form.text("Lblsigma_max", 0).empty());
        EXPECT_FALSE(data_loading);
        for (const auto* env : {&env_m_max, &env_m_min, &env_v_max, &env_v_min, &env_defl_max, &env_defl_min})
            for (int s = 1; s <= 2; ++s)
                for (float v : (*env)[s]) ASSERT_EQ(v, 0.0f);
        if (c.overflow_message) {
            ASSERT_EQ(fakes.services_fake.messages.size(), 1u);
            EXPECT_NE(fakes.services_fake.messages[0].text.find("too large"), std::string::npos);
        }

        // The next valid input computes again.
        SetUp();
        Run_calculation();
        Expect_start_up_results();
    }
}

// A point load P at a on span 1 of the two 5 m spans: the support moment
// is -P a (L^2 - a^2) / (4 L^2) and the moment under the load
// P a (L - a) / L - P a^2 (L^2 - a^2) / (4 L^3). The load reading adds two
// points, 1 mm before the load (a - 0.001) / a = 0.9995 of that moment, and
// under it; the points of the 0.1 m division have at most 0.979 of it. With
// G factored by 1.35 to 1.0002 times the float range under the load (the
// start-up beam's uniform loads add nothing at this size), the combined
// moment is past the range at that single point. Wherever
// that point falls in a group of four the analysis stops with its message
// before anything is drawn; at 0.9998 of the range it runs to the end.
TEST_F(Driver, ASingleMomentPastTheFloatRangeStopsTheAnalysis) {
    const double L = 5.0, top = std::numeric_limits<float>::max(), factor = 1.35;
    std::set<int> lanes;  // the places of the loaded point in its group of four
    for (double a : {2.05, 2.15, 2.25, 2.35}) {
        const double moment_per_p = a * (L - a) / L - a * a * (L * L - a * a) / (4 * L * L * L);
        for (double share : {1.0002, 0.9998}) {
            SCOPED_TRACE(testing::Message() << "load at " << a << ", " << share << " of the range");
            SetUp();
            fakes.services_fake.calls.clear();
            fakes.services_fake.messages.clear();
            fakes.services_fake.on_redraw = [] { Build_calculation_points(); };
            load_mode = 2;
            antE_p = 1;
            feltE_p[1] = 1;
            pE[1] = static_cast<float>(share * top / (factor * moment_per_p));
            cE[1] = static_cast<float>(a);
            Fill_stale_results();
            Run_calculation();
            const int p = Nearest_point(1, a);
            ASSERT_NEAR(xl_s[1][p], a, 1e-5);
            lanes.insert((p - 1) % 4);
            ASSERT_FLOAT_EQ(lf.lf_g_610a, factor);
            if (share > 1) {
                ASSERT_EQ(fakes.services_fake.messages.size(), 1u);
                EXPECT_NE(fakes.services_fake.messages[0].text.find("too large"), std::string::npos);
                EXPECT_TRUE(results_cleared());
                EXPECT_EQ(count("Plot_max_results"), 0);
            } else {
                EXPECT_TRUE(fakes.services_fake.messages.empty());
                EXPECT_EQ(count("Plot_max_results"), 1);
                EXPECT_NEAR(env_m_min[1][p] / -(top * share), 1.0, 2e-5);
            }
        }
    }
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2, 3}));
    fakes.services_fake.on_redraw = nullptr;
}

TEST_F(Driver, ResultOverflowMessageInNorwegian) {
    lang = "Nor";
    qN_j[1] = qN_j[2] = 1.0e38f;
    Run_calculation();
    ASSERT_EQ(fakes.services_fake.messages.size(), 1u);
    EXPECT_NE(fakes.services_fake.messages[0].text.find("for stort"), std::string::npos);
    EXPECT_EQ(fakes.services_fake.messages[0].style, msgbox::exclamation);
}

TEST_F(Driver, StartUpBeamEndToEnd) {
    Run_calculation();
    Expect_start_up_results();

    EXPECT_FLOAT_EQ(lf.lf_g_610a, 1.35f);
    EXPECT_FLOAT_EQ(lf.lf_q1_610a, 1.05f);
    EXPECT_EQ(n_arrangements, 1);
    EXPECT_FALSE(data_loading);
    EXPECT_EQ(nspans_prev, 2);
    EXPECT_DOUBLE_EQ(emod_knm2, 2.1e8);
    EXPECT_NEAR(iyy_span_m4[1], 9.628e-4, 0.001e-4);

    const Fake_main_form& f = fakes.form;
    EXPECT_EQ(f.text("Lblbj", 0), "1");
    EXPECT_EQ(f.text("Lblbj", 1), "2");
    EXPECT_EQ(f.text("Lblmom_max", 0), "21.6 ");
    EXPECT_EQ(f.text("Lblsigma_max", 0), "8.3 ");
    EXPECT_EQ(f.text("Lblsigmax_max", 0), "5.00 ");
    EXPECT_EQ(f.text("Lblshear", 0), "-21.6 ");
    EXPECT_EQ(f.text("Lbltau", 0), "3.2 ");
    EXPECT_EQ(f.text("Lbltaux", 0), "5.00 ");
    EXPECT_EQ(f.text("Lblmom_min", 0), "-12.1 ");
    EXPECT_EQ(f.text("Lblsigmax_min", 0), "1.90 ");
    EXPECT_EQ(f.text("Lblbj", 2), "");
}

TEST_F(Driver, BuiltInDefaultsWithoutADefaultDataFile) {
    // The process as it starts: nothing set, and no default-data file, so
    // the reading of the defaults changes nothing.
    reset_data_model();
    Set_builtin_defaults();
    services->Load_default_data();
    Set_start_up_beam();

    Run_calculation();

    EXPECT_EQ(count("Load_default_data"), 1);
    EXPECT_EQ(lang, "Eng");
    EXPECT_EQ(annex, "Euc");
    Expect_start_up_results();
}

TEST(Defaults, BuiltInDesignCodeValues) {
    reset_data_model();
    Set_builtin_defaults();
    EXPECT_EQ(lang, "Eng");
    EXPECT_EQ(annex, "Euc");
    EXPECT_EQ(psi0_index_q1, 5);
    EXPECT_EQ(psi0_index_q2, 5);
    EXPECT_EQ(class_nor, 2);
    EXPECT_EQ(class_swe, 3);
    EXPECT_EQ(class_fin, 2);
    EXPECT_EQ(class_den, 2);
    const float expected[12] = {1.0f, 1.0f, 1.35f, 1.1475f, 1.0f, 1.0f, 1.05f, 1.5f, 0.7f, 0.7f, 1.05f, 1.05f};
    const float got[12] = {user_lf.lfE_bruk_a,   user_lf.lfE_bruk_b,   user_lf.lfE_brudd_a,   user_lf.lfE_brudd_b,
                           user_lf.lfN_bruk_a,   user_lf.lfN_bruk_b,   user_lf.lfN_brudd_a,   user_lf.lfN_brudd_b,
                           user_lf.lfN_2_bruk_a, user_lf.lfN_2_bruk_b, user_lf.lfN_2_brudd_a, user_lf.lfN_2_brudd_b};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(got[i], expected[i]) << i;
}

}  // namespace

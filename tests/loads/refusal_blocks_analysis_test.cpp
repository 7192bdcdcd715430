// A refused load row never reaches the analysis: the recalculation reads the
// rows through the readers, finds load_input_error raised and computes no
// result; the same beam with the row corrected is analysed.
#include <gtest/gtest.h>

#include "analysis/driver.h"
#include "loads/readers.h"
#include "tests/loads/loads_fixture.h"

namespace {

using G = Load_group;
using K = Load_kind;

// Reads the three groups as the load pictures' redraw does, and counts the
// result diagrams drawn.
struct Reading_services : Load_message_services {
    int results_drawn = 0;
    void Redraw_load_pictures() override {
        span_loaded = {};
        load_input_error = false;
        for (G g : {G::G, G::Q1, G::Q2}) {
            Read_load_group(g);
            if (load_input_error) return;
        }
        no_loads = false;
    }
    void Plot_max_results(const std::string&, const std::string&) override { ++results_drawn; }
};

class Refusal_blocks_analysis : public Loads_test {
protected:
    void SetUp() override {
        Loads_test::SetUp();
        services = &reading_;
        // A steel beam of a general section, nothing else blocking.
        Set_steel_general_section();
        load_mode = 1;
        geometry_error = unstable = span_input_error = calc_blocked = section_error = false;
        data_loading = false;
        env_m_min = {};
        Put(G::G, K::uniform, 0, {"1", "2"});
        Put(G::G, K::uniform, 1, {"2", "2"});
        Put(G::Q1, K::uniform, 0, {"1", "4"});
    }
    void TearDown() override {
        services = &capture_;
        Loads_test::TearDown();
    }
    Reading_services reading_;
};

TEST_F(Refusal_blocks_analysis, ValidRowsAreAnalysed) {
    Run_calculation();
    EXPECT_FALSE(load_input_error);
    EXPECT_EQ(reading_.results_drawn, 1);
    EXPECT_TRUE(reading_.shown.empty());
}

TEST_F(Refusal_blocks_analysis, ARefusedRowOfAnyGroupStopsTheAnalysis) {
    struct Bad_row {
        G group;
        K kind;
        std::initializer_list<const char*> texts;
    };
    for (const Bad_row& bad : {Bad_row{G::G, K::point, {"2", "10", "6"}}, Bad_row{G::Q1, K::moment, {"0", "10", "1"}},
                               Bad_row{G::Q2, K::trapezoid, {"1", "2", "2", "-1", "1"}}}) {
        SCOPED_TRACE(static_cast<int>(bad.group));
        reading_.results_drawn = 0;
        reading_.shown.clear();
        memory_load_boxes.window_shown = {};
        Put(bad.group, bad.kind, 0, bad.texts);

        Run_calculation();

        EXPECT_TRUE(load_input_error);
        EXPECT_EQ(reading_.results_drawn, 0);
        EXPECT_TRUE(memory_load_boxes.window_shown[static_cast<int>(bad.group)]);
        ASSERT_EQ(reading_.shown.size(), 1u);  // the row's own message, nothing more
        for (int s = 1; s <= 2; ++s)
            for (int p = 1; p <= 211; ++p) ASSERT_EQ(env_m_min[s][p], 0.0f);

        // Corrected, the same beam is analysed again.
        memory_load_boxes.Set_text(bad.group, bad.kind, 0, 0, "");
        load_input_error = false;
        Run_calculation();
        EXPECT_FALSE(load_input_error);
        EXPECT_EQ(reading_.results_drawn, 1);
    }
}

}  // namespace

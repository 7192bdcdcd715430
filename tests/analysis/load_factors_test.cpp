// The factor table of every annex and class, the psi0 and class factors and
// the annex labels, with the expected factors worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "analysis/data_model.h"
#include "analysis/load_factors.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

// Gives every test the same start: a reset model, known psi0 values and a fake form.
// Set_load_factors is left to the tests, as each first chooses its annex and class.
class Load_factors : public ::testing::Test {
protected:
    Scoped_fakes fakes;

    void SetUp() override {
        reset_data_model();
        psi0_index_q1 = 4;  // 0.6
        psi0_index_q2 = 5;  // 0.7
        // These are the classes with factor 1 in each annex, so a test that says nothing about
        // classes sees unreduced factors.
        class_nor = 2;
        class_swe = 3;
        class_fin = 2;
        class_den = 2;
    }

    // Reads back what the code wrote to the named label on the fake form.
    std::string Label(const char* name) const { return fakes.form.text(name); }
};

struct Table_case {
    const char* annex;
    int16_t cls;  // the class of that annex (0: none)
    // Three factors for each of G, Q1 and Q2, in the order serviceability, 610a, 610b. With "Euc"
    // the 610b factor of G is 0.85 * 1.35 = 1.1475, and the 610a factor of Q1 is 1.5 * 0.6 = 0.9.
    float g_sls, g_a, g_b, q1_sls, q1_a, q1_b, q2_sls, q2_a, q2_b;
};

// psi1 = 0.6, psi2 = 0.7; K the class factor, S the Swedish one.
const Table_case table_cases[] = {
    {"Euc", 0, 1.0f, 1.35f, 1.1475f, 1.0f, 0.9f, 1.5f, 0.7f, 1.05f, 1.05f},
    {"Uk ", 0, 1.0f, 1.35f, 1.24875f, 1.0f, 0.9f, 1.5f, 0.7f, 1.05f, 1.05f},
    // K 0.9: 0.9 * 1.5 * 0.6 = 0.81, 0.9 * 1.5 = 1.35, 0.9 * 1.5 * 0.7 = 0.945
    {"Nor", 1, 1.0f, 1.35f, 1.2015f, 1.0f, 0.81f, 1.35f, 0.7f, 0.945f, 0.945f},
    {"Nor", 2, 1.0f, 1.35f, 1.2015f, 1.0f, 0.9f, 1.5f, 0.7f, 1.05f, 1.05f},
    // S 0.83: 1.1205, 0.83 * 0.89 * 1.35 = 0.997245, 1.245, 0.83 * 1.05 = 0.8715
    {"Swe", 1, 1.0f, 1.1205f, 0.997245f, 1.0f, 0.00001f, 1.245f, 0.7f, 0.00001f, 0.8715f},
    // S 0.91: 1.2285, 1.093365, 1.365, 0.9555
    {"Swe", 2, 1.0f, 1.2285f, 1.093365f, 1.0f, 0.00001f, 1.365f, 0.7f, 0.00001f, 0.9555f},
    {"Swe", 3, 1.0f, 1.35f, 1.2015f, 1.0f, 0.00001f, 1.5f, 0.7f, 0.00001f, 1.05f},
    // K 0.9: 1.215, 1.035, 1.35, 0.945
    {"Fin", 1, 1.0f, 1.215f, 1.035f, 1.0f, 0.00001f, 1.35f, 0.7f, 0.00001f, 0.945f},
    {"Fin", 2, 1.0f, 1.35f, 1.15f, 1.0f, 0.00001f, 1.5f, 0.7f, 0.00001f, 1.05f},
    // K 1.1: 1.485, 1.265, 1.65, 1.155
    {"Fin", 3, 1.0f, 1.485f, 1.265f, 1.0f, 0.00001f, 1.65f, 0.7f, 0.00001f, 1.155f},
    // K 0.9: 1.08, 0.9, 1.35, 0.945
    {"Den", 1, 1.0f, 1.08f, 0.9f, 1.0f, 0.00001f, 1.35f, 0.7f, 0.00001f, 0.945f},
    {"Den", 2, 1.0f, 1.2f, 1.0f, 1.0f, 0.00001f, 1.5f, 0.7f, 0.00001f, 1.05f},
    {"Den", 3, 1.0f, 1.32f, 1.1f, 1.0f, 0.00001f, 1.65f, 0.7f, 0.00001f, 1.155f},
};

TEST_F(Load_factors, EveryAnnexAndClass) {
    for (const Table_case& c : table_cases) {
        SCOPED_TRACE(testing::Message() << c.annex << " class " << c.cls);
        // Called again for each row, because the row before may have changed a class.
        SetUp();
        annex = c.annex;
        const std::string a = c.annex;
        if (a == "Nor") class_nor = c.cls;
        if (a == "Swe") class_swe = c.cls;
        if (a == "Fin") class_fin = c.cls;
        if (a == "Den") class_den = c.cls;
        // Cleared so that a factor which is not written shows as zero and cannot pass with the
        // value of the row before.
        lf = {};
        Set_load_factors();
        EXPECT_FLOAT_EQ(lf.lf_g_sls, c.g_sls);
        EXPECT_FLOAT_EQ(lf.lf_g_610a, c.g_a);
        EXPECT_FLOAT_EQ(lf.lf_g_610b, c.g_b);
        EXPECT_FLOAT_EQ(lf.lf_q1_sls, c.q1_sls);
        // For Swe, Fin and Den the table expects 0.00001 here and for Q2: in 610a the variable
        // loads count for next to nothing, but the factor is not zero.
        EXPECT_FLOAT_EQ(lf.lf_q1_610a, c.q1_a);
        EXPECT_FLOAT_EQ(lf.lf_q1_610b, c.q1_b);
        EXPECT_FLOAT_EQ(lf.lf_q2_sls, c.q2_sls);
        EXPECT_FLOAT_EQ(lf.lf_q2_610a, c.q2_a);
        EXPECT_FLOAT_EQ(lf.lf_q2_610b, c.q2_b);
    }
}

TEST_F(Load_factors, Psi0ByIndex) {
    annex = "Euc";
    const float expected[] = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    for (int16_t i = 0; i <= 8; ++i) {
        psi0_index_q1 = i;
        // Q2 runs through the indices the other way, so the two differ in every step but the
        // middle one and a mix-up would show.
        psi0_index_q2 = static_cast<int16_t>(8 - i);
        Set_load_factors();
        EXPECT_EQ(psi0_q1, expected[i]);
        EXPECT_EQ(psi0_q2, expected[8 - i]);
        EXPECT_FLOAT_EQ(lf.lf_q1_610a, 1.5f * expected[i]);
    }
    // Outside 0..8 the value stays.
    psi0_index_q1 = 9;
    // The loop ended with index 8 for Q1 and 0 for Q2, so the values to be kept are 1.0 and 0.2.
    // The labels show the kept values as well.
    psi0_index_q2 = -1;
    Set_load_factors();
    EXPECT_EQ(psi0_q1, 1.0f);
    EXPECT_EQ(psi0_q2, 0.2f);
    EXPECT_EQ(Label("Lbl_psi0_1_2"), "1.0");
    EXPECT_EQ(Label("Lbl_psi0_2_2"), "0.2");
}

TEST_F(Load_factors, ClassFactorsAndOutOfRangeClass) {
    // The class factors are worked out for all four countries whatever annex is chosen.
    annex = "Euc";
    class_nor = 1;
    class_swe = 1;
    // None of the four factors is 1, so the second half of the test can tell a value that was kept
    // from one set back to 1.
    class_fin = 3;
    class_den = 1;
    Set_load_factors();
    EXPECT_EQ(kfi_nor, 0.9f);
    EXPECT_EQ(sk_swe, 0.83f);
    EXPECT_EQ(kfi_fin, 1.1f);
    EXPECT_EQ(kfi_den, 0.9f);
    class_nor = 3;  // Norway has no class 3
    // Both sides of the range are tried, 0 and -1 below it and 4 above. A class outside the range
    // leaves the factor of the last valid one.
    class_swe = 0;
    class_fin = 4;
    class_den = -1;
    Set_load_factors();
    EXPECT_EQ(kfi_nor, 0.9f);
    EXPECT_EQ(sk_swe, 0.83f);
    EXPECT_EQ(kfi_fin, 1.1f);
    EXPECT_EQ(kfi_den, 0.9f);
}

TEST_F(Load_factors, NorwegianLabels) {
    annex = "Nor";
    class_nor = 2;
    Set_load_factors();
    // The label covers a group of classes: number 2 is shown as "2 - 4", while number 1 stands
    // alone.
    EXPECT_EQ(Label("Lbl_safe_fac"), "2 - 4");
    EXPECT_EQ(Label("Lbl_kfi_1"), "Kfi =");
    EXPECT_EQ(Label("Lbl_kfi_2"), "1.00");
    EXPECT_EQ(Label("Lbl_psi0_1_2"), "0.6");
    EXPECT_EQ(Label("Lbl_psi0_2_2"), "0.7");
    class_nor = 1;
    Set_load_factors();
    EXPECT_EQ(Label("Lbl_safe_fac"), "1");
    EXPECT_EQ(Label("Lbl_kfi_2"), "0.90");
    // The class factor works on the variable load, 0.9 * 1.5 = 1.35, but not on the permanent
    // load, which keeps 1.35 in the next check.
    EXPECT_FLOAT_EQ(lf.lf_q1_610b, 1.35f);
    EXPECT_FLOAT_EQ(lf.lf_g_610a, 1.35f);
}

TEST_F(Load_factors, NordicClassLabels) {
    struct Case {
        const char* annex;
        int16_t cls;
        const char* name;
        const char* factor;
    };
    for (const Case c :
         {Case{"Swe", 1, "Sk =", "0.83"}, Case{"Fin", 3, "Kfi =", "1.10"}, Case{"Den", 2, "Kfi =", "1.00"}}) {
        SCOPED_TRACE(c.annex);
        annex = c.annex;
        // The three classes get the same number, since the labels are shared and the annex decides
        // which class they show.
        class_swe = class_fin = class_den = c.cls;
        Set_load_factors();
        EXPECT_EQ(Label("Lbl_safe_fac_sdf"), std::to_string(c.cls));
        EXPECT_EQ(Label("Lbl_kfi_sfd_1"), c.name);
        EXPECT_EQ(Label("Lbl_kfi_sfd_2"), c.factor);
    }
}

TEST_F(Load_factors, DecimalCommaInLabels) {
    annex = "Swe";
    class_swe = 1;
    // The comma must reach the psi0 labels as well as the class factor.
    decimal_comma = 1;
    Set_load_factors();
    EXPECT_EQ(Label("Lbl_kfi_sfd_2"), "0,83");
    EXPECT_EQ(Label("Lbl_psi0_1_2"), "0,6");
}

// With the user's factors the annex table is not the one combined; it keeps
// what it held.
TEST_F(Load_factors, UserAnnexLeavesTable) {
    annex = "Use";
    // Nine different values, so the two checks also show that nothing was moved: the second is the
    // 610a factor of G and the last the 610b factor of Q2.
    lf = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Set_load_factors();
    EXPECT_EQ(lf.lf_g_610a, 2.0f);
    EXPECT_EQ(lf.lf_q2_610b, 9.0f);
}

// An unknown code (a damaged file, or none read yet) never leaves the factors
// at zero: the recommended values apply.
TEST_F(Load_factors, UnknownAnnexGetsRecommendedFactors) {
    // Blanks, a foreign code and a known code in small letters; the last shows that the case of
    // the letters counts.
    for (const char* code : {"   ", "XYZ", "euc"}) {
        SCOPED_TRACE(code);
        annex = code;
        // Starts from zero, so the factors below must have been written by the call.
        lf = {};
        Set_load_factors();
        EXPECT_FLOAT_EQ(lf.lf_g_sls, 1.0f);
        EXPECT_FLOAT_EQ(lf.lf_g_610a, 1.35f);
        EXPECT_FLOAT_EQ(lf.lf_g_610b, 1.1475f);
        EXPECT_FLOAT_EQ(lf.lf_q1_610a, 0.9f);
        EXPECT_FLOAT_EQ(lf.lf_q1_610b, 1.5f);
        EXPECT_FLOAT_EQ(lf.lf_q2_sls, 0.7f);
        EXPECT_FLOAT_EQ(lf.lf_q2_610b, 1.05f);
    }
}

TEST(Class_factor_of, GivesTheFactorOfEachAnnexClassAndNothingElse) {
    struct Case {
        const char* annex;
        int16_t cls;
        bool found;
        float factor;
    };
    const Case cases[] = {
        {"Nor", 1, true, 0.9f},  {"Nor", 2, true, 1.0f},  {"Nor", 3, false, 0.0f}, {"Swe", 1, true, 0.83f},
        {"Swe", 2, true, 0.91f}, {"Swe", 3, true, 1.0f},  {"Fin", 1, true, 0.9f},  {"Fin", 3, true, 1.1f},
        {"Den", 2, true, 1.0f},  {"Den", 0, false, 0.0f}, {"Euc", 1, false, 0.0f}, {"Use", 2, false, 0.0f},
    };
    for (const Case& c : cases) {
        // A value no class has. Where the annex has no such class the function returns false and
        // leaves the argument as it was, so a caller must look at the result before using the
        // factor.
        float factor = -7.0f;
        EXPECT_EQ(Class_factor_of(c.annex, c.cls, factor), c.found) << c.annex << " " << c.cls;
        EXPECT_FLOAT_EQ(factor, c.found ? c.factor : -7.0f) << c.annex << " " << c.cls;
    }
}

TEST(Annex_list_items, HoldTheSevenAnnexesInCodeOrder) {
    struct Case {
        const char* code;
        const char* item;
    };
    const Case expected[7] = {
        {"Euc", "EC"},
        {"Nor", "EC + N/A Norway"},
        {"Swe", "EC + N/A Sweden"},
        {"Fin", "EC + N/A Finland"},
        {"Den", "EC + N/A Denmark"},
        {"Uk ", "EC + N/A United Kingdom"},
        {"Use", "User defined"},
    };
    // The order is part of what is tested: code and item are compared at the same index, so a new
    // annex or a new order must be made in both lists.
    const auto& items = Annex_list_items();
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_STREQ(items[i].code, expected[i].code) << i;
        EXPECT_STREQ(items[i].item, expected[i].item) << i;
        EXPECT_TRUE(Is_annex_code(expected[i].code)) << i;
    }
    // The code must match in full, with its length and case. "Uk " is stored with a blank as its
    // third character, so "Uk" without it is refused, and so is "Usee", which only begins like a
    // valid code.
    for (const char* other : {"", "Uk", "UK ", "euc", "Eng", "Usee"}) EXPECT_FALSE(Is_annex_code(other)) << other;
}

}  // namespace

#pragma once
// A main window on the offscreen platform with the program's style and font,
// and the language, annex and design situation a test asks for.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>

#include "analysis/data_model.h"
#include "mainwindow/frm_main.h"
#include "platform/style.h"

class Main_window_test : public ::testing::Test {
protected:
    void SetUp() override {
        Apply_program_style(*qApp);
        lang = "Eng";
        annex = "Euc";
        equation = "610a";
        form = std::make_unique<frmMain>();
    }
    void TearDown() override { form.reset(); }

    // The control of that name and index; fails the test when there is none.
    QObject* Control(const std::string& name, int index = -1) const {
        QObject* c = form->Control(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return c;
    }

    std::unique_ptr<frmMain> form;
};

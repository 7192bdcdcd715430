#pragma once
// The load windows as a fresh start leaves them, for the fixtures of the
// window tests: hidden, not modal, every box empty and white, and no box
// kept as the one with the focus. A window keeps its focus box while
// hidden and gives it the focus again when it is shown: that box's
// lost-focus handler would then decide the refusal flag of a later test.

#include <QApplication>
#include <QColor>
#include <QString>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "loads/frm_load_window.h"
#include "loads/load_boxes.h"
#include "platform/controls.h"
#include "platform/text_box_filter.h"

// The windows that exist; none is created.
inline void Reset_load_windows() {
    {
        const Focus_events::Quiet quiet;
        for (Load_group g : all_load_groups) {
            Load_window* w = Existing_load_window(g);
            if (!w) continue;
            w->hide();
            w->setWindowModality(Qt::NonModal);
            if (QWidget* focus = w->focusWidget()) focus->clearFocus();
        }
        QApplication::processEvents();
    }
    Focus_events::Flush();
    const bool was_loading = data_loading;
    data_loading = true;  // no change handler runs
    for (Load_group g : all_load_groups) {
        Load_window* w = Existing_load_window(g);
        if (!w) continue;
        for (Load_kind k : all_load_kinds)
            for (int c = 0; c < Load_box_columns(k); ++c)
                for (int r = 0; r < Load_box_rows(k); ++r) {
                    Text_box* box = w->Box(k, c, r);
                    box->Set_text(QString());
                    box->Set_back_colour(Qt::white);
                }
    }
    data_loading = was_loading;
}

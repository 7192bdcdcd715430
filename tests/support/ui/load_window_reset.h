#pragma once
// The load windows as every test starts with them: hidden, not modal, every
// box empty and white, and OK as the window's focus box, as OK, Escape and
// the close box leave it. A window keeps its focus box while hidden and
// gives it the focus again when it is shown, before a refusal moves the
// focus to the refused row: a box kept from an earlier test (or the first
// box, which a window without a focus box gives the focus) would be left
// then, and its lost-focus handler would decide the refusal flag.

#include <QApplication>
#include <QColor>
#include <QString>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "loads/frm_load_window.h"
#include "loads/load_boxes.h"
#include "platform/controls.h"
#include "platform/text_box_filter.h"

// The windows that exist (none is created): hidden, not modal, OK their
// focus box, no focus event pending.
inline void Reset_load_window_focus() {
    {
        const Focus_events::Quiet quiet;
        for (Load_group g : all_load_groups) {
            Load_window* w = Existing_load_window(g);
            if (!w) continue;
            w->hide();
            w->setWindowModality(Qt::NonModal);
            w->Cmdok->setFocus(Qt::OtherFocusReason);
        }
        QApplication::processEvents();
    }
    Focus_events::Flush();
}

// The same, and every box empty and white.
inline void Reset_load_windows() {
    Reset_load_window_focus();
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

/*
 * Matches a key code, zeroes it through the reference and focuses a widget; a code that does not
 * match returns untouched.
 */
#include "platform/keys.h"

#include <QWidget>

namespace {

void Focus(QWidget* target) {
    if (target) target->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void Move_on_key(int16_t& key, QWidget* next, int16_t trigger) {
    if (key != trigger) return;
    key = 0;
    Focus(next);
}

void Factor_box_keypress(QWidget* box, int16_t& key) {
    if (!Is_enter_or_tab(key)) return;
    Focus(box);
    key = 0;
}

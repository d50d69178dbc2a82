#pragma once
// Owner-draw hooks: a control asks its owner to paint an item on a QPainter.

#include "platform/base/Types.h"

#include <cstdint>
#include <functional>
#include <string>

class QPainter;

namespace ui {

struct DrawItemInfo {
    int itemId = -1; // -1: the selection field of a closed combo box with no selection
    int left = 0;    // item rectangle in the painter's coordinates
    int top = 0;
    int width = 0;
    int height = 0;
    bool selected = false;
    bool focus = false;
    bool disabled = false;
    bool comboEdit = false; // the selection field of a closed combo box
    std::uintptr_t itemData = 0;
    std::string text;
};

using ItemPainter = std::function<void(QPainter&, const DrawItemInfo&)>;
// A whole-control painter: painter and control size.
using ControlPainter = std::function<void(QPainter&, int width, int height)>;
using SizeHandler = std::function<void(int width, int height)>;

} // namespace ui

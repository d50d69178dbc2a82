#pragma once
// What the recorder reads of a page (dialog) on which the user acted: its context-help id and
// its controls by id. The script tab's library implements it over the real widgets; the engine
// includes no widget header.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

enum class RecordedControlKind { Edit, ComboBox, Slider, CellGrid, Button, Check };

class IRecordPage {
public:
    virtual ~IRecordPage() = default;
    // False once the page's window is gone.
    virtual bool IsWindow() const = 0;
    // Tells two notices of the same page apart from notices of another page.
    virtual const void* Identity() const = 0;
    // The page's context-help id (pages switch ids, so not the template's).
    virtual std::int32_t ContextHelpId() const = 0;
    // Window text (caption) of a control; none when the page has no such control.
    virtual std::optional<std::string> ControlText(std::int32_t id) const = 0;
    virtual void SetControlText(std::int32_t id, const std::string& text) = 0;
    // How the control's value is read; none when the page has no such control.
    virtual std::optional<RecordedControlKind> ControlKind(std::int32_t id) const = 0;
    // A button's or check box's state the user's action produced: "on", "off" or "lock".
    virtual std::string StateWord(std::int32_t id) const = 0;
    // A slider's position in decimal; for a cell grid its last clicked cell (base added) with
    // "=off" when that cell is set, "=on" otherwise.
    virtual std::string ControlValue(std::int32_t id) const = 0;
    // The set state of a two-state button; none when there is no such button.
    virtual std::optional<bool> ButtonState(std::int32_t id) const = 0;
    // The item data of a combo box's selected item; none when nothing is selected.
    virtual std::optional<std::int32_t> ComboItemData(std::int32_t id) const = 0;
};

// One user action on a control, as the program-wide control observer reports it.
struct MacroClickNotice {
    std::shared_ptr<IRecordPage> page;
    std::int32_t controlId = 0;
};

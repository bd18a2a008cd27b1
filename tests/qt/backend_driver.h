// One way to give input to either backend, so that the same scenarios run on both: clicks,
// drags and wheel turns at window positions, keys by host key value, typed text, the events
// still to take, and what the mouse shows where it is (cursor shape, tooltip).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class BackendDriver {
  public:
    virtual ~BackendDriver() = default;
    virtual void Install() = 0;
    virtual void Click(int x, int y) = 0;
    // Both clicks of it, with HOST_MOD_SHIFT and HOST_MOD_CONTROL held.
    virtual void DoubleClick(int x, int y, int modifiers = 0) = 0;
    virtual void Key(int key) = 0;
    virtual void Type(const std::string& text) = 0;
    virtual size_t Pending() = 0;
    // modifiers: HOST_MOD_SHIFT, HOST_MOD_CONTROL.
    virtual void Press(int x, int y, int modifiers = 0) = 0;
    virtual void Move(int x, int y) = 0;  // the button stays as it is
    virtual void Release(int x, int y) = 0;
    virtual void Wheel(int x, int y, int delta, bool horizontal, int modifiers) = 0;
    virtual int CursorShapeAt(int x, int y) = 0;  // HOST_CURSOR_...
    virtual std::string ToolTipAt(int x, int y) = 0;
};

std::unique_ptr<BackendDriver> MakeDriver(const std::string& backend);  // "headless" or "qt"

// Hands every waiting event to the grids (window size and close events aside) and returns their
// answers in order.
std::vector<int> HandleWaitingEvents(BackendDriver& driver);

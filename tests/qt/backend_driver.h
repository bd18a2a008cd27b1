// One way to give input to either backend, so that the same scenarios run on both: clicks at
// window positions, keys by host key value, typed text, and the events still to take.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class BackendDriver {
  public:
    virtual ~BackendDriver() = default;
    virtual void Install() = 0;
    virtual void Click(int x, int y) = 0;
    // modifiers: HOST_MOD_SHIFT and HOST_MOD_CONTROL held.
    virtual void DoubleClick(int x, int y, int modifiers = 0) = 0;
    // The two halves of a drag: the left button pressed at (x, y), released at (x, y).
    virtual void Press(int x, int y) = 0;
    virtual void Release(int x, int y) = 0;
    virtual void Key(int key) = 0;
    virtual void Type(const std::string& text) = 0;
    virtual size_t Pending() = 0;
};

std::unique_ptr<BackendDriver> MakeDriver(const std::string& backend);  // "headless" or "qt"

#pragma once

#include "engine/scene/component.h"

/// A component that is drawn, and has a colour.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }

protected:
    /// Sets a field that shows, and says whether it changed.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        RequestRedraw();
        return true;
    }

private:
    Color color_;
};

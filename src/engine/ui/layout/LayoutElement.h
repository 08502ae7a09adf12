/*
 * Holds one object's layout wishes for both axes, and a flag that takes it out of its parent's
 * group. Layout::Measure first asks the object's group or graphic and then passes that size
 * through Override, so a value set here wins, except that a preferred length below the minimum is
 * raised to it.
 */
#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Says what room its object asks of a layout. A negative value leaves that to the object's group or graphic.
class LayoutElement final : public UIBehaviour {
    REFLECTED(LayoutElement, UIBehaviour);

public:
    // Override treats negative values in general as not set, so 0 is a real request for no room.
    static constexpr float Unset = -1;

    float MinWidth() const { return _MinWidth; }
    float MinHeight() const { return _MinHeight; }
    float PreferredWidth() const { return _PreferredWidth; }
    float PreferredHeight() const { return _PreferredHeight; }
    float FlexibleWidth() const { return _FlexibleWidth; }
    float FlexibleHeight() const { return _FlexibleHeight; }
    void SetMinWidth(float width) { SetLayoutValue(_MinWidth, width); }
    void SetMinHeight(float height) { SetLayoutValue(_MinHeight, height); }
    void SetPreferredWidth(float width) { SetLayoutValue(_PreferredWidth, width); }
    void SetPreferredHeight(float height) { SetLayoutValue(_PreferredHeight, height); }
    void SetFlexibleWidth(float weight) { SetLayoutValue(_FlexibleWidth, weight); }
    void SetFlexibleHeight(float weight) { SetLayoutValue(_FlexibleHeight, weight); }

    /// The parent's group passes over the object.
    bool IgnoreLayout() const { return _IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetLayoutValue(_IgnoreLayout, ignore); }

    // Works per field, so an element can fix the minimum and still take the preferred length from
    // `size`.
    LayoutSize Override(LayoutSize size, int axis) const;

private:
    // Layouts look for enabled elements, so switching this one on or off can change a result just
    // as a new value can.
    void WhenEnabled() override { MarkLayoutDirty(); }
    void WhenDisabled() override { MarkLayoutDirty(); }

    float _MinWidth = Unset;
    float _MinHeight = Unset;
    float _PreferredWidth = Unset;
    float _PreferredHeight = Unset;
    float _FlexibleWidth = Unset;
    float _FlexibleHeight = Unset;
    bool _IgnoreLayout = false;
};

} // namespace Engine

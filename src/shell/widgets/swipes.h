#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

/// What takes the drags that begin on its node or on anything inside it. The node's whole rectangle can be hit.
class SwipeArea : public Component {
public:
    float minDragDistant = 30;

    bool TakesTaps() const override { return true; }
    bool OnDragBegin(const PointerEvent&) override { return true; }
    void OnDragEnd(const PointerEvent& event) override;

protected:
    /// The way the finger went.
    enum class Swipe { Up, Down, Leftwards, Rightwards };

    virtual void OnSwipe(Swipe swipe) = 0;
};

/// Reports swipes. Sideways, the names say what the swipe brings into view, not where the finger goes.
class SlideBtn : public ComponentOf<SlideBtn, SwipeArea> {
public:
    Action UpAction;
    Action DownAction;
    Action RightAction;  // the finger moved left
    Action LeftAction;   // the finger moved right

private:
    void OnSwipe(Swipe swipe) override;
};

/// Panels side by side, a screen apart, that sideways swipes turn through.
class SlideView : public ComponentOf<SlideView, SwipeArea> {
public:
    std::vector<std::string> panels;  // paths from its node
    std::string dot;                  // path of the marker, which moves onto its sibling of the page's number

    int pos() const { return pos_; }
    void TurnTo(int page);

    void OnStart() override { TurnTo(0); }

private:
    void OnSwipe(Swipe swipe) override;

    int pos_ = 0;
};

/// On a horizontal scroll view: settles it on a whole page after every drag.
class SliderControl : public ComponentOf<SliderControl> {
public:
    int numPage = 3;
    std::string pageDot;  // path of the marker from its node, if there is one

    int curPage() const { return page_; }
    /// Glides to the start, the middle or the end (1, 2 or 3).
    void OnButtonClick(int value);

    void OnCreate() override;
    void OnFrame(float seconds) override;

private:
    void FollowPointer(const PointerEvent& event);
    void SettleAfterDrag(float travel);
    void SetGliding(bool gliding);

    int page_ = 0;
    float target_ = 0;
    float speed_ = 0;
    bool gliding_ = false;
};

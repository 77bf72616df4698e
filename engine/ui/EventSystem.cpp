/*
 * Turns one pointer's state into widget callbacks, once per AfterFrame. Process works in a fixed
 * order: press, drag, release, wheel, then the selected widget's update. Raycast finds the graphic
 * under the pointer and FindTaker climbs from it to the component that wants the gesture. The
 * press, drag and selection Refs carry state between frames and are read again after callbacks,
 * because a callback may destroy a widget. Release closes a gesture and clears its state.
 */
#include "engine/ui/EventSystem.h"

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/media/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

// The nearest component from `hit` up that is a pointer handler passing `want`.
Component* FindTaker(Object* hit, const std::function<bool(const PointerHandler&)>& want) {
    // A hit on a child graphic, such as a caption, climbs to the widget that holds it. A disabled
    // handler is passed over without ending the search, so a parent can still take the gesture.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->object().Components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && c->isActiveAndEnabled() && want(*h)) return c.get();
        }
    }
    return nullptr;
}

PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

}  // namespace

EventSystem* EventSystem::Current() {
    if (!World::HasCurrent()) return nullptr;
    for (EventSystem* e : World::Current().activeScene().FindAll<EventSystem>()) {
        if (e->isActiveAndEnabled()) return e;
    }
    return nullptr;
}

UiGraphic* EventSystem::Raycast(const Scene& scene, Vec2 pixel) {
    std::vector<Canvas*> canvases = Canvas::InDrawOrder(scene);
    std::vector<UiPaintItem> items;
    // What is drawn last lies on top, so both loops run backwards and the first match wins. Layout
    // is updated before collecting, so the test uses current rectangles.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->UpdateLayout();
        items.clear();
        UiPainter::Collect(**it, items);
        for (auto g = items.rbegin(); g != items.rend(); ++g) {
            UiGraphic* graphic = g->graphic;
            // A graphic skipped here lets the pointer through to whatever lies beneath it.
            if (!graphic->raycastTarget || !g->blocksRaycasts || !graphic->isActiveAndEnabled()) continue;
            if (!g->clip.Contains(pixel)) continue;
            const RectTransform* rt = graphic->rectTransform();
            if (!rt) continue;
            // The pixel is mapped into the element's own space, where rect() is defined, before
            // the two are compared.
            if (rt->rect().Contains(UiPainter::FrameOf(*rt).Inverse(pixel))) return graphic;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi() const {
    return Raycast(scene(), Input::Get().pointerPosition()) != nullptr;
}

void EventSystem::SetSelected(Component* widget) {
    Component* old = selectedWidget.Get();
    if (old == widget) return;
    // Stored before the callbacks run, so a handler that asks for selected() already sees the new
    // widget, and a repeated call for the same one returns early.
    selectedWidget = widget;
    if (auto* h = AsHandler(old)) h->OnDeselect();
    if (auto* h = AsHandler(widget)) h->OnSelect();
}

void EventSystem::OnEnable() {
    // The hook holds a Ref and not a bare this, so a call that comes after the component is gone
    // does nothing.
    Ref<EventSystem> self(this);
    hookId = world().AddHook(FramePhase::AfterFrame, [self](const FrameTime&) {
        if (EventSystem* es = self.Get()) es->Process();
    });
}

void EventSystem::OnDisable() {
    world().RemoveHook(hookId);
    hookId = 0;
    // A gesture in progress is dropped without OnPointerUp or OnEndDrag; the selection is kept.
    pressWidget.Reset();
    dragWidget.Reset();
    pressing = dragging = eligibleForClick = false;
}

void EventSystem::Release(Vec2 pos) {
    PointerEvent ev;
    ev.position = pos;
    ev.pressPosition = pressPosition;
    UiGraphic* hit = Raycast(scene(), pos);
    ev.hit = hit ? &hit->object() : nullptr;
    Component* press = pressWidget.Get();
    if (auto* h = AsHandler(press)) {
        h->OnPointerUp(ev);
        // Widgets are compared, not graphics: pressing a button's caption and releasing on its
        // background still counts as a click.
        Component* under = FindTaker(ev.hit, [](const PointerHandler& p) { return p.TakesPress(); });
        // The up may have destroyed or switched off the widget.
        if (eligibleForClick && under == press && pressWidget.Get() && press->isActiveAndEnabled()) {
            h->OnPointerClick(ev);
        }
    }
    if (dragging) {
        if (auto* d = AsHandler(dragWidget.Get())) d->OnEndDrag(ev);
    }
    pressWidget.Reset();
    dragWidget.Reset();
    pressing = dragging = eligibleForClick = false;
}

void EventSystem::Process() {
    if (Current() != this) return;  // one event system at a time
    const Input& in = Input::Get();
    const Vec2 pos = in.pointerPosition();

    // Press, hold and release are separate tests and not an else chain, so a press and release
    // that arrive in one frame are both handled, in that order.
    if (in.pointerDown()) {
        if (pressing) Release(pos);  // a press whose release was never seen
        UiGraphic* hit = Raycast(scene(), pos);
        Object* hitObject = hit ? &hit->object() : nullptr;
        Component* press = FindTaker(hitObject, [](const PointerHandler& p) { return p.TakesPress(); });
        Component* drag = FindTaker(hitObject, [](const PointerHandler& p) { return p.TakesDrag(); });
        Component* selected = selectedWidget.Get();
        // A press anywhere but on the selected widget deselects it, even when nothing takes the
        // press. Pressing the selected widget again leaves it selected.
        if (selected && selected != press) SetSelected(nullptr);
        pressing = true;
        dragging = false;
        eligibleForClick = true;
        pressPosition = lastPosition = pos;
        pressWidget = press;
        dragWidget = drag;
        PointerEvent ev;
        ev.position = ev.pressPosition = pos;
        ev.hit = hitObject;
        if (auto* h = AsHandler(press)) {
            // Focus comes before OnPointerDown, so the widget is already selected when it handles
            // the press.
            if (h->TakesFocus()) SetSelected(press);
            h->OnPointerDown(ev);
        }
    }

    if (pressing && in.pointerHeld()) {
        Component* drag = dragWidget.Get();
        // The distance is measured from the press point, not from the last frame, so slow movement
        // adds up. With the default threshold of 10, a move from (100, 100) to (106, 108) is
        // exactly 10 long and starts the drag.
        if (drag && !dragging && glm::length(pos - pressPosition) >= dragThreshold) {
            dragging = true;
            PointerEvent ev;
            ev.position = pos;
            ev.pressPosition = pressPosition;
            ev.delta = pos - lastPosition;
            if (auto* d = AsHandler(drag)) d->OnBeginDrag(ev);
            lastPosition = pressPosition;
            // A drag taken by another widget (a scroll view under a button) ends the press.
            Component* press = pressWidget.Get();
            // The press widget gets its up but no click, and Release later only ends the drag.
            // When one widget takes both press and drag it stays pressed, and can still be clicked
            // at the end.
            if (press && press != drag) {
                if (auto* h = AsHandler(press)) h->OnPointerUp(ev);
                pressWidget.Reset();
                eligibleForClick = false;
            }
        }
        // lastPosition stays at the press point until a drag starts, so the first OnDrag carries
        // the whole movement, (6, 8) in the case above, including the part below the threshold.
        if (dragging && pos != lastPosition) {
            PointerEvent ev;
            ev.position = pos;
            ev.pressPosition = pressPosition;
            ev.delta = pos - lastPosition;
            if (auto* d = AsHandler(dragWidget.Get())) d->OnDrag(ev);
        }
        if (dragging) lastPosition = pos;
    }

    // A pointer that is no longer held also ends the press, in case the up itself was missed.
    if (pressing && (in.pointerUp() || !in.pointerHeld())) {
        // Delivers movement made since the last held frame, so the drag reaches the release point
        // before OnEndDrag.
        if (dragging && pos != lastPosition) {
            PointerEvent ev;
            ev.position = pos;
            ev.pressPosition = pressPosition;
            ev.delta = pos - lastPosition;
            if (auto* d = AsHandler(dragWidget.Get())) d->OnDrag(ev);
        }
        Release(pos);
    }

    if (in.scrollDelta() != 0.0f) {
        UiGraphic* hit = Raycast(scene(), pos);
        Component* taker = FindTaker(hit ? &hit->object() : nullptr,
                                     [](const PointerHandler& p) { return p.TakesScroll(); });
        if (auto* h = AsHandler(taker)) {
            PointerEvent ev;
            ev.position = pos;
            ev.scroll = in.scrollDelta();
            ev.hit = hit ? &hit->object() : nullptr;
            h->OnScroll(ev);
        }
    }

    // Runs last, so a widget selected by this frame's press is updated in the same frame. One that
    // was switched off loses the selection here.
    if (Component* sel = selectedWidget.Get()) {
        if (!sel->isActiveAndEnabled()) {
            SetSelected(nullptr);
        } else if (auto* h = AsHandler(sel)) {
            h->OnUpdateSelected();
        }
    }
}

}  // namespace engine

// The shop and the equipment screen laid out on the window shapes players
// use: a 16:9 desktop window, a 20:9 phone and a 4:3 tablet. Nothing may
// overlap, leave its panel or the window, and the preview kite with its
// tail hangs clear of every panel, at rest and turned to its limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/Camera.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Skin/RotateOnDrag.h"
#include "game/Skin/Shop.h"
#include "game/Skin/SkinCatalogue.h"
#include "game/Skin/SkinItemUI.h"
#include "tests/game/Menu/MenuFixture.h"

namespace engine::test {
namespace {

const std::filesystem::path kContent = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";

struct WindowShape {
    const char* name;
    Vec2 pixels;
};
// The shapes differ in ratio as well as in size: 1280/720 is about 1.78, 2400/1080 about 2.22 and
// 1024/768 about 1.33. A layout tied to one ratio would fail on another.
constexpr WindowShape kShapes[] = {
    {"desktop 16:9", {1280, 720}}, {"phone 20:9", {2400, 1080}}, {"tablet 4:3", {1024, 768}}};

using Named = std::pair<std::string, UiRect>;

// Measures everything in screen pixels, interface parts through their RectTransform and the kite
// through the camera, so that the two kinds can be compared directly. Tests pair each rectangle
// with its path, which then names the culprit in a failure message.
class SkinScreensLayoutTest : public MenuFixture {
protected:
    // Opens a screen on a window of `pixels` and lets its tab animations end.
    Object& OpenOn(Vec2 pixels, const char* screen) {
        // Set before the menu is loaded, so the scene is built for this window from the start and
        // is not resized afterwards.
        Input::Get().SetScreenSize(pixels);
        LoadMenu();
        menu->BukaMenu(screen);
        h.RunSeconds(0.5);
        Object& panel = Panel(screen);
        // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(panel.activeInHierarchy());
        return panel;
    }
    static UiRect RectOf(const Object& o) { return o.GetComponent<RectTransform>()->ScreenRect(); }
    // The parts under `parent` by path, each active.
    static std::vector<Named> Parts(const Object& parent, std::initializer_list<const char*> paths) {
        std::vector<Named> parts;
        for (const char* path : paths) {
            Transform* t = parent.transform().Find(path);
            EXPECT_NE(t, nullptr) << path;
            // A path that is not found is reported and skipped, so the result can be shorter than
            // the list of paths. Callers that index into it count on every path being found. An
            // inactive part is reported too but stays in the result.
            if (!t) continue;
            EXPECT_TRUE(t->object().activeInHierarchy()) << path;
            parts.emplace_back(path, RectOf(t->object()));
        }
        return parts;
    }
    static bool Within(const UiRect& outer, const UiRect& r) {
        // Lets parts sit flush with the edge: in a window 1280 wide, a right edge at 1280.005
        // passes and one at 1280.02 does not.
        constexpr float kSlack = 0.01f;  // pixels of rounding
        return r.min.x >= outer.min.x - kSlack && r.min.y >= outer.min.y - kSlack &&
               r.max().x <= outer.max().x + kSlack && r.max().y <= outer.max().y + kSlack;
    }
    static void ExpectWithin(const UiRect& outer, const std::vector<Named>& parts, const char* outerName) {
        for (const auto& [name, r] : parts) EXPECT_TRUE(Within(outer, r)) << name << " leaves " << outerName;
    }
    static void ExpectApart(const std::vector<Named>& parts) {
        // Starting j at i + 1 compares each pair once and no part with itself. A part that is
        // meant to lie inside another must not be put in the same list, as it would count as an
        // overlap.
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].second.Overlaps(parts[j].second))
                    << parts[i].first << " overlaps " << parts[j].first;
    }
    static void ExpectApart(const std::vector<Named>& a, const std::vector<Named>& b) {
        // Compares only across the two lists, so parts within one list may overlap. The message
        // gives the corners of both rectangles, because the kite's outline cannot be looked up in
        // the layout.
        for (const auto& [an, ar] : a)
            for (const auto& [bn, br] : b)
                EXPECT_FALSE(ar.Overlaps(br)) << an << " overlaps " << bn << " (" << ar.min.x << "," << ar.min.y
                                              << " " << ar.max().x << "," << ar.max().y << " against " << br.min.x
                                              << "," << br.min.y << " " << br.max().x << "," << br.max().y << ")";
    }
    // A label shows its text on one line inside its own box.
    static void ExpectFits(const Label& label) {
        const Vec2 box = label.GetComponent<RectTransform>()->size();
        EXPECT_LE(label.preferredWidth(), box.x) << label.text;
        EXPECT_LE(label.preferredHeight(), box.y) << label.text;
    }
    // Where the preview kite is drawn: its meshes' boxes and its tails' points, in screen pixels.
    static UiRect DrawnRect(const Object& kite) {
        const Camera* camera = Camera::Main();
        // The limits start the wrong way round so that the first point replaces both. If nothing
        // is drawn they stay inverted, so the kite must have at least one mesh or line.
        Vec2 lo(1e9f), hi(-1e9f);
        auto add = [&](const Vec3& world) {
            const Vec3 p = camera->WorldToScreenPoint(world);
            lo = glm::min(lo, Vec2(p.x, p.y));
            hi = glm::max(hi, Vec2(p.x, p.y));
        };
        for (const MeshRenderer* r : kite.GetComponentsInChildren<MeshRenderer>()) {
            // A renderer without a mesh draws nothing and has no bounds to read.
            if (!r->mesh) continue;
            const Mat4 m = r->transform().LocalToWorldMatrix();
            const Vec3 a = r->mesh->boundsMin, b = r->mesh->boundsMax;
            // The three bits of c choose the low or high bound on each axis: c = 5 is binary 101
            // and gives b.x, a.y, b.z. All eight corners are needed, because on a turned kite any
            // of them can be the outermost on screen. The box encloses the mesh, so the result
            // errs on the large side.
            for (int c = 0; c < 8; ++c) {
                add(Vec3(m * Vec4(c & 1 ? b.x : a.x, c & 2 ? b.y : a.y, c & 4 ? b.z : a.z, 1.0f)));
            }
        }
        for (const LineRenderer* line : kite.GetComponentsInChildren<LineRenderer>()) {
            // The points of the line are taken as they are; its drawn width is not added.
            for (int i = 0; i < line->positionCount(); ++i) add(line->WorldPosition(i));
        }
        return UiRect::FromMinMax(lo, hi);
    }
};

TEST_F(SkinScreensLayoutTest, EquipmentSidesNeitherOverlapNorLeaveTheWindow) {
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Object& screen = OpenOn(shape.pixels, "Equipment");
        const UiRect window{{0, 0}, shape.pixels};

        // ButtonBack lies inside the list panel's rectangle though it is not its child, so these
        // two are not tested against each other here. The list side below requires that very
        // position.
        const std::vector<Named> left = Parts(screen, {"ListPanel", "ButtonBack"});
        // DragHint is a child of InfoPanel by its path, yet both are in this list and have to be
        // apart: the hint has to sit outside the rectangle of its own parent.
        const std::vector<Named> right = Parts(screen, {"NamaSkin", "KelangkaanBg", "InfoPanel", "InfoPanel/DragHint"});
        ExpectWithin(window, left, "the window");
        ExpectWithin(window, right, "the window");
        ExpectApart(left, right);
        ExpectApart(right);

        // The list side: the way back at the foot of the panel, under the list.
        const UiRect listPanel = left[0].second;
        // Parts demands active objects, so naming MarkerKite also expects the screen to open with
        // the kite tab marked.
        const std::vector<Named> listParts =
            Parts(screen, {"ListPanel/Title", "ListPanel/TabKite", "ListPanel/TabString", "ListPanel/TabTail",
                           "ListPanel/MarkerKite", "ListPanel/ScrollSkins", "ButtonBack"});
        ExpectWithin(listPanel, listParts, "ListPanel");
        ExpectApart(listParts);

        // The info side: the stat rows and the equipped slots with their captions.
        Object& info = screen.transform().Find("InfoPanel")->object();
        // Each slot and its caption are both listed, so a caption has to stand beside its slot and
        // not on top of it, although it is the slot's child.
        std::vector<Named> infoParts = Parts(info, {"EquippedCaption", "EquippedKite", "EquippedString",
                                                    "EquippedTail", "EquippedKite/Caption", "EquippedString/Caption",
                                                    "EquippedTail/Caption"});
        for (int i = 0; i < 3; ++i) {
            const std::string row = std::to_string(i);
            for (const char* part : {"Attribut/Caption", "Attribut/Stat", "Attribut/Value"}) {
                // The joined path is a temporary that ends with the call. That is fine because
                // Parts copies each path into a std::string before it returns.
                for (const Named& p : Parts(info, {(std::string(part) + row).c_str()})) infoParts.push_back(p);
            }
        }
        ExpectWithin(RectOf(info), infoParts, "InfoPanel");
        ExpectApart(infoParts);
    }
}

TEST_F(SkinScreensLayoutTest, EveryKiteNameFitsOnOneLineOverTheStage) {
    LoadMenu();
    menu->BukaMenu("Equipment");
    Frame(2);
    auto* name = Panel("Equipment").transform().Find("NamaSkin")->object().GetComponent<Label>();
    ASSERT_NE(name, nullptr);
    // Names are written straight into the label, one after another, without equipping the kites.
    // Every kite in the catalogue is therefore covered, owned or not.
    for (const game::LayanganSkin& kite : game::SkinCatalogue::Shared(kContent)->layangan) {
        SCOPED_TRACE(kite.skinID);
        name->text = kite.namaSkin;
        ExpectFits(*name);
    }
}

TEST_F(SkinScreensLayoutTest, ThePreviewKiteAndItsTailHangClearOfThePanels) {
    struct Case {
        const char* kite;
        const char* tail;
        size_t lines;  // the tail's lines on show
    };
    // A normal kite with the normal tail, and a big one with the four lines of the big tail.
    const Case cases[] = {{"Classic03", "normal tail", 1}, {"RajaAngin", "big tail", 4}};
    for (const WindowShape& shape : kShapes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(shape.name) + ", " + c.tail);
            // Stored before the screen opens, because the preview is dressed from the stored
            // selection as the menu starts.
            PreferenceStore::Instance().SetString("SelectedSkin", c.kite);
            Object& screen = OpenOn(shape.pixels, "Equipment");
            // Looked up in the scene by its component and not by a path under the screen, since
            // the preview is a kite in the world and not an interface part.
            game::RotateOnDrag* preview = h.scene().FindFirst<game::RotateOnDrag>();
            ASSERT_NE(preview, nullptr);
            ASSERT_TRUE(preview->object().activeInHierarchy());
            h.RunSeconds(2.0);  // the tail settles
            EXPECT_EQ(preview->object().GetComponentsInChildren<LineRenderer>().size(), c.lines);

            const std::vector<Named> panels = Parts(
                screen, {"ListPanel", "ButtonBack", "NamaSkin", "KelangkaanBg", "InfoPanel", "InfoPanel/DragHint"});
            const UiRect window{{0, 0}, shape.pixels};
            const UiRect atRest = DrawnRect(preview->object());
            EXPECT_TRUE(Within(window, atRest));
            ExpectApart({{"the kite at rest", atRest}}, panels);
            // It stands on its spot, about as tall as the spot.
            const UiRect spot = RectOf(screen.transform().Find("PreviewSpot")->object());
            const Vec3 centre = Camera::Main()->WorldToScreenPoint(preview->transform().position());
            EXPECT_TRUE(spot.Contains({centre.x, centre.y}));
            // The bounds are loose on purpose: for a spot 300 pixels tall, the kite with its tail
            // has to be between 180 and 600.
            EXPECT_GT(atRest.height(), 0.6f * spot.height());
            EXPECT_LT(atRest.height(), 2.0f * spot.height());

            // Turned as far as a finger can turn it, each way, and left to settle.
            const Camera* camera = Camera::Main();
            // The finger goes down on the kite's own centre on screen, so that the touch takes
            // hold of the kite. The same start point serves both pulls.
            const Vec3 at = camera->WorldToScreenPoint(preview->transform().position());
            // The second pull begins where the first left the kite, so it is twice as long: 400
            // pixels to undo the first and 400 more to go as far the other way.
            for (const Vec2 pull : {Vec2(400, 400), Vec2(-800, -800)}) {
                const Vec2 start{at.x, at.y};
                Input::Get().BeginFrame();
                Input::Get().TouchBegin(0, start);
                h.RunFrame();
                ASSERT_TRUE(preview->isDragging);
                // Eight moves, one per frame, of 50 pixels along each axis for the first pull and
                // 100 for the second. The kite is checked at every step because it could swing
                // across a panel midway and be clear again at the end.
                for (int step = 1; step <= 8; ++step) {
                    Input::Get().BeginFrame();
                    Input::Get().TouchMove(0, start + pull * (static_cast<float>(step) / 8));
                    h.RunFrame();
                    ExpectApart({{"the kite while turned", DrawnRect(preview->object())}}, panels);
                }
                Input::Get().BeginFrame();
                // Released at the point of the last move, so that letting go adds no turn of its
                // own.
                Input::Get().TouchEnd(0, start + pull);
                h.RunFrame();
                h.RunSeconds(2.0);
                const UiRect turned = DrawnRect(preview->object());
                EXPECT_TRUE(Within(window, turned));
                ExpectApart({{"the kite turned", turned}}, panels);
            }
        }
    }
}

TEST_F(SkinScreensLayoutTest, ThePreviewKiteKeepsItsSizeAgainstTheScreenAtEveryShape) {
    std::vector<float> shares;
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Object& screen = OpenOn(shape.pixels, "Equipment");
        game::RotateOnDrag* preview = h.scene().FindFirst<game::RotateOnDrag>();
        ASSERT_NE(preview, nullptr);
        const UiRect kite = DrawnRect(preview->object());
        const UiRect list = RectOf(screen.transform().Find("ListPanel")->object());
        // The share is taken of the list panel because the panel scales with the interface while
        // the kite is drawn by the camera. An equal share at every shape shows that the two scale
        // together.
        shares.push_back(kite.height() / list.height());
    }
    // The first shape sets the measure, with one percent of tolerance: a share of 0.60 there
    // allows 0.594 to 0.606 elsewhere.
    for (float share : shares) EXPECT_NEAR(share, shares[0], 0.01f * shares[0]);
}

TEST_F(SkinScreensLayoutTest, ShopPartsStayInsideThePanelAndApart) {
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Object& shop = OpenOn(shape.pixels, "Shop");
        const UiRect window{{0, 0}, shape.pixels};
        const UiRect panel = RectOf(shop);
        EXPECT_TRUE(Within(window, panel));
        // ScrollShop counts as one part. The cells inside it are not listed, since they may run on
        // past the visible area.
        const std::vector<Named> parts = Parts(
            shop, {"Title", "Balances", "TabKites", "TabStrings", "TabTails", "ScrollShop", "Hint", "ButtonBack"});
        ExpectWithin(panel, parts, "the shop");
        ExpectApart(parts);
        ExpectFits(*shop.transform().Find("Hint")->object().GetComponent<Label>());
    }
}

TEST_F(SkinScreensLayoutTest, TheFailedPurchaseNoticeDarkensTheWholeWindow) {
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        // With both purses empty the purchase has to fail whichever currency the chosen item
        // costs. The amounts are stored before the menu is loaded.
        PreferenceStore::Instance().SetInt("PlayerCoins", 0);
        PreferenceStore::Instance().SetInt("PlayerDiamonds", 0);
        Object& shop = OpenOn(shape.pixels, "Shop");
        game::Shop* component = shop.GetComponent<game::Shop>();
        ASSERT_NE(component, nullptr);
        game::SkinItemUI* forSale = nullptr;
        for (Transform* child : component->container->transform().Children()) {
            auto* cell = child->object().GetComponent<game::SkinItemUI>();
            // The check on forSale keeps the first match, which needs no scrolling before it can
            // be tapped.
            if (!forSale && cell->hargaText->text != "Owned") forSale = cell;  // the first: in the top row
        }
        ASSERT_NE(forSale, nullptr);
        Click(forSale->object());
        Object* notice = component->notifGagal.Get();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->activeInHierarchy());
        const UiRect window{{0, 0}, shape.pixels};
        // The arguments are the other way round from the checks elsewhere: here the notice is the
        // outer rectangle, and it has to enclose the window.
        EXPECT_TRUE(Within(RectOf(*notice), window));
        const std::vector<Named> box = Parts(*notice, {"Box"});
        ExpectWithin(window, box, "the window");
        ExpectWithin(box[0].second, Parts(*notice, {"Box/Title", "Box/Message", "Box/ButtonOk"}), "the box");
        // Opaque, and its message on one line.
        EXPECT_EQ(notice->transform().Find("Box")->object().GetComponent<Image>()->colour.w, 1.0f);
        const auto* message = notice->transform().Find("Box/Message")->object().GetComponent<Label>();
        // Counts the lines after layout, so a message that wraps is caught even when it still fits
        // into the box.
        EXPECT_EQ(message->Layout().lines.size(), 1u) << message->text;
        Click(*notice, "Box/ButtonOk");
        EXPECT_FALSE(notice->activeSelf());
    }
}

}  // namespace
}  // namespace engine::test

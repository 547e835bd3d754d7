#include "engine/assets/scene_loader.h"
#include "engine/core/escaped.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/components/human_generator_comp.h"
#include "game/components/path_follower_comp.h"
#include "game/harness/game_test.h"
#include "game/levels/listed_level.h"
#include "game/scene/custom_scene_manager.h"
#include "lib/save/data_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <random>
#include <string_view>
#include <system_error>

namespace VemorGame {
namespace {

/// Frames for each level. CAUSEWAY_RECKLESS_FRAMES sets a longer stretch for a soak run, up to
/// a million frames (over four hours of play a level); a setting that is no such number fails the
/// test rather than playing nothing.
int FramesPerLevel() {
    constexpr int ShortStretch = 900;
    constexpr int LongestStretch = 1'000'000;
    const char* setting = std::getenv("CAUSEWAY_RECKLESS_FRAMES");
    if (setting == nullptr) {
        return ShortStretch;
    }
    int frames = 0;
    const std::string_view text(setting);
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (failure != std::errc() || end != text.data() + text.size() || frames < 1 ||
        frames > LongestStretch) {
        ADD_FAILURE() << "CAUSEWAY_RECKLESS_FRAMES is \"" << Escaped(text)
                      << "\": it takes a whole number of frames from 1 to " << LongestStretch;
        return 0;
    }
    return frames;
}

/// Plays as nobody sensible would: drags anywhere, also far off the screen, taps, clicks every
/// button twice in a row, presses a second finger in mid-drag, resizes the window, and runs frames
/// of any length the loop allows. Its own generator leaves the game's draws alone.
class RecklessPlayer {
public:
    explicit RecklessPlayer(std::uint32_t seed) : generator(seed) {}

    /// Posts this frame's events, and gives the frame's length in seconds.
    float Act(const Scene& scene) {
        if (planned.empty()) {
            Plan(scene);
        }
        for (const Step& step = planned.front(); const PointerEvent& event : step.events) {
            Input::Current().Post(event);
        }
        if (planned.front().resize) {
            Screen::Current().SetSize(*planned.front().resize);
        }
        planned.pop_front();
        return Delta();
    }

private:
    struct Step {
        std::vector<PointerEvent> events;
        std::optional<Vec2> resize;
    };

    static constexpr int Finger = MouseFingerId;
    static constexpr int SecondFinger = 1;

    float Chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator); }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(generator);
    }

    float Delta() {
        constexpr float LongestFrame = 0.1f; // the loop's cap
        const float pick = Chance();
        return pick < 0.05f ? 0.0f : pick > 0.95f ? LongestFrame : Chance() * LongestFrame;
    }

    /// Anywhere on the screen, and now and then far beyond it.
    Vec2 AnyPoint() {
        const Vec2 size = Screen::Current().Size();
        const float reach = Chance() < 0.1f ? 3.0f : 1.0f;
        const auto along = [&](float length) {
            return std::uniform_real_distribution<float>(-length * (reach - 1.0f),
                                                         length * reach)(generator);
        };
        return {along(size.x), along(size.y)};
    }

    void Plan(const Scene& scene) {
        const float pick = Chance();
        if (pick < 0.5f) {
            Drag(scene);
        } else if (pick < 0.7f) {
            Tap(AnyPoint());
        } else if (pick < 0.76f) {
            DoubleClick(SomeButton(scene));
        } else if (pick < 0.77f) {
            for (const Vec2& centre : ButtonCentres(scene)) {
                DoubleClick(centre);
            }
        } else if (pick < 0.8f) {
            constexpr int Smallest = 90;
            constexpr int Largest = 2200;
            planned.push_back({{}, Vec2(Between(Smallest, Largest), Between(Smallest, Largest))});
        } else {
            Wait(Between(1, 60));
        }
    }

    void Wait(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            planned.push_back({});
        }
    }

    void Post(PointerEvent::Action action, Vec2 place, int finger = Finger) {
        planned.push_back({{PointerEvent{action, place, finger}}, {}});
    }

    void Tap(Vec2 place) {
        Post(PointerEvent::Action::Down, place);
        Post(PointerEvent::Action::Up, place);
    }

    void Drag(const Scene& scene) {
        Vec2 place = AnyPoint();
        Post(PointerEvent::Action::Down, place);
        for (int moves = Between(0, 40); moves > 0; --moves) {
            place = Chance() < 0.2f ? AnyPoint() : place + Vec2(Between(-40, 40), Between(-40, 40));
            Post(PointerEvent::Action::Move, place);
            if (Chance() < 0.03f) {
                PressSomeButton(scene); // a popup may open while the drag goes on
            }
        }
        if (Chance() < 0.1f) {
            return; // the release never comes, and a later press must cope
        }
        Post(Chance() < 0.1f ? PointerEvent::Action::Cancel : PointerEvent::Action::Up, place);
    }

    std::vector<Vec2> ButtonCentres(const Scene& scene) const {
        std::vector<Vec2> centres;
        for (Ref<Button> button : scene.FindAll<Button>()) {
            if (Ref<RectTransform> rect = button->Owner().GetComponent<RectTransform>()) {
                centres.push_back(rect->ScreenCenter());
            }
        }
        return centres;
    }

    /// The middle of one of the buttons on show, or of the screen when there is none.
    Vec2 SomeButton(const Scene& scene) {
        const std::vector<Vec2> centres = ButtonCentres(scene);
        return centres.empty() ? Screen::Current().Size() * 0.5f
                               : centres[Between(0, Count(centres) - 1)];
    }

    void PressSomeButton(const Scene& scene) {
        const Vec2 centre = SomeButton(scene);
        Post(PointerEvent::Action::Down, centre, SecondFinger);
        Post(PointerEvent::Action::Up, centre, SecondFinger);
    }

    void DoubleClick(Vec2 centre) {
        Tap(centre);
        Tap(centre);
    }

    std::mt19937 generator;
    std::deque<Step> planned;
};

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// The first object below `transform`, itself included, whose pose is not a number.
const Transform* FirstUnsound(const Transform& transform) {
    if (!IsFinite(transform.Position()) || !IsFinite(transform.Rotation())) {
        return &transform;
    }
    for (const Transform* child : transform.Children()) {
        if (const Transform* unsound = FirstUnsound(*child)) {
            return unsound;
        }
    }
    return nullptr;
}

class RecklessPlayerTest : public GameTest, public testing::WithParamInterface<ListedLevel> {
protected:
    RecklessPlayerTest() : GameTest(LevelAssetFolder()) {}

    void ExpectSoundState(int frame) {
        for (Ref<Object> root : scene.Roots()) {
            const Transform* unsound = FirstUnsound(root->GetTransform());
            ASSERT_EQ(unsound, nullptr) << unsound->Owner().Name() << " in frame " << frame;
        }
        for (Entity entity : EntitiesWith<HumanGeneratorComp>()) {
            const HumanGeneratorComp& tower = entity.GetComponent<HumanGeneratorComp>();
            ASSERT_LE(tower.humans.size(), tower.formation.localPositions.size())
                << "in frame " << frame;
            for (const Entity& human : tower.humans) {
                ASSERT_TRUE(human.IsAlive()) << "a tower holds a dead human in frame " << frame;
            }
        }
    }
};

TEST_P(RecklessPlayerTest, CannotBreakTheGame) {
    const int levelNo = GetParam().levelNo;
    Game::CustomSceneManager::SetLastUnlockedLevel(levelNo);
    DataManager::Save();
    Boot();
    if (HasFatalFailure()) {
        return; // with the refusal of the level's load
    }
    ASSERT_EQ(SceneLoader::Current().ScenePath(), GetParam().scenePath);
    RecklessPlayer player(static_cast<std::uint32_t>(levelNo) + 1);
    const int frames = FramesPerLevel();
    int mostWalkers = 0;
    for (int frame = 0; frame < frames; ++frame) {
        runtime.RunFrame(player.Act(scene));
        ExpectSoundState(frame);
        if (HasFatalFailure()) {
            return;
        }
        mostWalkers = std::max(mostWalkers, CountOf<PathFollowerComp>());
    }
    RecordProperty("most walkers at once", mostWalkers);
    Resize(Screen::DefaultSize);
    const auto started = std::ranges::count_if(log.infos, [](const std::string& line) {
        return line.starts_with("analytics: game started");
    });
    RecordProperty("levels started", static_cast<int>(started));
}

INSTANTIATE_TEST_SUITE_P(Listed, RecklessPlayerTest, testing::ValuesIn(DesignedLevels()),
                         LevelTestName);

} // namespace
} // namespace VemorGame

// The main loop seen from outside: frame pacing on the virtual clock, scene
// switching, and the shut-down order after a close request.
#include "scenes/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/clock.h"
#include "platform/input_device.h"
#include "platform/system.h"
#include "scenes/scene.h"
#include "tests/support/temp_dir.h"
#include "tests/support/sample_folder.h"
#include "tools/sample_data/sample_data.h"

namespace {

std::vector<std::string> destroyed;

class ScriptedScene : public Scene {
 public:
  ScriptedScene(Program& p, std::string name, std::function<SceneId(ScriptedScene&)> update)
      : Scene(&p.fighterSlots[0], &p.fighterSlots[1], p.gameSystem, &p.graphics, &p.input,
              &p.sound),
        program_(p),
        name_(std::move(name)),
        update_(std::move(update)) {}
  ~ScriptedScene() override {
    destroyed.push_back(name_);
    // The scenes go before the game-wide object.
    EXPECT_NE(program_.gameSystem, nullptr) << name_;
  }
  void Draw() override {}
  void PollKeyboard() override {}
  SceneId Update() override {
    updateTimes.push_back(TimeGetTime());
    framePhases.push_back(gameSystem->framePhase);
    return update_ ? update_(*this) : SceneId::Title;
  }

  std::vector<uint32_t> updateTimes;
  std::vector<int32_t> framePhases;

 private:
  Program& program_;
  std::string name_;
  std::function<SceneId(ScriptedScene&)> update_;
};

class LoggingFighter : public CharacterBase {
 public:
  LoggingFighter(Program& p, int8_t side)
      : CharacterBase(&p.fighterSlots[1 - side], p.gameSystem, &p.graphics, &p.input, &p.sound,
                      side),
        program_(p),
        side_(side) {}
  ~LoggingFighter() override {
    destroyed.push_back("fighter" + std::to_string(side_));
    // Fighters go after the game-wide object and before the devices.
    EXPECT_EQ(program_.gameSystem, nullptr);
    EXPECT_TRUE(program_.graphics.Started());
  }
  void DrawHudExtra() override {}
  void RecognizeCommand() override {}
  void StartMoveFromInput() override {}
  void CpuThink() override {}
  void UpdateMove() override {}
  void UpdateObjects() override {}
  void PreUpdate() override {}

 private:
  Program& program_;
  int side_;
};

class ProgramTest : public ::testing::Test {
 protected:
  std::unique_ptr<Program> Make(uint32_t clockStart = 1000,
                                std::function<void(Program&)> hook = nullptr,
                                uint64_t frameLimit = 0) {
    ProgramOptions options;
    options.headless = true;
    options.virtualClock = true;
    options.virtualClockStart = clockStart;
    options.fixedSeed = true;
    options.frameHook = std::move(hook);
    options.frameLimit = frameLimit;
    auto program = std::make_unique<Program>(options);
    EXPECT_TRUE(program->Start());
    return program;
  }
  // Puts a scripted scene into slot 0 in place of the stand-in.
  ScriptedScene* Install(Program& p, std::function<SceneId(ScriptedScene&)> update) {
    auto* scene = new ScriptedScene(p, "scene0", std::move(update));
    delete p.sceneTable[0];
    p.sceneTable[0] = scene;
    return scene;
  }

  ScopedTempDir dir_;
};

// Frame starts alternate 16 and 15 ms from the previous start; a 200 ms frame
// is followed at once by the next, with no burst of catch-up frames. Also run
// across the wrap of the 32-bit clock.
TEST_F(ProgramTest, PacesFramesSixteenFifteenWithoutCatchUp) {
  for (uint32_t start : {1000u, 0xFFFFFFF0u}) {
    SCOPED_TRACE(start);
    auto p = Make(start);
    ScriptedScene* scene = Install(*p, [](ScriptedScene& s) {
      if (s.updateTimes.size() == 3) AdvanceClock(200);
      return SceneId::Title;
    });
    EXPECT_EQ(p->RunFrames(7), 7u);
    const std::vector<uint32_t> offsets = {16, 31, 47, 247, 263, 278, 294};
    ASSERT_EQ(scene->updateTimes.size(), offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
      EXPECT_EQ(scene->updateTimes[i], start + offsets[i]) << "frame " << i;
    }
    // The first frame sees phase 1, then it alternates.
    EXPECT_EQ(scene->framePhases, (std::vector<int32_t>{1, 0, 1, 0, 1, 0, 1}));
  }
}

TEST_F(ProgramTest, FirstFrameRunsAtOnceAfterSlowStartUp) {
  auto p = Make(500);
  ScriptedScene* scene = Install(*p, nullptr);
  AdvanceClock(40);  // start-up took 40 ms
  p->RunFrames(2);
  EXPECT_EQ(scene->updateTimes, (std::vector<uint32_t>{540, 555}));
}

// A result naming the empty slot 4 (260 keeps only its low 8 bits), or no
// slot at all, leaves the loop running with nothing updated.
TEST_F(ProgramTest, EmptySlotKeepsLoopRunningAndPhaseFlipping) {
  for (int result : {260, 200}) {
    SCOPED_TRACE(result);
    std::vector<int32_t> phases;
    auto p = Make(0, [&](Program& prog) { phases.push_back(prog.gameSystem->framePhase); });
    ScriptedScene* scene = Install(*p, [result](ScriptedScene&) {
      return static_cast<SceneId>(static_cast<uint8_t>(result));
    });
    EXPECT_EQ(p->RunFrames(5), 5u);
    EXPECT_TRUE(p->Running());
    EXPECT_EQ(scene->updateTimes.size(), 1u);
    EXPECT_EQ(p->currentScene, static_cast<uint8_t>(result));
    EXPECT_EQ(phases, (std::vector<int32_t>{1, 0, 1, 0, 1}));
  }
}

TEST_F(ProgramTest, SceneResultSwitchesSceneAtNextFrame) {
  auto p = Make();
  ScriptedScene* title = Install(*p, [](ScriptedScene&) { return SceneId::Options; });
  auto* options = new ScriptedScene(*p, "scene6", [](ScriptedScene&) { return SceneId::Title; });
  delete p->sceneTable[6];
  p->sceneTable[6] = options;
  p->RunFrames(4);
  EXPECT_EQ(title->updateTimes.size(), 2u);
  EXPECT_EQ(options->updateTimes.size(), 2u);
  EXPECT_LT(title->updateTimes[0], options->updateTimes[0]);
}

// A close request is handled before the next frame: scenes 0..7, the
// game-wide object, fighter 0 then 1 go, then the devices; Run gives the
// status of a quit, 0.
// (The scenes and fighters check where the game-wide object stands.)
TEST_F(ProgramTest, CloseRequestRunsShutDownInOrder) {
  int frames = 0;
  auto p = Make(0, [&](Program&) {
    if (++frames == 2) platform::RequestClose();
  });
  for (int slot = 0; slot < 8; ++slot) {
    delete p->sceneTable[slot];
    p->sceneTable[slot] = nullptr;
    if (slot == 4) continue;
    p->sceneTable[slot] = new ScriptedScene(*p, "scene" + std::to_string(slot), nullptr);
  }
  p->fighterSlots[0] = new LoggingFighter(*p, 0);
  p->fighterSlots[1] = new LoggingFighter(*p, 1);
  destroyed.clear();

  EXPECT_EQ(p->Run(), Program::kExitQuit);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(destroyed,
            (std::vector<std::string>{"scene0", "scene1", "scene2", "scene3", "scene5", "scene6",
                                      "scene7", "fighter0", "fighter1"}));
  EXPECT_EQ(p->gameSystem, nullptr);
  EXPECT_EQ(p->fighterSlots[0], nullptr);
  EXPECT_EQ(p->fighterSlots[1], nullptr);
  EXPECT_FALSE(p->graphics.Started());
  EXPECT_FALSE(p->Running());
  EXPECT_EQ(p->RunFrames(3), 0u);
}

// A close request waiting when the loop starts ends the program before any
// frame runs, as a quit.
TEST_F(ProgramTest, CloseRequestBeforeFirstFrameEndsIt) {
  int frames = 0;
  auto p = Make(0, [&](Program&) { ++frames; });
  p->graphics.RequestClose();
  EXPECT_EQ(p->Run(), Program::kExitQuit);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(p->sceneTable[0], nullptr);
}

// The program as the player meets it: the title stand-in shows the title
// picture of the data set, and Esc ends the program; a frame limit ends it
// the same way.
TEST_F(ProgramTest, TitleQuitsOnEscapeAndFrameLimitEnds) {
  std::string error;
  ASSERT_TRUE(test_data::WriteSampleData(dir_.Path().string(), &error)) << error;
  struct Case {
    int escapeFrame;
    uint64_t frameLimit;
    uint64_t expectedFrames;
  };
  for (const Case& c : {Case{3, 0, 3}, Case{0, 5, 5}}) {
    uint64_t seen = 0;
    std::unique_ptr<Program> p = Make(
        0,
        [&](Program& prog) {
          if (++seen == static_cast<uint64_t>(c.escapeFrame)) {
            prog.input.ScriptKey(key::Escape, true);
          }
        },
        c.frameLimit);
    EXPECT_EQ(p->Run(), Program::kExitQuit);
    EXPECT_EQ(p->FramesRun(), c.expectedFrames);
    const GraphicsDevice::Frame& frame = p->graphics.LastFrame();
    ASSERT_EQ(frame.indices.size(), size_t{320} * 240);
    int drawn = 0;
    for (uint8_t index : frame.indices) drawn += index != 0;
    EXPECT_GT(drawn, 320 * 240 / 2) << "title picture not shown";
  }
}

}  // namespace

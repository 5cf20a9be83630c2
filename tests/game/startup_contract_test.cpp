/*
 * Checks that wrong start-up orders are refused with a recognisable message. Each table row holds
 * a function that builds its own engine and host where it needs them, makes the mistake and
 * returns an Outcome, and one loop at the end judges them all. The message is taken from wherever
 * that mistake reports it: stderr, the reason string or the fake host's call log.
 */
#include <engine/application.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/start_hook.h"
#include "engine/fake_host.h"

namespace {

bool startGame(engine::FrameDriver& driver, std::string& reason) {
    return driver.start(pizza_kitchen_start, {}, reason);
}

void makesNoApplication(void*, void*) {}

// What a misuse said and whether the game was kept from going on.
struct Outcome {
    std::string message;
    bool refused = false;
};

// Each way a host can get the start-up order wrong is one clear error, and the game does not run on it.
TEST(StartUpContract, EachMisuseIsOneClearError) {
    // The functions run only in the loop below, one after another, and the engines they make are
    // destroyed on return, so no row sees the engine of another.
    const struct {
        const char* misuse;
        std::function<Outcome()> run;
        const char* message;
    } cases[] = {
        {"the start hook before any engine exists",
         [] {
             ::testing::internal::CaptureStderr();
             // Capture has to begin before this call. With no engine there is no host to report
             // to, so the message goes to stderr.
             pizza_kitchen_start(nullptr, nullptr);
             return Outcome{::testing::internal::GetCapturedStderr(), engine::Application::instance() == nullptr};
         },
         "pizza_kitchen_start: no engine::Engine exists yet"},
        {"start twice on one driver",
         [] {
             enginetest::EngineOnFakeHost world;
             std::string first, second;
             const bool started = startGame(world.driver, first);
             // Kept so the second start can be shown to leave the same application in place.
             const engine::Application* app = world.engine.application();
             const bool again = startGame(world.driver, second);
             return Outcome{second, started && !again && world.engine.application() == app};
         },
         "FrameDriver::start was called before on this driver"},
        {"two engines at once",
         [] {
             enginetest::EngineOnFakeHost first;
             enginetest::FakeHost host;
             // One fake host fills all three roles, so whatever this engine reports lands in a
             // single list, apart from the first engine's host.
             engine::Engine second{{host, host, host}};
             engine::FrameDriver driver{second};
             std::string reason;
             const bool started = startGame(driver, reason);
             const bool told = !host.calls.empty() && host.calls[0].rfind("error another engine::Engine", 0) == 0;
             return Outcome{reason, !started && told && engine::Engine::current() == &first.engine};
         },
         "another engine::Engine is running"},
        {"stepping after a failed start",
         [] {
             enginetest::EngineOnFakeHost world;
             std::string reason;
             const bool started = world.driver.start(makesNoApplication, {}, reason);
             // Stepping twice shows the error is reported once only: the call log must hold
             // exactly one entry afterwards.
             const std::int64_t taken = world.driver.step(3) + world.driver.step(3);
             const std::string last = world.host.calls.empty() ? "" : world.host.calls.back();
             return Outcome{last,
                            !started && taken == 0 && world.engine.frameCount() == 0 && world.host.calls.size() == 1};
         },
         "error the game did not start, so the frame driver steps no frame"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = c.run();
        EXPECT_TRUE(outcome.refused) << c.misuse;
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << c.misuse << ": " << outcome.message;
    }
}

}  // namespace

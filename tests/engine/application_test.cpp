/*
 * Checks that an application and the engine find each other in either order of construction, and
 * that the engine deletes the application when it goes. TestApp reports its own destruction
 * through a caller's flag, so the flag is declared before the engine in each test and outlives
 * both.
 */
#include <engine/application.h>
#include <engine/engine.h>
#include <gtest/gtest.h>

#include "engine/fake_host.h"

namespace {

struct TestApp : engine::Application {
    bool* destroyed;
    explicit TestApp(bool* flag) : destroyed(flag) {}
    ~TestApp() override { *destroyed = true; }
    bool launchFinished() override { return true; }
};

TEST(Application, RegistersWithTheEngineWhichOwnsIt) {
    bool destroyed = false;
    {
        enginetest::EngineOnFakeHost world;
        // Not deleted here: the constructor registers the object with the running engine, which
        // takes ownership.
        auto* app = new TestApp(&destroyed);
        EXPECT_EQ(engine::Application::instance(), app);
        EXPECT_EQ(world.engine.application(), app);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(engine::Application::instance(), nullptr);
}

TEST(Application, MadeBeforeTheEngineIsAdoptedByIt) {
    bool destroyed = false;
    auto* app = new TestApp(&destroyed);
    {
        enginetest::EngineOnFakeHost world;
        EXPECT_EQ(world.engine.application(), app);
    }
    EXPECT_TRUE(destroyed);
}

TEST(Application, OpenURLGoesToTheHost) {
    bool destroyed = false;
    enginetest::EngineOnFakeHost world;
    (new TestApp(&destroyed))->openURL("Chartboost_othergames");
    EXPECT_EQ(world.host.calls, (std::vector<std::string>{"url Chartboost_othergames"}));
}

}  // namespace

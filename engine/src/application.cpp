/*
 * Keeps the most recently built Application as the current one and passes URLs to the running
 * engine's services, dropping them when there is no engine.
 */
#include <engine/application.h>
#include <engine/engine.h>
#include <engine/host.h>

namespace engine {

namespace {

Application* currentApplication = nullptr;

}  // namespace

Application::Application() {
    currentApplication = this;
    if (Engine* engine = Engine::current()) engine->adoptApplication(this);
}

Application::~Application() {
    // A newer instance may hold the slot by now and must keep it.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::instance() {
    return currentApplication;
}

void Application::openURL(const std::string& text) {
    if (Engine* engine = Engine::current()) engine->services().openURL(text);
}

}  // namespace engine

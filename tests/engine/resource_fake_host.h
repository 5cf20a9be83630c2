#pragma once
// The engine's fake host, also serving the resource fixtures and the shipped assets from disk.

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fake_host.h"

namespace resource_test {

class FakeHost : public enginetest::FakeHost {
public:
    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override {
        ++reads[name];
        if (enginetest::FakeHost::read(name, bytes, error)) return true;
        for (const char* dir : {PK_FIXTURES_DIR "/resources/", PK_ASSETS_DIR "/"}) {
            std::ifstream in(std::string(dir) + name, std::ios::binary);
            if (in) {
                bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                return true;
            }
        }
        return false;
    }

    // How many times each file was read.
    std::map<std::string, int> reads;

    // The error sentences reported so far.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const std::string& call : calls) {
            if (call.rfind("error ", 0) == 0) out.push_back(call.substr(6));
        }
        return out;
    }
};

// A fake host and the engine running on it; `seed` drives the particle randomness.
struct World {
    explicit World(std::uint64_t seed = 1) : engine(engine::HostInterfaces{host, host, host}, seed) {}
    FakeHost host;
    engine::Engine engine;
};

}  // namespace resource_test

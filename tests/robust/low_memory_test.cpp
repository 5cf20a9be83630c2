// A picture within its limit may still meet a machine with too little memory left: decoding it is then
// one error, never a crash, wherever on the way the memory runs out.
#include <engine/texture_cache.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define PK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PK_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// The address space this process takes now, in bytes.
rlim_t addressSpaceInUse() {
    unsigned long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// How a decode ended in a child process whose address space may grow by `room` only.
enum Ending { Decoded = 0, Refused = 1, RefusedWithoutAReason = 2 };

int decodeWithRoom(const std::vector<std::uint8_t>& png, rlim_t room) {
    const pid_t child = fork();
    if (child == 0) {
        const rlim_t limit = addressSpaceInUse() + room;
        const rlimit cap{limit, limit};
        setrlimit(RLIMIT_AS, &cap);
        engine::Texture texture;
        std::string error;
        const bool decoded = engine::decodePng(png, texture, error);
        _exit(decoded ? Decoded : error.empty() ? RefusedWithoutAReason : Refused);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(LowMemory, ALargePictureThatDoesNotFitIsAnErrorWhereverTheMemoryEnds) {
#ifdef PK_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here leaves";
#endif
    // The largest picture the game ships: 12 MB of texels, a few times over while it is decoded.
    std::ifstream in(PK_ASSETS_DIR "/@2x/Main_Screen_Bg.png", std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(png.empty());
    bool refused = false;
    constexpr rlim_t kStep = 3 << 20;
    for (rlim_t room = 0; room <= 40 * kStep; room += kStep) {
        const int ending = decodeWithRoom(png, room);
        ASSERT_TRUE(ending == Decoded || ending == Refused) << "with " << (room >> 20) << " MB to spare: " << ending;
        refused = refused || ending == Refused;
    }
    EXPECT_TRUE(refused) << "some limit must have been too small";
    EXPECT_EQ(decodeWithRoom(png, 40 * kStep), Decoded) << "120 MB to spare are enough";
}

}  // namespace

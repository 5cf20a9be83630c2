#pragma once
// Worker threads that decode a list of pictures while the game runs, so neither a replay nor a window
// waits for each picture in turn when a screen first shows it.

#include <engine/texture_cache.h>

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace files {

// How many workers to start: one less than the CPUs this process may run on (taskset, cgroups), none
// on one CPU, where a worker only takes turns with the game, and at most six: past that (measured with
// 2 to 8) the game itself is the wait.
int pictureWorkerCount();

// A program that decodes pictures of megabytes one after another keeps freed memory for the next
// instead of handing it back to the system and faulting it in again, which cost a quarter of the
// decoding. Called once, before the first picture.
void keepFreedPictureMemory();

class PictureWorkers final : public engine::DecodedPictures {
public:
    // Starts `threads` threads decoding `files` at `density` through `cache`, in the list's order; they
    // pause while the pictures not handed out yet hold engine::kTextureBudget.
    PictureWorkers(const engine::TextureCache& cache, const std::vector<std::string>& files, float density,
                   int threads);
    // Waits for the pictures being decoded and drops the rest.
    ~PictureWorkers() override;
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    // Each picture is handed out once; one no worker has started yet is not (the cache decodes it).
    std::unique_ptr<engine::Texture> take(const std::string& file, float density) override;

private:
    enum class Stage { Waiting, Decoding, Decoded, HandedOut };
    struct Picture {
        std::string file;
        Stage stage = Stage::Waiting;
        std::unique_ptr<engine::Texture> texture;  // null when it could not be decoded
    };
    void work();

    const engine::TextureCache& cache_;
    const float density_;
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::condition_variable handedOut_;
    std::size_t held_ = 0;  // bytes of the decoded pictures not handed out yet
    std::vector<Picture> pictures_;
    std::map<std::string, std::size_t> byFile_;
    std::size_t next_ = 0;  // no picture before it waits for a worker
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace files

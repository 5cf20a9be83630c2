#pragma once
// Worker threads that decode a list of pictures while the game runs, so a replay does not wait for
// each picture in turn when a screen first shows it.

#include <engine/texture_cache.h>

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace headless {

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

}  // namespace headless

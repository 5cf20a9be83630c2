/*
 * Decodes a fixed list of pictures on worker threads and gives each finished texture to the caller
 * that asks for it. One mutex guards the stages, the held bytes and the cursor, and is released
 * only while a picture decodes or a thread waits. Workers wake a waiting take() through decoded_;
 * take() wakes workers paused on the budget through handedOut_.
 */
#include "hosts/files/picture_workers.h"

#include <sched.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace files {

int pictureWorkerCount() {
    constexpr int kMostWorkers = 6;
    cpu_set_t usable;
    CPU_ZERO(&usable);
    const int cpus = sched_getaffinity(0, sizeof usable, &usable) == 0
                         ? CPU_COUNT(&usable)
                         : static_cast<int>(std::thread::hardware_concurrency());
    // Eight CPUs give 6 workers, two give 1; an unknown count of 0 gives -1, clamped to 0.
    return std::clamp(cpus - 1, 0, kMostWorkers);
}

void keepFreedPictureMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

PictureWorkers::PictureWorkers(const engine::TextureCache& cache, const std::vector<std::string>& files, float density,
                               int threads)
    : cache_(cache), density_(density) {
    pictures_.reserve(files.size());
    for (const std::string& file : files) {
        // A repeated name is listed once. The list never changes size after this, so work() may
        // keep a reference into it while unlocked.
        if (byFile_.emplace(file, pictures_.size()).second) pictures_.push_back({file, Stage::Waiting, nullptr});
    }
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

PictureWorkers::~PictureWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, or a worker about to sleep could miss the wake-up and the join would
        // hang.
        stopping_ = true;
    }
    handedOut_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void PictureWorkers::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        // Far ahead of the game, pictures of a hostile assets folder would fill the memory.
        handedOut_.wait(lock, [this] { return stopping_ || held_ < engine::kTextureBudget; });
        if (stopping_) return;
        while (next_ < pictures_.size() && pictures_[next_].stage != Stage::Waiting) ++next_;
        if (next_ == pictures_.size()) return;
        Picture& picture = pictures_[next_];
        picture.stage = Stage::Decoding;
        lock.unlock();
        std::unique_ptr<engine::Texture> texture = cache_.decodeQuietly(picture.file, density_);
        lock.lock();
        // Counted only once decoded, so held_ can pass the budget by about one picture per worker.
        // A failed decode adds nothing but still becomes Decoded, which frees a waiting take().
        if (texture) held_ += engine::textureBytes(*texture);
        picture.texture = std::move(texture);
        picture.stage = Stage::Decoded;
        decoded_.notify_all();
    }
}

std::unique_ptr<engine::Texture> PictureWorkers::take(const std::string& file, float density) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto found = byFile_.find(file);
    // Another density leaves the stage alone, so the picture can still be taken at the right one.
    if (found == byFile_.end() || density != density_) return nullptr;
    Picture& picture = pictures_[found->second];
    switch (picture.stage) {
        case Stage::HandedOut:
            return nullptr;
        case Stage::Waiting:
            // Sooner decoded by the cache itself on this thread than waited for.
            picture.stage = Stage::HandedOut;
            return nullptr;
        case Stage::Decoding:
            decoded_.wait(lock, [&picture] { return picture.stage == Stage::Decoded; });
            break;
        case Stage::Decoded:
            break;
    }
    picture.stage = Stage::HandedOut;
    if (picture.texture) held_ -= engine::textureBytes(*picture.texture);
    handedOut_.notify_all();
    return std::move(picture.texture);
}

}  // namespace files

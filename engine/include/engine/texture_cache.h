#pragma once
// Decoded images, loaded once per file through the host's asset reader.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AssetReader;
class HostServices;

// A decoded image: straight (not premultiplied) RGBA, rows from the top.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = 0;
    // True when the file could not be loaded and a visible stand-in is used.
    bool placeholder = false;
    // True when every texel is fully opaque, as known at decode: such a picture hides what lies under it.
    bool opaque = false;
    // Texels per canvas unit: 2 for a picture of the dense-screen set, drawn at the same size.
    float density = 1.0f;
};

// What a picture is, for the largest it may be: one of the game's own, or a photo the child kept.
enum class PictureKind { Asset, Photo };

// The most the decoded pictures may hold at once (width x height x 4 bytes each): every picture of
// the dense set and a wall of photos, with room to spare.
constexpr std::size_t kTextureBudget = std::size_t{256} << 20;

// What `texture` holds in memory, and again on a graphics card.
inline std::size_t textureBytes(const Texture& texture) {
    return static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
}

// Why a picture that does not fit in the budget is not shown.
std::string overTextureBudget();

// Pictures decoded before anything asks for them, by a host with threads to spare (the replay tool).
class DecodedPictures {
public:
    virtual ~DecodedPictures() = default;
    // The picture TextureCache::decodeQuietly made of `file` at `density`, waiting while it is still being
    // decoded; null when there is none, and the cache then loads the file itself.
    virtual std::unique_ptr<Texture> take(const std::string& file, float density) = 0;
};

class TextureCache {
public:
    TextureCache(AssetReader& reader, HostServices& services);
    // The texture of `file`; a failed load logs one error and yields a visible placeholder.
    const Texture* get(const std::string& file);
    // Keeps a picture made at run time (a photo) under `file`, as if it had been loaded; a file
    // already kept stays as it is. Null when it does not fit in the budget.
    const Texture* adopt(const std::string& file, Texture texture);
    // The bytes the cached pictures hold, which kTextureBudget bounds.
    std::size_t bytesHeld() const { return held_; }
    // Drops every picture whose name starts with `prefix` and is not in `keep`; no sprite may still show
    // one. Their ids wait in takeForgotten().
    void forgetExcept(const std::string& prefix, const std::vector<std::string>& keep);
    // The ids of the pictures dropped since the last call, so a renderer lets their uploads go.
    std::vector<std::uint64_t> takeForgotten() { return std::move(forgotten_); }
    // True once `file` has been asked for.
    bool contains(const std::string& file) const;
    // Picks the picture set for pictures not loaded yet: at 2 (a dense screen) `file` is looked for
    // first as "@2x/file", with twice the texels; where that is missing the plain file is used.
    void setDensity(float density) { density_ = density; }
    float density() const { return density_; }
    std::size_t count() const { return textures_.size(); }
    // Frees every texture not in `inUse` and returns how many went; a later get() loads one again, under
    // a new id. Pointers to the freed textures dangle, so only textures no node holds may go.
    std::size_t keepOnly(const std::set<const Texture*>& inUse);
    // Adds files to decode before anything asks for them, so that entering a scene finds its pictures
    // ready instead of decoding them all in one frame.
    void decodeAhead(const std::vector<std::string>& files);
    // Decodes the next file waiting to be decoded ahead that is not cached yet; false when none is left.
    // One that cannot be loaded is passed over quietly: its error comes when a screen asks for it.
    bool decodeNextAhead();
    // The picture get() would load for `file` at `density` (without its id), or null where get() would
    // report an error; it logs nothing and touches no cached state, so another thread may call it while
    // the asset reader allows that.
    std::unique_ptr<Texture> decodeQuietly(const std::string& file, float density) const;
    // Where get() looks first for a picture it has not cached (null: nowhere); `pictures` must outlive
    // that use.
    void takeDecodedFrom(DecodedPictures* pictures) { decoded_ = pictures; }

private:
    AssetReader& reader_;
    HostServices& services_;
    std::unique_ptr<Texture> load(const std::string& file, std::string& reason) const;
    // The dense set's picture of `file`, or null; `present` says whether the file was there at all.
    std::unique_ptr<Texture> loadDense(const std::string& file, std::string& reason, bool& present) const;
    // The picture of `file` as get() loads it itself: a failure logs its error and gives the placeholder.
    std::unique_ptr<Texture> loadReportingErrors(const std::string& file) const;
    // Caches `texture` under `file` with the next id, counting it against the budget.
    const Texture* keep(const std::string& file, std::unique_ptr<Texture> texture);
    // Whether `texture` fits in what the budget has left.
    bool fits(const Texture& texture) const {
        return held_ <= kTextureBudget && textureBytes(texture) <= kTextureBudget - held_;
    }
    // Drops the cached picture at `it`, handing its id on to takeForgotten().
    std::map<std::string, std::unique_ptr<Texture>>::iterator drop(
        std::map<std::string, std::unique_ptr<Texture>>::iterator it);
    std::map<std::string, std::unique_ptr<Texture>> textures_;
    std::vector<std::string> ahead_;  // in reverse order: the next one is at the back
    std::uint64_t nextId_ = 1;
    std::vector<std::uint64_t> forgotten_;
    float density_ = 1.0f;
    DecodedPictures* decoded_ = nullptr;
    std::size_t held_ = 0;
};

// Decodes PNG bytes of a picture of `kind`; false with a reason on failure, a picture too large for
// its kind and too little memory among them.
bool decodePng(const std::vector<std::uint8_t>& bytes, Texture& out, std::string& error,
               PictureKind kind = PictureKind::Asset);

}  // namespace engine

// Films the set behind the title screen. Run it after changing that set or anything on it:
//
//     holdout-film data/video/title.webp

#include <fmt/core.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <fstream>

#include "desktop/render/renderer.h"
#include "desktop/window/offscreen_context.h"
#include "engine/data/content.h"
#include "game/core/register.h"

namespace holdout {
namespace {

constexpr glm::ivec2 kSize{1440, 720};
constexpr float kQuality = 72;
/// Everything on the set repeats within this time, so the film has no seam.
constexpr int kLoopFrames = 4 * kFramesPerSecond;
// Only every third frame is kept, so pictures fall on frames 0, 3, 6 and so on, while the game
// still steps through every frame.
constexpr int kFramesPerPicture = 3;

// Gathers pictures into one animated WebP: Add takes them in rising frame order, then a single
// Save closes the film and writes it.
class Reel {
public:
    Reel() { WebPConfigPreset(&config_, WEBP_PRESET_PICTURE, kQuality); }

    void Add(const Pixels& pixels, int frame) {
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.width = pixels.width;
        picture.height = pixels.height;
        picture.use_argb = 1;
        // The stride is in bytes, and the fourth byte of each pixel is ignored, so the film is
        // opaque.
        WebPPictureImportRGBX(&picture, &pixels.data.front().r, pixels.width * static_cast<int>(sizeof(Rgba)));
        const bool added = WebPAnimEncoderAdd(encoder_.get(), &picture, MillisecondOf(frame), &config_) != 0;
        // Freed before the result is looked at, so a failed add releases the picture too.
        WebPPictureFree(&picture);
        if (!added) Fail(WebPAnimEncoderGetError(encoder_.get()));
    }

    void Save(const std::string& path, int frames) {
        WebPData file{};
        // A null picture marks the end time, which gives the last real picture its length. A full
        // loop of 4 * kFramesPerSecond frames ends at 4000 ms, whatever the frame rate.
        WebPAnimEncoderAdd(encoder_.get(), nullptr, MillisecondOf(frames), nullptr);
        if (WebPAnimEncoderAssemble(encoder_.get(), &file) == 0) Fail(WebPAnimEncoderGetError(encoder_.get()));
        const bool written =
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(file.bytes), static_cast<std::streamsize>(file.size))
                .good();
        WebPDataClear(&file);
        if (!written) Fail("cannot write " + path);
    }

private:
    static int MillisecondOf(int frame) { return frame * 1000 / kFramesPerSecond; }

    WebPConfig config_{};
    // The canvas is fixed at kSize, so pictures must be captured at that size.
    std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> encoder_{
        WebPAnimEncoderNew(kSize.x, kSize.y, nullptr), &WebPAnimEncoderDelete};
};

void Film(const std::string& path) {
    const Content content(GameRegistry(), ReadSourceFiles(ShippedDataFolder()));
    // Declared before the renderer, so it is there first and goes last.
    const OffscreenContext context;
    Renderer renderer(Quality::Rich);
    App app(content, 1, {});
    app.GetWorld().Instantiate(content.FindTemplate("MenuBackdrop"));
    Reel reel;
    // One loop goes by first, so that the fire is burning when the film begins.
    for (int frame = -kLoopFrames; frame < kLoopFrames; ++frame) {
        app.Step();
        if (frame >= 0 && frame % kFramesPerPicture == 0) reel.Add(renderer.Capture(app, kSize.x, kSize.y), frame);
    }
    reel.Save(path, kLoopFrames);
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) try {
    const bool has_file = argc == 2 && argv[1][0] != '-';
    if (has_file)
        holdout::Film(argv[1]);
    else
        fmt::print("Films the title screen's backdrop.\nUsage: holdout-film FILE.webp\n");
    // Asking for help is a success; a call with no file, or with too many arguments, prints the
    // same text but returns 1.
    return has_file || (argc == 2 && std::string_view(argv[1]) == "--help") ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-film: {}\n", failure.what());
    return 1;
}

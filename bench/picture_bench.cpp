// Decode and upload times of the pictures a scene loads: a 1000 x 500 JPEG
// background (decode alone, and as a mipmapped texture), the snowflake pair
// and a 128 x 128 run-length TGA sun. Pictures are painted here; with
// FLURRYDALE_BENCH_DATA set to a data directory, every JPEG and TGA in its
// scene folders is decoded as well.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/gl_offscreen.h"
#include "platform/message_box.h"
#include "render/jpeg_reader.h"
#include "render/picture_files.h"
#include "render/texture.h"
#include "render/tga_reader.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace {

using pictures::Rgb;

// Soft gradients with some grain, like a painted landscape.
Rgb landscape(int x, int y) {
    // Row fraction used for the sky's brightness: 0 at the top row, just under 1 at row 499, so
    // sky colours rise with y; e.g. y = 100 gives red 40 + 16 + grain.
    double sky = y / 500.0;
    // Ridge height for column x swings between about 165 and 335; pixels with y above this are
    // sky, the rest snow, so x = 0 puts the boundary at row 250.
    double ridge = 250 + 60 * std::sin(x / 90.0) + 25 * std::sin(x / 23.0);
    // Grain from 0 to 16 is a hash of x and y, not a random draw, so the painted picture and its
    // decode time are identical on every run.
    unsigned grain = (static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u) % 17;
    if (y < ridge)
        return {static_cast<unsigned char>(40 + 80 * sky + grain),
                static_cast<unsigned char>(60 + 90 * sky + grain),
                static_cast<unsigned char>(120 + 100 * sky)};
    return {static_cast<unsigned char>(200 + grain * 3), static_cast<unsigned char>(205 + grain * 2),
            static_cast<unsigned char>(225 + grain)};
}

// The pictures are written into the temporary directory once, and only their paths are kept for
// the benchmarks.
struct Files {
    TempDir dir;
    std::string background, flake, flakeAlpha, sun;
    Files() {
        background = dir.write("back.jpg", pictures::colourJpeg(1000, 500, landscape));
        flake = dir.write("sf4.jpg", pictures::solidJpeg(64, 64, {255, 255, 255}));
        // Alpha falls off linearly from the centre (32, 32): d = 0 gives 255, and x = 48, y = 32
        // gives d = 0.5 and 127; corners beyond radius 32 are 0.
        flakeAlpha = dir.write("sf4a.jpg", pictures::colourJpeg(64, 64, [](int x, int y) {
            double d = std::hypot(x - 32, y - 32) / 32;
            auto v = static_cast<unsigned char>(d >= 1 ? 0 : 255 * (1 - d));
            return Rgb{v, v, v};
        }));
        // TGA image type 10 is run-length encoded truecolour, 32 bits per pixel.
        std::string tga = pictures::tgaHeader(10, 128, 128, 32);
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                double d = std::hypot(x - 64, y - 64) / 64;
                // Quadratic falloff keeps the sun's disc opaque longer than the flake's: d = 0.5
                // gives 255 * 0.75, stored as 191.
                int a = d >= 1 ? 0 : static_cast<int>(255 * (1 - d * d));
                tga += pictures::bytes({0, 200, 230, 255, a});  // one raw pixel per packet
            }
        }
        sun = dir.write("sun.tga", tga);
    }
};

// Built on the first call and never deleted, so every benchmark, including lambdas that call
// files() instead of capturing paths, sees the same paths for the whole run.
Files& files() {
    static Files* f = new Files;
    return *f;
}

// Answers every message box with IDOK so a failed decode reports and carries on instead of waiting
// for a click.
void quietBoxes() {
    platform::setMessageBoxHook([](const platform::MessageBoxCall&) { return IDOK; });
}

// The path is taken by value, since registration stores a copy of it as the benchmark's argument.
void decodeJpeg(benchmark::State& state, std::string path) {
    quietBoxes();
    for (auto _ : state) {
        std::unique_ptr<JpegImage> image = loadJpegImage(path.c_str());
        if (!image) state.SkipWithError("the picture did not decode");
        benchmark::DoNotOptimize(image);
    }
}

void decodeTga(benchmark::State& state, std::string path) {
    quietBoxes();
    for (auto _ : state) {
        TgaImage image;
        if (!loadTgaImage(image, path.c_str())) state.SkipWithError("the picture did not decode");
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

// Texture creation needs a GL context; skipped without a display.
template <typename Create>
void upload(benchmark::State& state, Create create) {
    quietBoxes();
    // One small offscreen context shared by all upload benchmarks and made on first use; its size
    // matters little, since only texture creation is measured.
    static platform::OffscreenGl* gl = new platform::OffscreenGl(16, 16);
    if (!gl->ok()) {
        state.SkipWithError(gl->error().c_str());
        return;
    }
    for (auto _ : state) {
        Texture texture;
        create(texture);
        // Waits for the driver so the upload's work is counted in this iteration rather than in a
        // later one.
        glFinish();
        if (texture.id == 0) state.SkipWithError("no texture was made");
        // Each texture is freed before the next, so texture memory does not grow with the
        // iteration count.
        texture.destroy();
    }
}

void registerAll() {
    // Painting and writing the pictures happens here, at registration, so it is never inside a
    // timed loop.
    Files& f = files();
    benchmark::RegisterBenchmark("DecodeJpeg/background_1000x500", decodeJpeg, f.background)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DecodeTga/sun_128x128_rle32", decodeTga, f.sun)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Texture/background_1000x500_mipmapped", [](benchmark::State& s) {
        upload(s, [](Texture& t) { t.createFromJpeg(files().background.c_str()); });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Texture/snowflake_pair_64x64", [](benchmark::State& s) {
        upload(s, [](Texture& t) {
            t.createFromJpegPair(files().flake.c_str(), files().flakeAlpha.c_str());
        });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Texture/sun_128x128", [](benchmark::State& s) {
        upload(s, [](Texture& t) { t.createFromTga(files().sun.c_str()); });
    })->Unit(benchmark::kMillisecond);

    const char* data = std::getenv("FLURRYDALE_BENCH_DATA");
    if (!data) return;
    std::error_code ec;
    // The error_code form ends the walk on an unreadable or missing directory instead of throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(data, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string path = it->path().string();
        const std::string ext = it->path().extension().string();
        // Names are relative to the data directory, giving benchmarks such as
        // DataJpeg/valley/back.jpg.
        const std::string name = std::filesystem::relative(it->path(), data, ec).string();
        // The extension match is case-sensitive, so files ending in .JPG or .TGA are not
        // registered.
        if (ext == ".jpg")
            benchmark::RegisterBenchmark(("DataJpeg/" + name).c_str(), decodeJpeg, path)
                ->Unit(benchmark::kMillisecond);
        else if (ext == ".tga")
            benchmark::RegisterBenchmark(("DataTga/" + name).c_str(), decodeTga, path)
                ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Registration comes before Initialize so the library's filter flags can select these
    // benchmarks.
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

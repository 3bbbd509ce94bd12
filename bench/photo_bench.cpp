// What a camera-sized background costs: the time of the scene change that
// loads a scene, and the process's peak resident memory. Run by
// scripts/bench-photo, once with a shipped scene and once with a scene whose
// background is a large photo, each in its own process so that each peak is
// its own.
//
//   bench_photo make PATH WIDTH HEIGHT      writes a photo-like JPEG
//   bench_photo load DATA_DIR SCENE [ROUNDS]
//
// "load" opens a window as large as the screen, shows the shipped scene
// AlpinePeaks, then changes ROUNDS times to SCENE and back; it prints one
// "name value" line per figure (wall-clock milliseconds of the change to
// SCENE, which ends with its first frame drawn, its processor time, renderer
// threads included, and kilobytes of memory).
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "data/data_dir.h"
#include "platform/gl_surface.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/window.h"
#include "render/surface.h"
#include "render/texture.h"
#include "saver/frame.h"
#include "scene/current_scene.h"
#include "scene/scene.h"
#include "settings/options.h"

namespace {

double millis(clockid_t clock) {
    timespec ts;
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}
double wallMillis() { return millis(CLOCK_MONOTONIC); }
double cpuMillis() { return millis(CLOCK_PROCESS_CPUTIME_ID); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, std::string(key).size(), key) == 0) return std::atol(line.c_str() + std::string(key).size());
    return -1;
}

// A landscape with a camera's grain, so that the file is as large and as
// slow to decode as a real photo of its size. Rows are made one at a time.
int makePhoto(const char* path, int width, int height) {
    std::FILE* out = std::fopen(path, "wb");
    if (!out) {
        std::perror(path);
        return 1;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 92, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    unsigned noise = 12345;
    for (int y = 0; y < height; ++y) {
        const double v = static_cast<double>(y) / height;
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double ridge = 0.45 + 0.12 * std::sin(u * 9.0) + 0.05 * std::sin(u * 41.0);
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28) - 8;
            int r, g, b;
            if (v < ridge) {  // sky, lighter towards the horizon
                r = 70 + static_cast<int>(110 * v);
                g = 100 + static_cast<int>(100 * v);
                b = 170 + static_cast<int>(60 * v);
            } else {  // snow with blue shadows
                const double shade = 0.5 + 0.5 * std::sin(u * 23.0 + v * 17.0);
                r = 180 + static_cast<int>(60 * shade);
                g = 190 + static_cast<int>(55 * shade);
                b = 215 + static_cast<int>(35 * shade);
            }
            unsigned char* p = row.data() + 3 * static_cast<std::size_t>(x);
            p[0] = static_cast<unsigned char>(std::clamp(r + grain, 0, 255));
            p[1] = static_cast<unsigned char>(std::clamp(g + grain, 0, 255));
            p[2] = static_cast<unsigned char>(std::clamp(b + grain, 0, 255));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0 ? 0 : 1;
}

LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

int load(const char* dataDir, const std::string& scene, int rounds) {
    platform::setMessageBoxBackend(platform::MessageBoxBackend::Stderr);
    DataDir = dataDir;
    if (DataDir.empty() || DataDir.back() != '/') DataDir += '/';
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FlurrydalePhotoBench";
    RegisterClassExA(&wc);
    HWND window = CreateWindowExA(0, wc.lpszClassName, "photo bench", WS_POPUP | WS_VISIBLE, 0, 0,
                                  width, height, nullptr, nullptr, wc.hInstance, nullptr);
    if (!window) {
        std::fprintf(stderr, "bench_photo: cannot open a window\n");
        return 1;
    }
    setupPixelFormat(window);
    HGLRC context = wglCreateContext(renderDC);
    if (!context || !wglMakeCurrent(renderDC, context)) {
        std::fprintf(stderr, "bench_photo: no GL context\n");
        return 1;
    }
    g_options = Options{};
    platform::seedRandom(1);
    setFixedGlState();
    resizeViewport(width, height);
    const char* home = "AlpinePeaks";
    replaceScene(currentScene, home);
    renderFrame();
    glFinish();

    std::vector<double> change, changeCpu;
    for (int r = 0; r < rounds; ++r) {
        const double w0 = wallMillis(), c0 = cpuMillis();
        replaceScene(currentScene, scene.c_str());
        renderFrame();
        glFinish();
        change.push_back(wallMillis() - w0);
        changeCpu.push_back(cpuMillis() - c0);
        if (!currentScene->loaded() || currentScene->backgroundTexture() == nullptr ||
            currentScene->backgroundTexture()->id == 0) {
            std::fprintf(stderr, "bench_photo: scene %s has no background\n", scene.c_str());
            return 1;
        }
        replaceScene(currentScene, home);
        renderFrame();
        glFinish();
    }
    GLint textureWidth = 0, textureHeight = 0;
    replaceScene(currentScene, scene.c_str());
    currentScene->backgroundTexture()->bind();
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &textureWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &textureHeight);

    std::printf("screen %dx%d\n", width, height);
    std::printf("scene %s\n", scene.c_str());
    std::printf("background_texture %dx%d\n", textureWidth, textureHeight);
    std::printf("scene_change_wall_ms %.1f\n", median(change));
    std::printf("scene_change_wall_max_ms %.1f\n", *std::max_element(change.begin(), change.end()));
    std::printf("scene_change_cpu_ms %.1f\n", median(changeCpu));
    std::printf("peak_rss_kb %ld\n", statusKb("VmHWM:"));
    std::printf("rss_kb %ld\n", statusKb("VmRSS:"));
    deleteScene(currentScene);
    wglMakeCurrent(nullptr, nullptr);
    DestroyWindow(window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "make" && argc == 5) return makePhoto(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "load" && argc >= 4)
        return load(argv[2], argv[3], argc > 4 ? std::max(1, std::atoi(argv[4])) : 10);
    std::fprintf(stderr,
                 "usage: bench_photo make PATH WIDTH HEIGHT\n"
                 "       bench_photo load DATA_DIR SCENE [ROUNDS]\n");
    return 2;
}

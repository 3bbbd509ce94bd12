#include "scene/scene.h"

#include <GL/gl.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>

#include "data/data_dir.h"
#include "data/xml_file.h"
#include "scene/fade.h"
#include "settings/options.h"

namespace {

// The "file" attribute of the root's first child with this name, or null.
const char* pictureName(const tinyxml2::XMLElement* root, const char* element) {
    const tinyxml2::XMLElement* e = root->FirstChildElement(element);
    return e ? e->Attribute("file") : nullptr;
}

}  // namespace

float windFromSlider(int setting, float vy0) {
    // The settings file is loaded as it stands, so a hand-edited value may lie
    // anywhere; beyond the slider's ends the wind would blow every flake off
    // the screen (or overflow), so such values blow as hard as the ends do.
    const int s = std::clamp(setting, kWindSettingMin, kWindSettingMax);
    const float divisor = static_cast<float>(std::fabs(100.0 / vy0));
    return static_cast<float>((s - 50) / static_cast<double>(divisor));
}

namespace {
unsigned long g_lastSerial = 0;
}  // namespace

Scene::Scene(const char* folder) : folder_(folder ? folder : ""), serial_(++g_lastSerial) { load(); }

void Scene::load() {
    // An empty name is what an empty scene list chooses: there is nothing to
    // load and nothing worth a message; the scene stays black.
    if (folder_.empty()) return;

    std::string shownScenePath;
    const std::string scenePath = dataPath(folder_ + "/scene.xml", &shownScenePath);
    tinyxml2::XMLDocument doc;
    if (shownScenePath.size() > catalogue::kMaxXmlPathChars || !catalogue::loadXmlFile(scenePath, doc)) {
        catalogue::reportUnreadableFile(shownScenePath);
        return;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    if (!root) return;

    // Every picture path is checked before anything is built, so that a
    // refused one leaves a cleanly failed scene.
    const char* backName = pictureName(root, "Back");
    const char* sunName = pictureName(root, "Sun");
    // Only reached with a data directory: without one no scene.xml is read.
    const std::string backPath = backName ? dataPath(folder_ + "/" + backName) : std::string();
    const std::string sunPath = sunName ? dataPath(folder_ + "/" + sunName) : std::string();
    const std::string flakeColourPath = dataPath("_snowflakes//sf4.jpg");
    const std::string flakeAlphaPath = dataPath("_snowflakes//sf4a.jpg");
    for (const std::string* p : {&backPath, &sunPath, &flakeColourPath, &flakeAlphaPath}) {
        if (p->size() > catalogue::kMaxPicturePathChars) {
            catalogue::reportUnreadableFile(*p);
            return;
        }
    }

    if (backName) {
        backgroundTexture_.reset(new Texture);
        backgroundTexture_->createFromJpeg(backPath.c_str());
    }
    if (sunName) {
        sunTexture_.reset(new Texture);
        sunTexture_->createFromTga(sunPath.c_str());
    }
    snowflakeTextures_.emplace_back(new Texture);
    snowflakeTextures_[0]->createFromJpegPair(flakeColourPath.c_str(), flakeAlphaPath.c_str());

    backgroundSprite_ = std::make_unique<Sprite>();
    backgroundSprite_->set(backgroundTexture_.get(), 0, 0, -100, 1000, 500);
    if (sunTexture_) {
        sunSprite_ = std::make_unique<Sprite>();
        sunSprite_->set(sunTexture_.get(), 0, 50, -99, 60, 60);
    }

    flakeBatch_ = SpriteBatch(kFlakeCount);
    snowflakeSprites_.resize(kFlakeCount);
    snowflakes_.resize(kFlakeCount);
    const std::size_t textureCount = snowflakeTextures_.size();
    for (int i = 0; i < kFlakeCount; ++i) {
        Sprite& s = snowflakeSprites_[static_cast<std::size_t>(i)];
        s.set(snowflakeTextures_[static_cast<std::size_t>(i) % textureCount].get(), 0, 0, 0, 1, 1);
        s.red = s.green = s.blue = s.alpha = 1.0f;
        snowflakes_[static_cast<std::size_t>(i)].start(&s, i);
    }

    // The depth wind stays still whatever the settings hold.
    setWindZ(0.0f);
    setWindFromSlider(g_options.xSpeed);

    fadeSprite_ = std::make_unique<Sprite>();
    fadeSprite_->set(nullptr, 0, 0, -9, 600, 600);
    fadeSprite_->red = fadeSprite_->green = fadeSprite_->blue = 0.0f;

    // Shown for the first time with the snow already spread over the whole
    // height and drifting with the wind. Only the last step's writes to the
    // sprites are ever drawn, so the steps before it move the flakes alone;
    // this is most of the time a scene change takes.
    for (int n = 0; n < kWarmUpSteps - 1; ++n)
        for (Snowflake& flake : snowflakes_) flake.advance();
    update();
}

Scene::~Scene() = default;

void Scene::drawBackdrop() {
    if (!loaded()) return;
    glDisable(GL_BLEND);
    backgroundSprite_->draw();
    glEnable(GL_BLEND);
    if (sunSprite_) sunSprite_->draw();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Scene::draw() {
    drawBackdrop();
    drawSnowflakes();
}

void Scene::drawSnowflakes() {
    if (!loaded()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    flakeBatch_.draw(snowflakeSprites_.data(), kFlakeCount);
}

void Scene::drawSnowflakesOneByOne() {
    if (!loaded()) return;
    drawBackdrop();
    drawSpritesOneByOne(snowflakeSprites_.data(), kFlakeCount);
}

void Scene::update() {
    if (!loaded()) return;
    for (Snowflake& flake : snowflakes_) flake.step();
}

void Scene::setWindX(float vx) {
    if (!loaded()) return;
    for (Snowflake& flake : snowflakes_) flake.vx = vx;
}

void Scene::setWindZ(float vz) {
    if (!loaded()) return;
    for (Snowflake& flake : snowflakes_) flake.vz = vz;
}

void Scene::setWindFromSlider(int setting) {
    if (!loaded()) return;
    setWindX(windFromSlider(setting, snowflakes_[0].vy));
}

bool Scene::fade(int a) {
    if (!fadeSprite_) return false;
    const FadeQuads q = fadeQuadsAt(a, g_options.changeFrequency);
    if (q.fadeIn) {
        fadeSprite_->alpha = q.fadeInAlpha;
        fadeSprite_->draw();
    }
    if (q.fadeOut) {
        fadeSprite_->alpha = q.fadeOutAlpha;
        fadeSprite_->draw();
    }
    return q.changeDue;
}

const Snowflake* Scene::snowflake(int i) const {
    return loaded() && i >= 0 && i < kFlakeCount ? &snowflakes_[static_cast<std::size_t>(i)] : nullptr;
}

Snowflake* Scene::snowflake(int i) { return const_cast<Snowflake*>(static_cast<const Scene&>(*this).snowflake(i)); }

const Sprite* Scene::snowflakeSprite(int i) const {
    return loaded() && i >= 0 && i < kFlakeCount ? &snowflakeSprites_[static_cast<std::size_t>(i)] : nullptr;
}

const Texture* Scene::snowflakeTexture(int i) const {
    return i >= 0 && i < snowflakeTextureCount() ? snowflakeTextures_[static_cast<std::size_t>(i)].get() : nullptr;
}

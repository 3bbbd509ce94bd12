/*
 * Batches sprites into one interleaved vertex array and makes one glDrawArrays call for each run
 * of consecutive sprites that share a texture. Both draw overloads pass drawAll a lambda that
 * yields sprite i. drawAll writes four vertices per sprite and hands a run to drawRun when the
 * next sprite's texture differs or the list ends. It then disables the client arrays and restores
 * the current colour.
 */
#include "scene/sprite_batch.h"

#include <GL/gl.h>

#include <cstddef>

#include "render/sprite.h"
#include "render/texture.h"

SpriteBatch::SpriteBatch(int capacity) {
    // A zero or negative capacity leaves the buffer empty; drawAll grows it on first use.
    if (capacity > 0) vertices_.resize(static_cast<std::size_t>(capacity) * 4);
}

void SpriteBatch::draw(const Sprite* const* sprites, int count) {
    drawAll([sprites](int i) -> const Sprite& { return *sprites[i]; }, count);
}

void SpriteBatch::draw(const Sprite* sprites, int count) {
    drawAll([sprites](int i) -> const Sprite& { return sprites[i]; }, count);
}

template <class SpriteAt>
void SpriteBatch::drawAll(SpriteAt spriteAt, int count) {
    if (count <= 0) return;
    // The buffer only grows, so it keeps the size of the largest count drawn so far.
    if (vertices_.size() < static_cast<std::size_t>(count) * 4)
        vertices_.resize(static_cast<std::size_t>(count) * 4);

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    Vertex* v = vertices_.data();
    // Marks the first vertex of the current texture run within the buffer.
    Vertex* runStart = v;
    for (int i = 0; i < count; ++i) {
        const Sprite& sp = spriteAt(i);
        // The same arithmetic as Sprite::draw, so the corners are the same
        // floats bit for bit.
        const float halfWidth = sp.width * 0.5f;
        const float halfHeight = sp.height * 0.5f;
        const float left = sp.x - halfWidth, right = sp.x + halfWidth;
        const float bottom = sp.y - halfHeight, top = sp.y + halfHeight;
        v[0] = {1, 0, sp.red, sp.green, sp.blue, sp.alpha, right, bottom, sp.z};
        v[1] = {1, 1, sp.red, sp.green, sp.blue, sp.alpha, right, top, sp.z};
        v[2] = {0, 1, sp.red, sp.green, sp.blue, sp.alpha, left, top, sp.z};
        v[3] = {0, 0, sp.red, sp.green, sp.blue, sp.alpha, left, bottom, sp.z};
        v += 4;
        // Short-circuiting means spriteAt(i + 1) is only read while it exists. For example,
        // textures A, A, B give runs of 2 and 1 quads, so there are two drawRun calls.
        const bool runEnds = i + 1 == count || spriteAt(i + 1).texture != sp.texture;
        if (runEnds) {
            // (v - runStart) / 4 is the run's quad count. Every sprite in the run shares a
            // texture, so the last one's texture serves for all of them.
            drawRun(runStart, static_cast<int>((v - runStart) / 4), sp);
            runStart = v;
        }
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // The colour array leaves the current colour undefined; put back what
    // drawing the last sprite alone would have left.
    const Sprite& last = spriteAt(count - 1);
    glColor4f(last.red, last.green, last.blue, last.alpha);
}

void SpriteBatch::drawRun(const Vertex* first, int quads, const Sprite& sprite) {
    if (sprite.texture)
        sprite.texture->bind();
    else
        glBindTexture(GL_TEXTURE_2D, 0);
    // Vertices are interleaved, so every array uses the whole Vertex as its stride. The pointers
    // start at the run's first vertex, so drawing begins at index 0.
    const GLsizei stride = sizeof(Vertex);
    glTexCoordPointer(2, GL_FLOAT, stride, &first->s);
    glColorPointer(4, GL_FLOAT, stride, &first->r);
    glVertexPointer(3, GL_FLOAT, stride, &first->x);
    glDrawArrays(GL_QUADS, 0, quads * 4);
}

void drawSpritesOneByOne(const Sprite* const* sprites, int count) {
    for (int i = 0; i < count; ++i) sprites[i]->draw();
}

void drawSpritesOneByOne(const Sprite* sprites, int count) {
    for (int i = 0; i < count; ++i) sprites[i].draw();
}

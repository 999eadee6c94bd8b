/*
 * Reads texts and pictures in two stages. A Content job on the worker pool does the file reading
 * and decoding, then returns a closure holding the outcome, which runs on the main thread and
 * calls done. Failures travel the same way as error texts, so done is called for them too.
 */
#include "core/ContentLoader.h"

#include <SDL_image.h>

#include <memory>

#include "core/Files.h"
#include "core/PictureHeader.h"
#include "core/Renderer.h"
#include "core/WorkerPool.h"

namespace core {

ContentLoader& contentLoader() { return *engine().system<ContentLoader>(); }

bool ContentLoader::exists(const std::string& path) { return files::exists(files::contentPath(path)); }

void ContentLoader::loadText(const std::string& path, std::function<void(ContentText)> done) {
    ++started_;
    const std::string full = files::contentPath(path);
    workers().run([full, path, done = std::move(done)]() -> std::function<void()> {
        ContentText r;
        if (auto t = files::readText(full)) {
            r.ok = true;
            r.text = std::move(*t);
        } else {
            r.error = "content file not found: " + path;
        }
        // The closure is mutable so that the text, which may be long, is moved into done rather
        // than copied.
        return [done, r = std::move(r)]() mutable { done(std::move(r)); };
    }, JobKind::Content);
}

void ContentLoader::loadImage(const std::string& path, std::function<void(ContentImage)> done) {
    ++started_;
    const std::string full = files::contentPath(path);
    workers().run([full, path, done = std::move(done)]() -> std::function<void()> {
        // Decoding is the slow part and needs no renderer: do it here, once
        // the header has shown the picture is of a size the game can hold.
        const std::string refusal = picture::refusalForFile(full);
        // Shared because a std::function must be copyable, so the returned closure cannot hold a
        // unique_ptr. A refused picture is never decoded and leaves this null.
        std::shared_ptr<SDL_Surface> surf(refusal.empty() ? IMG_Load(full.c_str()) : nullptr, [](SDL_Surface* s) {
            if (s) SDL_FreeSurface(s);
        });
        std::string error = surf ? "" : (files::exists(full) ? "picture could not be decoded: " : "content file not found: ") + path;
        if (!refusal.empty()) error += " (" + refusal + ")";
        return [done, surf, error, path]() {
            ContentImage r;
            r.error = error;
            if (surf) {
                // Without a Renderer the texture stays empty, so ok is false although width and
                // height are filled in.
                if (Renderer* ren = engine().system<Renderer>()) r.texture = ren->textureFromSurface(surf.get(), path);
                r.ok = bool(r.texture);
                r.width = surf->w;
                r.height = surf->h;
                if (!r.ok) r.error = "texture could not be created: " + path;
            }
            done(std::move(r));
        };
    }, JobKind::Content);
}

}  // namespace core

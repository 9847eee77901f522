/*
 * Assembles art descriptions in memory, so that tests need no art files. A ClassBuilder fills one
 * class through chained calls, each returning the builder itself, and file() gathers the finished
 * classes under a module name. Nothing is checked here: frame ranges and class names go in as
 * given.
 */
#pragma once
// Builds small art classes in code for runtime tests.

#include <string>
#include <vector>

#include "platform/art/art_model.hpp"

namespace testart {

inline platform::ArtBox box(double w, double h, double x = 0, double y = 0) {
    platform::ArtBox b;
    b.x = x;
    b.y = y;
    b.width = w;
    b.height = h;
    return b;
}

struct ClassBuilder {
    platform::ArtClass cls;

    explicit ClassBuilder(std::string name, int frames = 1) {
        cls.name = std::move(name);
        cls.totalFrames = frames;
    }
    ClassBuilder& label(std::string name, int frame) {
        cls.labels.push_back({std::move(name), frame});
        return *this;
    }
    ClassBuilder& drawn(double w, double h, double x = 0, double y = 0) {
        cls.box = box(w, h, x, y);
        return *this;
    }
    // Frames count from 1 and both ends are included: 1, 2 keeps the child on both frames of a
    // two-frame class.
    ClassBuilder& child(std::string name, std::string className, int first, int last, double x = 0, double y = 0) {
        platform::ArtChild c;
        c.name = std::move(name);
        c.className = std::move(className);
        c.firstFrame = first;
        c.lastFrame = last;
        c.x = x;
        c.y = y;
        cls.children.push_back(std::move(c));
        return *this;
    }
    // Spans the whole class, from frame 1 to the count given to the constructor.
    ClassBuilder& text(std::string name, std::string value, double w, double h) {
        platform::ArtChild c;
        c.name = std::move(name);
        c.kind = platform::ArtChildKind::Text;
        c.text = std::move(value);
        c.firstFrame = 1;
        c.lastFrame = cls.totalFrames;
        c.box = box(w, h);
        cls.children.push_back(std::move(c));
        return *this;
    }
    // Implicit, so that builders can stand directly in file()'s list of classes; it copies,
    // leaving the builder usable.
    operator platform::ArtClass() const { return cls; }
};

inline platform::ArtFile file(std::string module, std::vector<platform::ArtClass> classes) {
    platform::ArtFile f;
    f.module = std::move(module);
    f.classes = std::move(classes);
    return f;
}

}  // namespace testart

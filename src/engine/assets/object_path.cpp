/*
 * Resolves a textual reference to an object by walking the hierarchy one step at a time.
 * FollowObjectPath cuts the path at slashes and feeds the pieces to a PathWalk, which moves a
 * single pointer and throws AssetError as soon as a step has no unique target.
 */
#include "engine/assets/object_path.h"

#include "engine/core/escaped.h"
#include "engine/scene/asset.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

/// A walk along one path. While it stands on no object it is at the top of a scene.
class PathWalk {
public:
    // In a scene `templateRoot` is null, so a leading '/' starts the walk at the top, among
    // `sceneRoots`.
    PathWalk(std::string_view path, Object& origin, const FileScope& scope)
        : path(path), scope(scope), at(path.starts_with('/') ? scope.templateRoot : &origin) {}

    void Step(std::string_view name) {
        if (name == "..") {
            GoUp();
        } else if (name != "." && !name.empty()) {
            GoDown(name);
        }
    }

    Object& Arrive() const {
        // An empty path takes no steps and would otherwise yield the origin.
        if (!at || path.empty()) {
            Fail("names no object");
        }
        return *at;
    }

private:
    void GoUp() {
        // At the top of a scene both pointers are null, so this test also stops a step above it.
        if (at == scope.templateRoot) {
            Fail("leads out of the file");
        }
        const Ref<Transform> parent = at->GetTransform().Parent();
        at = parent ? &parent->Owner() : nullptr;
    }

    void GoDown(std::string_view name) {
        std::vector<Ref<Object>> matches = at ? ChildrenOf(*at) : *scope.sceneRoots;
        std::erase_if(matches, [name](Ref<Object> each) { return each->Name() != name; });
        // Names need not be unique among siblings; an ambiguous one is refused rather than settled
        // by order.
        if (matches.size() != 1) {
            Fail(fmt::format("finds {} named \"{}\" {}",
                             matches.empty() ? "no object" : "several objects", Escaped(name),
                             at ? fmt::format("in \"{}\"", Escaped(at->Name())) : "at the top"));
        }
        at = matches.front().Get();
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw AssetError(fmt::format("the reference \"{}\" {}", Escaped(path), problem));
    }

    std::string_view path;
    FileScope scope;
    Object* at;
};

} // namespace

Object& FollowObjectPath(std::string_view path, Object& origin, const FileScope& scope) {
    PathWalk walk(path, origin, scope);
    // "../Body/Arm" gives the pieces at 0 to 2, 3 to 7 and 8 to 11; then `start` is 12, past the
    // size of 11, and the loop ends. A leading, doubled or trailing '/' yields at most an empty
    // piece, which Step ignores.
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        walk.Step(path.substr(start, end - start));
        start = end + 1;
    }
    return walk.Arrive();
}

std::vector<Ref<Object>> ChildrenOf(const Object& parent) {
    std::vector<Ref<Object>> children;
    for (const Transform* child : parent.GetTransform().Children()) {
        children.push_back(child->Owner());
    }
    return children;
}

} // namespace Engine

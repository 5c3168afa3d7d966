#pragma once

#include <string>
#include <type_traits>

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"

namespace engine {

/// All that a camera's picture depends on, so that a camera that draws into a texture need not draw it again while
/// none of it has changed.
class ViewRecord {
public:
    /// The shadows' maps are left to the painter, which knows where they changed.
    ViewRecord(const DrawList& list, const Lighting& lighting, const VideoSettings& video);

    /// A view that shows other views follows theirs, and so is never the same.
    bool operator==(const ViewRecord& other) const { return steady && other.steady && bytes == other.bytes; }

private:
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void add(float value);
    void add(bool value) { add(static_cast<char>(value)); }
    void add(Vec2 value);
    void add(Vec3 value);
    void add(Color value);
    void add(const Mat4& value);
    void add(const Texture* texture);
    void add(const Material& material);
    void add(const Lamp& lamp);
    void addCamera(const Camera& camera);
    void addLight(const Lighting& lighting);
    void addVideo(const VideoSettings& video);

    std::string bytes;
    bool steady = true;
};

}  // namespace engine

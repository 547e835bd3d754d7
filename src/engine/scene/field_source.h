#pragma once

#include "engine/math/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/object.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Engine {

/// One value of an authored file, whatever its format. Reading it as something that it is not
/// fails with an error that names the file and the place.
class FieldSource {
public:
    virtual bool ReadBool() const = 0;
    virtual int ReadInt() const = 0;
    virtual float ReadFloat() const = 0;
    virtual std::string ReadString() const = 0;
    virtual Color ReadColor() const = 0;
    /// Exactly as many numbers as `values` holds.
    virtual void ReadFloats(std::span<float> values) const = 0;

    virtual void ReadList(const std::function<void(const FieldSource&)>& readElement) const = 0;
    /// Reads the members that are given into `fields`; the other fields keep their values.
    virtual void ReadRecord(const Fields& fields) const = 0;

    // These three give null for an authored null.
    virtual Ref<Object> ReadObject() const = 0;
    virtual Template ReadTemplate() const = 0;
    virtual std::shared_ptr<const void> ReadAsset(const std::type_info& type) const = 0;

    /// The file, and where in it this value stands.
    virtual std::string Place() const = 0;

    [[noreturn]] void Fail(const std::string& problem) const {
        throw AssetError(Place() + ": " + problem);
    }

protected:
    ~FieldSource() = default;
};

} // namespace Engine

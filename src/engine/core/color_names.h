#pragma once

#include <optional>
#include <string_view>

#include "engine/core/maths.h"

namespace engine {

/// The asset that gives colours the names by which content may write them.
class ColorNames {
public:
    static constexpr const char* kPath = "ui/palette";

    virtual std::optional<Color> Find(std::string_view name) const = 0;

protected:
    ~ColorNames() = default;
};

}  // namespace engine

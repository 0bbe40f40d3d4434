#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Base of a component T whose enabled instances the renderer goes through.
template <class T>
class Roster : public Component {
public:
    /// In the order they were enabled. Not to be kept beyond the frame.
    static std::vector<T*> All() {
        std::vector<T*> all;
        for (const Ref<Roster>& member : members->list) {
            if (member) {
                all.push_back(static_cast<T*>(member.Pointer()));
            }
        }
        return all;
    }

protected:
    void OnEnable() override {
        place = members->list.size();
        members->list.emplace_back(this);
    }

    /// Leaves a hole, so that unloading a scene of thousands does not shift the list thousands of times.
    void OnDisable() override {
        auto& [list, holes] = *members;
        list[place] = nullptr;
        if (++holes * 2 > list.size()) {
            std::erase(list, nullptr);
            holes = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                list[i]->place = i;
            }
        }
    }

private:
    struct Members {
        std::vector<Ref<Roster>> list;
        std::size_t holes = 0;
    };

    static inline RunLocal<Members> members;
    std::size_t place = 0;
};

}  // namespace engine

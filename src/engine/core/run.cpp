#include "engine/core/run.h"

#include <mutex>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

struct FilledSlot {
    std::atomic<void*>* slot;
    std::shared_ptr<void> value;
};

struct RunState {
    RunOptions options;
    std::vector<FilledSlot> slots;
    std::recursive_mutex mutex;  // Recursive because one value's constructor may ask for another.
};

std::optional<RunState> current;

RunState& Current() {
    if (!current) {
        throw std::logic_error("The engine is used outside a run");
    }
    return *current;
}

}  // namespace

Run::Run(RunOptions options) {
    if (current) {
        throw std::logic_error("A run is already under way");
    }
    current.emplace().options = std::move(options);
}

Run::~Run() {
    // A destructor may use, and so make anew, another value; that one is then the newest and goes next.
    while (!current->slots.empty()) {
        FilledSlot last = std::move(current->slots.back());
        current->slots.pop_back();
        last.value.reset();
        last.slot->store(nullptr);
    }
    current.reset();
}

const RunOptions& Run::Options() {
    return Current().options;
}

void* detail::FillRunSlot(std::atomic<void*>& slot, const std::function<std::shared_ptr<void>()>& make) {
    RunState& run = Current();
    const std::scoped_lock lock(run.mutex);
    if (!slot.load()) {
        std::shared_ptr<void> value = make();
        slot.store(value.get());
        run.slots.push_back({&slot, std::move(value)});
    }
    return slot.load();
}

}  // namespace engine

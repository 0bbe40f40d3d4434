#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// What one launch of the game is told from outside.
struct RunOptions {
    std::filesystem::path profile;                    ///< The save folder.
    std::vector<std::filesystem::path> contentRoots;  ///< Searched in order: authored, then baked.
    int screenWidth = 1280;                           ///< Pixels, at launch.
    int screenHeight = 720;
    std::string version;     ///< Of the application.
    std::string language;    ///< "English", "Russian", ...; empty takes the system's.
    std::string now;         ///< ISO 8601 instant at which a simulated calendar starts; empty takes the present.
    std::uint64_t seed = 1;  ///< Of every random number.
    bool offline = false;    ///< The network is unreachable.
    bool simulated = true;   ///< Time passes only with frames; no window, sound card or browser is opened.
};

/// One launch of the game. It owns all process-wide state (see RunLocal), so the next run starts clean.
/// At most one exists at a time.
class Run {
public:
    explicit Run(RunOptions options);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Throws when no run exists.
    static const RunOptions& Options();
};

namespace detail {

/// Fills `slot` unless another thread did, and has the current run empty it when it ends.
void* FillRunSlot(std::atomic<void*>& slot, const std::function<std::shared_ptr<void>()>& make);

}  // namespace detail

/// A static variable whose value belongs to the run: made at first use, destroyed when the run ends, newest first.
///
///     static inline RunLocal<bool> isInit;
///     static inline RunLocal<int> lives{3};
///     *isInit = true;
template <class T>
class RunLocal {
public:
    RunLocal() : make([] { return std::make_shared<T>(); }) {}

    template <class Initial>
    explicit RunLocal(Initial initial) : make([initial] { return std::make_shared<T>(initial); }) {}

    T& operator*() const {
        void* value = slot.load(std::memory_order_acquire);
        return *static_cast<T*>(value ? value : detail::FillRunSlot(slot, make));
    }
    T* operator->() const { return &**this; }

private:
    std::function<std::shared_ptr<void>()> make;
    mutable std::atomic<void*> slot = nullptr;
};

/// The run's one T, default-constructed at first use.
template <class T>
T& Service() {
    static const RunLocal<T> service;
    return *service;
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/platform/android.h"
#include "engine/scene/component.h"

namespace standins {

using namespace engine;

/// Plays the Android-side class of a native plug-in. The game knows it only by the names of that class and its methods.
class PluginStandIn : public Component {
protected:
    /// Adds the class, without methods.
    void Become(const std::string& className) { androidClass = AndroidClasses::Add(className); }

    /// Adds a method that lives as long as this component; from then on it answers with a default value.
    template <class Function>
    void Offer(const std::string& method, Function function) {
        OfferWhileAlive(method, std::function(std::move(function)));
    }

    /// Delivers a message on the main thread, a frame later: no real plug-in answers from within a call either.
    void Send(const std::string& name, const std::string& data = {});

    static bool Online();

    /// The game's proxy; messages are dropped while there is none.
    AndroidHandle listener;

private:
    template <class Result, class... Parameters>
    void OfferWhileAlive(const std::string& method, std::function<Result(Parameters...)> function) {
        androidClass->Define(method, [life = Life(), function = std::move(function)](Parameters... arguments) {
            return life.Alive() ? function(arguments...) : Result();
        });
    }

    AndroidHandle androidClass;
};

/// Stands first on the object that holds the stand-ins: it keeps that object for the run, or destroys a second one
/// before the rest of it wakes.
class StandIns final : public Component {
private:
    void OnWake() override;
};

}  // namespace standins

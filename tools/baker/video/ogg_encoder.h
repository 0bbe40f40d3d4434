#pragma once

#include <string>

#include "baker/sound/signal.h"
#include "baker/video/film.h"

namespace baker {

/// An Ogg file of the film in Theora and its soundtrack in Vorbis. The film's width and height must be even.
std::string EncodeVideo(const Film& film, const Signal& soundtrack);

}  // namespace baker

#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace testing_support {

/// Flips, cuts, repeats and inserts at a few places, as a bad disk or a broken transfer might.
std::string MutateBytes(std::string bytes, engine::RandomStream& random);

/// Drops, repeats or replaces a few values of a document, which stays well-formed. Comments are lost.
std::string MutateJson(std::string_view document, engine::RandomStream& random);

/// Drops, repeats or replaces a few values of one document in a zip, which stays a well-formed zip.
std::string MutateZippedJson(std::string_view archive, engine::RandomStream& random);

/// A number or a text that code seldom expects.
int AwkwardInt(engine::RandomStream& random);
std::string AwkwardText(engine::RandomStream& random);

}  // namespace testing_support

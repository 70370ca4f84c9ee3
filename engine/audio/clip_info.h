// The length of a sound file, read from its headers (WAV, Ogg Vorbis) without decoding it.
#pragma once
#include <optional>
#include <string>

namespace eng {

std::optional<double> soundFileLength(const std::string& bytes);
// assets/audio/NAME.ogg, else NAME.wav; empty when neither exists.
std::string findClipFile(const std::string& name);

}  // namespace eng

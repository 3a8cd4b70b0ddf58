// The reading of a sound's RIFF chunks, apart from the sound so that it needs no Win32.
#pragma once

#include <span>

#include "support/lists/Wave.h"

namespace tamsenvue {

// Whether every chunk ends within the data, as a player that believes the lengths needs.
bool OdcWaveChunksFit(std::span<const std::uint8_t> data);

}  // namespace tamsenvue

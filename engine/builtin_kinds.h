#pragma once

namespace engine {

// Registers the engine's own component kinds: Image, Label, Button, Slider, Dropdown,
// AudioSource.
void registerBuiltinKinds();

}  // namespace engine

// Everything that the engine needs of the machine it runs on. A port implements these interfaces.
#pragma once

namespace strandix {

class IAudioDevice;
class IClock;
class IGraphicsDevice;
class IHapticsDevice;
class IHttpClient;
class IPreferenceStore;
class IRasteriser;
class ISystem;
class ITaskRunner;

// The devices outlive the engine.
struct Devices {
    IGraphicsDevice& graphics;
    IRasteriser& rasteriser;
    IAudioDevice& audio;
    IHapticsDevice& haptics;
    IPreferenceStore& preferences;
    IHttpClient& http;
    IClock& clock;
    ISystem& system;
    ITaskRunner& tasks;

    // Those of the running engine.
    static const Devices& Current();
};

}  // namespace strandix

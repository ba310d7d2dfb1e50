/*
 * Opens SDL_mixer at run time and hands out a table of its entry points. The first call to get()
 * runs load(), which opens the library and looks up each entry point by name; the outcome, table
 * or error text, is held in one static. Later calls return that same outcome, so a failed load is
 * not tried again.
 */
#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace gf {
namespace {

struct Loaded {
  MixerLibrary calls;
  std::string error;
  bool ok = false;
};

template <typename F>
bool resolve(void* library, const char* name, F& call, std::string& error) {
  call = reinterpret_cast<F>(dlsym(library, name));
  if (!call) error = std::string(GF_MIXER_LIBRARY " has no ") + name;
  return call != nullptr;
}

Loaded load() {
  Loaded l;
  // Local: its decoders' symbols stay out of every later lookup (the GL
  // driver's among them). Never closed: the device thread may run until exit.
  void* lib = dlopen(GF_MIXER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* why = dlerror();
    l.error = std::string("cannot load " GF_MIXER_LIBRARY ": ") + (why ? why : "unknown reason");
    return l;
  }
  MixerLibrary& m = l.calls;
  // The chain stops at the first name that cannot be resolved: `error` then names that call, and
  // the pointers after it stay null. get() therefore gives out the table only when `ok` says the
  // whole chain held.
  l.ok = resolve(lib, "Mix_OpenAudio", m.OpenAudio, l.error) &&
         resolve(lib, "Mix_QuerySpec", m.QuerySpec, l.error) &&
         resolve(lib, "Mix_CloseAudio", m.CloseAudio, l.error) &&
         resolve(lib, "Mix_AllocateChannels", m.AllocateChannels, l.error) &&
         resolve(lib, "Mix_QuickLoad_RAW", m.QuickLoad_RAW, l.error) &&
         resolve(lib, "Mix_FreeChunk", m.FreeChunk, l.error) &&
         resolve(lib, "Mix_PlayChannel", m.PlayChannel, l.error) &&
         resolve(lib, "Mix_HaltChannel", m.HaltChannel, l.error) &&
         resolve(lib, "Mix_Volume", m.Volume, l.error) &&
         resolve(lib, "Mix_SetPanning", m.SetPanning, l.error) &&
         resolve(lib, "Mix_UnregisterAllEffects", m.UnregisterAllEffects, l.error) &&
         resolve(lib, "Mix_Pause", m.Pause, l.error) && resolve(lib, "Mix_Resume", m.Resume, l.error) &&
         resolve(lib, "Mix_Playing", m.Playing, l.error);
  return l;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string& error) {
  static const Loaded loaded = load();
  if (loaded.ok) return &loaded.calls;
  error = loaded.error;
  return nullptr;
}

}  // namespace gf

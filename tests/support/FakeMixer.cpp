/*
 * Acts as a sound card whose volumes a test can read and change behind ALSA's back. The
 * constructor publishes the object in Card and writes a configuration that makes ALSA load this
 * code as its "default" mixer. Each opening gets a TConnection of its own, while the controls are
 * shared through Card. An element's key is its index in Controls throughout the callbacks.
 */
#include "tests/support/FakeMixer.h"

#include "tests/support/Sandbox.h"

// Selects the symbol versions of a plug-in that ALSA loads at run time.
#define PIC
#include <alsa/asoundlib.h>
#include <alsa/control_external.h>

#include <algorithm>

namespace support {
namespace {

// One mixer at a time: a second would take the place of the first, and its end would leave no card
// at all.
TFakeMixer* Card = nullptr;

// One opening of the card. ALSA reads a control again only when an event says that it has changed.
struct TConnection {
    snd_ctl_ext_t Plugin{};
    // What this connection was last told. ReadEvent walks it in step with Card->Controls, so a
    // test may change steps but must keep the number of controls while a connection is open.
    std::vector<TFakeMixer::TControl> Announced = Card->Controls;
};

TConnection& ConnectionOf(snd_ctl_ext_t* plugin)
{
    return *static_cast<TConnection*>(plugin->private_data);
}

// ALSA's simple mixer recognises a playback volume by this ending: "Master Playback Volume"
// becomes the volume of "Master".
std::string ElementName(const TFakeMixer::TControl& control)
{
    return control.Name + " Playback Volume";
}

int Identify(snd_ctl_ext_t*, unsigned key, snd_ctl_elem_id_t* id)
{
    snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
    snd_ctl_elem_id_set_name(id, ElementName(Card->Controls[key]).c_str());
    return 0;
}

// Reports one changed control per call and notes its new steps, so the next call goes on to the
// next change. With two controls changed, the calls return 1, 1 and then -EAGAIN for nothing left.
int ReadEvent(snd_ctl_ext_t* plugin, snd_ctl_elem_id_t* id, unsigned* mask)
{
    if (Card->Broken)
        return -EIO;
    for (unsigned key = 0; auto& announced : ConnectionOf(plugin).Announced) {
        if (announced.Steps != Card->Controls[key].Steps) {
            announced = Card->Controls[key];
            Identify(plugin, key, id);
            *mask = SND_CTL_EVENT_MASK_VALUE;
            return 1;
        }
        ++key;
    }
    return -EAGAIN;
}

snd_ctl_ext_callback_t MakeCallbacks()
{
    snd_ctl_ext_callback_t on{};
    on.close = [](snd_ctl_ext_t* plugin) { delete &ConnectionOf(plugin); };
    on.elem_count = [](snd_ctl_ext_t*) { return static_cast<int>(Card->Controls.size()); };
    on.elem_list = Identify;
    on.read_event = ReadEvent;
    // Projects each control to its full element name, as ALSA asks by that and not by Name.
    on.find_elem = [](snd_ctl_ext_t*, const snd_ctl_elem_id_t* id) -> snd_ctl_ext_key_t {
        return std::ranges::find(Card->Controls, snd_ctl_elem_id_get_name(id), ElementName)
            - Card->Controls.begin();
    };
    on.get_attribute
        = [](snd_ctl_ext_t*, snd_ctl_ext_key_t, int* type, unsigned* access, unsigned* channels) {
              *type = SND_CTL_ELEM_TYPE_INTEGER;
              *access = SND_CTL_EXT_ACCESS_READWRITE;
              *channels = 2;
              return 0;
          };
    on.get_integer_info
        = [](snd_ctl_ext_t*, snd_ctl_ext_key_t key, long* min, long* max, long* step) {
              *min = Card->Controls[key].Min;
              *max = Card->Controls[key].Max;
              *step = 1;
              return 0;
          };
    on.read_integer = [](snd_ctl_ext_t*, snd_ctl_ext_key_t key, long* steps) {
        std::ranges::copy(Card->Controls[key].Steps, steps);
        return 0;
    };
    // Leaves Announced alone, so even the connection that wrote gets an event for the change. The
    // 1 tells ALSA that the value changed.
    on.write_integer = [](snd_ctl_ext_t*, snd_ctl_ext_key_t key, long* steps) {
        Card->Controls[key].Steps = {steps[0], steps[1]};
        ++Card->Writes;
        return 1;
    };
    return on;
}

} // namespace

extern "C" {

int OpenFakeMixer(snd_ctl_t** handle, const char* name, snd_config_t*, snd_config_t*, int mode)
{
    // Static because the plug-ins keep a pointer to it for as long as they are open.
    static const snd_ctl_ext_callback_t callbacks = MakeCallbacks();
    if (!Card || Card->Broken)
        return -ENODEV;
    auto* const connection = new TConnection; // ALSA owns it until the close callback
    snd_ctl_ext_t& plugin = connection->Plugin;
    plugin.version = SND_CTL_EXT_VERSION;
    // There is no descriptor to wait on; changes come to light when ReadEvent is asked.
    plugin.poll_fd = -1;
    plugin.callback = &callbacks;
    plugin.private_data = connection;
    const int result = snd_ctl_ext_create(&plugin, name, mode);
    *handle = plugin.handle;
    return result;
}
// Exports the versioned symbol that ALSA looks up after loading the library. C linkage keeps the
// name as the configuration spells it.
SND_DLSYM_BUILD_VERSION(OpenFakeMixer, SND_CONTROL_DLSYM_VERSION)

} // extern "C"

TFakeMixer::TFakeMixer(std::vector<TControl> controls)
    : Controls(std::move(controls))
{
    Card = this;
    ConfigureAlsa("ctl_type.fake { lib '" PLUGIN_FILE
                  "' open OpenFakeMixer }\nctl.default { type fake }\n");
    // ALSA caches its configuration; dropping it makes the next opening read the file just
    // written.
    snd_config_update_free_global();
}

TFakeMixer::~TFakeMixer()
{
    // Further openings now fail with -ENODEV. The callbacks dereference Card, so connections must
    // be closed before this.
    Card = nullptr;
    ConfigureAlsa(SoundServerConfiguration);
    snd_config_update_free_global();
}

} // namespace support

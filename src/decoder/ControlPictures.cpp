#include "decoder/ControlPictures.h"

namespace ControlPictures {

// The keys of the bar under the mfx window's page list are drawn already: the
// letter keys and the bar's ground by the editor's and the keyboard's families,
// the task-menu key by the mfx window's. A name has one painter only, so none
// of them is drawn again here.
Pictures::PainterTable painters()
{
    return {};
}

} // namespace ControlPictures

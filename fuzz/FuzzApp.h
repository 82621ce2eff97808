// The program's environment for targets whose readers ask the App (the zlib
// binding, the codec's own identity, the preferences): one QApplication on the
// offscreen platform and one App on a fake clock and a recording presenter, made
// on first use and kept for the whole run. Its configuration folder is a
// private temporary one, so no target touches the user's preferences.
#pragma once

class App;
class RecordingPresenter;

namespace FuzzApp {

App &instance();
RecordingPresenter &presenter();
// The private configuration folder.
const char *configFolder();

} // namespace FuzzApp

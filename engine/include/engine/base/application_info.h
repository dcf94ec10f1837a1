#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace engine {

// Who the running program is, for the parts of the engine that show or keep something under its name; the
// engine names no program of its own. The program hands its value over once, before its view opens and
// before anything is stored or fetched.
struct ApplicationInfo {
    // The window's title and the HTTP user agent; an empty name gives an untitled window and no user agent.
    std::string name;
    // The stored settings' folder under the player's data folder; the program's file name when empty.
    std::string dataFolderName;
    // The size in points every scene sees, fixed when the application launches; when zero, a point is a
    // pixel of the view.
    Size designSize;
    // The picture file (looked up among the resources) that the window shows as its icon; none when empty.
    std::string iconFile;
};

void setApplicationInfo(ApplicationInfo info);
// What was handed over; empty values until then.
const ApplicationInfo& applicationInfo();

}  // namespace engine

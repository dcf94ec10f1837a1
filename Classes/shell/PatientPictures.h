#pragma once

#include <string>

#include "engine/base/log.h"
#include "shell/AppGlobals.h"

// Every patient has a set of pictures of its own, named after the patient's number and the part they show:
// "char2_face.png" is patient 2's face (the chosen patient is `Character_Selection`). The name is made by
// one literal pattern, which the compiler checks against its arguments.
namespace PatientPictures {

// `part` is the rest of the name without its extension: "face", "eyebrow_L_5".
inline std::string of(int patient, const char* part) {
    return engine::formatText("char%d_%s.png", patient, part);
}

// The chosen patient's picture of `part`.
inline std::string named(const char* part) {
    return of(Character_Selection, part);
}

// The atlas screen that holds the chosen patient's pictures: "patient2".
inline std::string screen() {
    return engine::formatText("patient%d", Character_Selection);
}

}  // namespace PatientPictures

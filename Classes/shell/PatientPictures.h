#pragma once

#include <string>

#include "shell/AppGlobals.h"
#include "toolkit/QelString.h"

// Every patient has a set of pictures of its own, named by patterns of the patient's number such as
// "char%d_face.png" (the chosen patient is `Character_Selection`).
namespace PatientPictures {

inline std::string named(const char* pattern) {
    return QelString::stringWithFormat(pattern, Character_Selection)->fetchstring();
}

}  // namespace PatientPictures

/*
 * Gives tests a temporary folder and a changed environment variable, each undone by its object's
 * destructor.
 */
#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>

namespace testing_support {

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds
    // the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "brenvik-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot make a scratch folder from " << pattern;
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error_code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::string& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) {
        // Kept apart from the text, so that a variable that was set but empty is not unset
        // afterwards.
        hadValue_ = true;
        oldValue_ = old;
    }
    setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (hadValue_) {
        setenv(name_.c_str(), oldValue_.c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

}  // namespace testing_support

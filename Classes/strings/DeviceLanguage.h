#pragma once

#include "engine/app/application.h"
#include "engine/app/language.h"
#include "strings/Languages.h"

// The language the device reports; English while no application runs.
inline engine::LanguageType deviceLanguage() {
    const engine::Application* application = engine::Application::shared();
    return application ? application->getCurrentLanguage() : engine::LanguageType::English;
}

// The language index of the language the device reports: the scenes' texts follow the device.
inline int deviceLanguageId() {
    return Languages::idForDevice(deviceLanguage());
}
